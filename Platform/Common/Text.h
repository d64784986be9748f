// Narrow-text helpers in standard C++.
#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>

// Has the compiler check a function's printf-style arguments. MinGW's C++ printf is the standard one.
#if defined(__clang__)
#define PRINTF_STYLE(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define PRINTF_STYLE(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#endif

PRINTF_STYLE(1, 2) std::string FormatText(const char* format, ...);
PRINTF_STYLE(1, 0) std::string FormatTextV(const char* format, va_list arguments);

// Folds ASCII letters only, whatever the locale.
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

// Copies what fits and terminates it; false when the text was cut. A target of no size is left alone.
bool CopyText(std::span<char> target, std::string_view text);

// The text of a buffer that may lack a terminator: up to its first zero, or all of it.
std::string_view BoundedText(std::span<const char> buffer);

inline const char* OrEmpty(const char* text)
{
    return text ? text : "";
}
