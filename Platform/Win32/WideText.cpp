/*
 * Both directions call the Windows function twice, first without a buffer to learn the length,
 * then into a string of that length.
 */
#include "Platform/Win32/WideText.h"

#include <climits>

std::wstring ToWide(std::string_view text, UINT codePage)
{
    // The API takes lengths as int and treats a zero length as an error.
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const auto convert = [&](wchar_t* target, size_t capacity) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(capacity));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    // A failed call returns 0, so the result shrinks to empty.
    wide.resize(convert(wide.data(), wide.size()));
    return wide;
}

std::string ToNarrow(std::wstring_view text, UINT codePage)
{
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const auto convert = [&](char* target, size_t capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(capacity), nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    narrow.resize(convert(narrow.data(), narrow.size()));
    return narrow;
}
