// Reads the fields of INF lines and registry text by the rules of scanf. Unlike sscanf it needs no terminator, and
// costs only as much as it reads, however long the rest of the text is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// The buffer up to its first zero byte.
std::string_view TextOfBuffer(const void* data, size_t size);

std::string_view TrimWhiteSpace(std::string_view text);

// A read that fails leaves the scanner where it was.
class TextScanner
{
public:
    explicit TextScanner(std::string_view text) : m_rest{text} {}

    std::string_view GetRest() const { return m_rest; }

    // Steps over the literal when the text goes on with it.
    bool Skip(std::string_view literal);
    // Moves behind the next occurrence of the literal.
    bool SkipPast(std::string_view literal);
    void SkipWhiteSpace();

    // As %[^c]: the characters before the stop character or the end, but no more than maxLength.
    std::string_view ReadUntil(char stop, size_t maxLength = std::string_view::npos);
    // As %x, modulo 2^32.
    std::optional<uint32_t> ReadHex();
    // As %d, but a number outside the range is refused.
    std::optional<int64_t> ReadDecimal(int64_t lowest, int64_t highest);
    // Eight comma-separated hexadecimal fields, whose low bytes make a little-endian double.
    std::optional<double> ReadHexDouble();

private:
    // Steps over white space and a sign. True for a minus.
    bool SkipToNumber();

    std::string_view m_rest;
};
