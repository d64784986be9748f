#include "framework/core/Numbers.h"

#include "Platform/Common/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{

// The longest double in fixed notation has 309 digits before the point.
constexpr std::size_t kNumberCapacity = 400;

void SkipWhiteSpace(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

// Leaves in the text what follows the number.
std::optional<double> TakeNumber(std::string_view& text)
{
    SkipWhiteSpace(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

template <typename... Format>
std::string ToText(double value, Format... format)
{
    char buffer[kNumberCapacity];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

} // namespace

std::optional<double> ParseLeadingNumber(std::string_view text)
{
    return TakeNumber(text);
}

std::optional<double> ParseNumber(std::string_view text)
{
    const std::optional<double> value = TakeNumber(text);
    SkipWhiteSpace(text);
    return text.empty() ? value : std::nullopt;
}

std::optional<long> ParseWholeNumber(std::string_view text)
{
    // A double holds the lowest long and the power of two above the highest exactly, but not always the highest.
    const double limit = -static_cast<double>(std::numeric_limits<long>::min());
    const std::optional<double> value = ParseNumber(text);
    if (!value || *value != std::trunc(*value) || *value < -limit || *value >= limit)
        return std::nullopt;
    return static_cast<long>(*value);
}

double ZUAtof(const char* text)
{
    return ParseLeadingNumber(OrEmpty(text)).value_or(0.0);
}

std::string FormatNumber(double value)
{
    return ToText(value);
}

std::string FormatFixed(double value, int decimals)
{
    std::string text = ToText(value, std::chars_format::fixed, decimals);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

double dbToGain(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

double GainToDb(double gain)
{
    return gain > 0.0 ? 20.0 * std::log10(gain) : -std::numeric_limits<double>::infinity();
}
