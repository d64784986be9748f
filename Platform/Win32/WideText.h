// Conversion between narrow text and UTF-16. Zeros inside a text are converted like any other character.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Both answer an empty text when the conversion fails.
std::wstring ToWide(std::string_view text, UINT codePage = CP_ACP);
std::string ToNarrow(std::wstring_view text, UINT codePage = CP_ACP);
