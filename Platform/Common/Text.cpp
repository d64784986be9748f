#include "Platform/Common/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::string FormatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatTextV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatTextV(const char* format, va_list arguments)
{
    // Nearly every text fits here, which spares the second pass.
    char buffer[256];
    va_list firstPass;
    va_copy(firstPass, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, firstPass);
    va_end(firstPass);
    if (length < 0)
        return {};
    if (static_cast<size_t>(length) < sizeof buffer)
        return {buffer, static_cast<size_t>(length)};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(left, right, {}, fold, fold);
}

bool CopyText(std::span<char> target, std::string_view text)
{
    if (target.empty())
        return false;
    const size_t length = std::min(text.size(), target.size() - 1);
    if (length > 0)
        std::memmove(target.data(), text.data(), length);
    target[length] = '\0';
    return length == text.size();
}

std::string_view BoundedText(std::span<const char> buffer)
{
    const std::string_view all{buffer.data(), buffer.size()};
    return all.substr(0, all.find('\0'));
}
