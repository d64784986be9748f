// Measures texts and turns them into coverage masks with GDI. Fonts are created once.
#pragma once

#include "Platform/Win32/Handles.h"
#include "framework/graphics/Canvas.h"
#include "framework/graphics/FontInfo.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

// Descriptions are in UTF-8 and names from elsewhere in the ANSI code page, so what is not valid UTF-8 is taken as
// that.
std::wstring ToDisplayText(const std::string& text);

// Always at least one line.
std::vector<std::wstring> SplitLines(const std::wstring& text);

class TextRasteriser
{
public:
    TextRasteriser();

    ZCPoint<short> Measure(const ZCFontInfo& font, const std::wstring& text);
    // The mask covers the part of the box that the text takes, and is empty when GDI has no room for it.
    CoverageMask Rasterise(const std::wstring& text, const ZCFontInfo& font, ETextJustification justification,
                           ZCPoint<short> box);

private:
    struct LineMetrics
    {
        int ascent;
        int height;
    };

    HFONT FindFont(const ZCFontInfo& font);
    bool IsInstalled(const std::wstring& family) const;
    // Both are in pixels, for the selected font.
    int LineWidth(const std::wstring& line) const;
    LineMetrics GetLineMetrics() const;

    std::map<std::tuple<std::string, int, int>, UniqueGdiObject<HFONT>> m_fonts;
    UniqueMemoryDC m_context;
};
