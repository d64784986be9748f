/*
 * Cuts numbers and fields out of text through a view that shrinks from the front, without copying
 * any of it. The number readers work on a copy of the scanner and take over its position only on
 * success, which is how a failed read leaves no trace. ReadHexDouble builds on ReadHex in the same
 * way, so eight fields are taken together or not at all.
 */
#include "presets/formats/TextScanner.h"

#include "Platform/Common/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace
{

// A position beyond the end counts as no digit, so callers may look ahead without checking the
// length.
std::optional<uint32_t> HexDigitAt(std::string_view text, size_t position)
{
    const char c = position < text.size() ? text[position] : '\0';
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::string_view TextOfBuffer(const void* data, size_t size)
{
    return BoundedText({static_cast<const char*>(data), data ? size : 0});
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // A character other than white space is known to exist here, so the search from the back
    // cannot fail. For " ab " the first is 1 and the last 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool TextScanner::Skip(std::string_view literal)
{
    if (!m_rest.starts_with(literal))
        return false;
    m_rest.remove_prefix(literal.size());
    return true;
}

bool TextScanner::SkipPast(std::string_view literal)
{
    const size_t position = m_rest.find(literal);
    if (position == std::string_view::npos)
        return false;
    m_rest.remove_prefix(position + literal.size());
    return true;
}

void TextScanner::SkipWhiteSpace()
{
    // Text of nothing but white space gives npos, which is cut down to the length so that all of
    // it goes.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kWhiteSpace), m_rest.size()));
}

bool TextScanner::SkipToNumber()
{
    SkipWhiteSpace();
    // A plus that was skipped ends the test, so "+-5" stops at the minus and then fails for want
    // of a digit.
    return !Skip("+") && Skip("-");
}

std::string_view TextScanner::ReadUntil(char stop, size_t maxLength)
{
    std::string_view field = m_rest.substr(0, maxLength);
    // A missing stop character gives npos, which keeps the whole field. The stop character itself
    // stays in the rest.
    field = field.substr(0, field.find(stop));
    m_rest.remove_prefix(field.size());
    return field;
}

std::optional<uint32_t> TextScanner::ReadHex()
{
    TextScanner ahead = *this;
    const bool negative = ahead.SkipToNumber();
    // The prefix goes only when a digit follows it. "0x1F" gives 31, while "0xZ" gives 0 and
    // leaves "xZ" unread.
    if (HexDigitAt(ahead.m_rest, 2) && !ahead.Skip("0x"))
        ahead.Skip("0X");

    uint32_t value = 0;
    size_t length = 0;
    for (; const auto digit = HexDigitAt(ahead.m_rest, length); ++length)
        value = value * 16 + *digit;
    if (length == 0)
        return std::nullopt;

    m_rest = ahead.m_rest.substr(length);
    // Unsigned arithmetic wraps, so "-1" gives 0xFFFFFFFF.
    return negative ? 0 - value : value;
}

std::optional<int64_t> TextScanner::ReadDecimal(int64_t lowest, int64_t highest)
{
    TextScanner ahead = *this;
    const bool negative = ahead.SkipToNumber();

    // Being unsigned, it makes from_chars refuse a second sign and anything above 4294967295. The
    // 64-bit value below can hold the negative of each magnitude.
    uint32_t magnitude = 0;
    const char* const digits = ahead.m_rest.data();
    const auto [end, error] = std::from_chars(digits, digits + ahead.m_rest.size(), magnitude);
    const int64_t value = negative ? -int64_t{magnitude} : int64_t{magnitude};
    if (error != std::errc{} || value < lowest || value > highest)
        return std::nullopt;

    m_rest = ahead.m_rest.substr(static_cast<size_t>(end - digits));
    return value;
}

std::optional<double> TextScanner::ReadHexDouble()
{
    TextScanner ahead = *this;
    std::array<uint8_t, sizeof(double)> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // Every field but the first needs its comma. "0,0,0,0,0,0,f0,3f" gives 1.0.
        const auto field = i == 0 || ahead.Skip(",") ? ahead.ReadHex() : std::nullopt;
        if (!field)
            return std::nullopt;
        bytes[i] = static_cast<uint8_t>(*field);
    }
    *this = ahead;
    return std::bit_cast<double>(bytes);
}
