// The small value types that the framework's records are made of.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <string>

// A four-character code. The first character is the most significant byte.
struct ZCFourCC
{
    ZARVO_API constexpr ZCFourCC() : ZCFourCC("????") {}
    ZARVO_API constexpr ZCFourCC(uint32_t word) : code(word) {}

    constexpr explicit ZCFourCC(const char (&text)[5])
    {
        for (int i = 0; i < 4; ++i)
            code = code << 8 | static_cast<uint8_t>(text[i]);
    }

    ZARVO_API std::string ToString() const;
    bool operator==(const ZCFourCC&) const = default;

    uint32_t code = 0;
};

// Opaque black unless told otherwise.
struct ZCRGBAColor
{
    ZARVO_API constexpr ZCRGBAColor() : ZCRGBAColor(0, 0, 0) {}

    constexpr ZCRGBAColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) : red(r), green(g), blue(b), alpha(a) {}
    ZARVO_API constexpr ZCRGBAColor(const ZCRGBAColor& other)
        : ZCRGBAColor(other.red, other.green, other.blue, other.alpha)
    {
    }
    constexpr ZCRGBAColor& operator=(const ZCRGBAColor&) = default;

    bool operator==(const ZCRGBAColor&) const = default;

    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t alpha;
};

class ZARVO_API UMicroseconds
{
public:
    // The current time, on a clock that never goes back.
    UMicroseconds();
    explicit UMicroseconds(int64_t count);
    UMicroseconds(const UMicroseconds&);
    UMicroseconds& operator=(const UMicroseconds&);

    void ReadTime();

    operator uint64_t() const;
    operator double() const;
    double MicroSeconds() const;
    double MilliSeconds() const;
    double Seconds() const;

private:
    int64_t m_count = 0;
};

// An object that remembers an error code and can say whether it is fit for use.
class ZARVO_API ZUValidatable
{
public:
    explicit ZUValidatable(long error = 0);
    ZUValidatable(const ZUValidatable&);
    ZUValidatable& operator=(const ZUValidatable&);
    virtual ~ZUValidatable();

    bool IsValid() const;
    bool IsValid(long& error) const;
    long GetError() const;
    void SetError(long error) const;
    const char* ErrorName() const;

protected:
    virtual bool IsValidSelf() const;

private:
    mutable long m_error;
};

class ZARVO_API PCurrentDateAndTime
{
public:
    PCurrentDateAndTime() = default;
    PCurrentDateAndTime(const PCurrentDateAndTime&) = default;
    PCurrentDateAndTime& operator=(const PCurrentDateAndTime&);
};

struct ZARVO_API PDoubleWithPrecision
{
    PDoubleWithPrecision(double number, int decimals);

    double value;
    int precision;
};

// A set of flags, addressed by mask.
template <typename Word>
class TBitVector
{
public:
    constexpr TBitVector(Word bits = 0) : m_bits(bits) {}

    constexpr bool Any(Word mask) const { return (m_bits & mask) != 0; }
    constexpr void Set(Word mask, bool on = true) { m_bits = on ? m_bits | mask : m_bits & ~mask; }
    constexpr Word Bits() const { return m_bits; }

private:
    Word m_bits;
};

ZARVO_API constexpr uint32_t SwapBytes(uint32_t word)
{
    return word << 24 | (word & 0xFF00) << 8 | (word >> 8 & 0xFF00) | word >> 24;
}
