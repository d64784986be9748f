#include "framework/core/ValueTypes.h"

#include "framework/core/Errors.h"

#include <chrono>

std::string ZCFourCC::ToString() const
{
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16), static_cast<char>(code >> 8),
            static_cast<char>(code)};
}

UMicroseconds::UMicroseconds()
{
    ReadTime();
}

UMicroseconds::UMicroseconds(int64_t count) : m_count(count) {}

UMicroseconds::UMicroseconds(const UMicroseconds&) = default;
UMicroseconds& UMicroseconds::operator=(const UMicroseconds&) = default;

void UMicroseconds::ReadTime()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    m_count = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

UMicroseconds::operator uint64_t() const
{
    return static_cast<uint64_t>(m_count);
}

UMicroseconds::operator double() const
{
    return MicroSeconds();
}

double UMicroseconds::MicroSeconds() const
{
    return static_cast<double>(m_count);
}

double UMicroseconds::MilliSeconds() const
{
    return MicroSeconds() / 1e3;
}

double UMicroseconds::Seconds() const
{
    return MicroSeconds() / 1e6;
}

ZUValidatable::ZUValidatable(long error) : m_error(error) {}

ZUValidatable::ZUValidatable(const ZUValidatable&) = default;
ZUValidatable& ZUValidatable::operator=(const ZUValidatable&) = default;
ZUValidatable::~ZUValidatable() = default;

bool ZUValidatable::IsValid() const
{
    return IsValidSelf() && m_error == kNoErr;
}

bool ZUValidatable::IsValid(long& error) const
{
    error = m_error;
    return IsValid();
}

long ZUValidatable::GetError() const
{
    return m_error;
}

void ZUValidatable::SetError(long error) const
{
    m_error = error;
}

const char* ZUValidatable::ErrorName() const
{
    return ZTErrName(m_error);
}

bool ZUValidatable::IsValidSelf() const
{
    return true;
}

PCurrentDateAndTime& PCurrentDateAndTime::operator=(const PCurrentDateAndTime&) = default;

PDoubleWithPrecision::PDoubleWithPrecision(double number, int decimals) : value(number), precision(decimals) {}
