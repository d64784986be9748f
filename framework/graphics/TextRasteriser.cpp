#include "framework/graphics/TextRasteriser.h"

#include "Platform/Win32/WideText.h"
#include "framework/graphics/Gdi.h"

#include <algorithm>
#include <sstream>

namespace
{

// Room for glyphs that reach beyond their advance width.
constexpr int kOverhang = 2;

// ClearType smooths every font at every size, which plain anti-aliasing does not. The mean of its three channels is a
// grey coverage that suits any background.
uint8_t ToCoverage(uint32_t pixel)
{
    return static_cast<uint8_t>(((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF)) / 3);
}

int CALLBACK NoteFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

} // namespace

std::wstring ToDisplayText(const std::string& text)
{
    const bool isUtf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.c_str(), -1, nullptr, 0) != 0;
    return ToWide(text, isUtf8 ? CP_UTF8 : CP_ACP);
}

std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines(1);
    for (const wchar_t character : text)
    {
        if (character == L'\n')
            lines.emplace_back();
        else if (character != L'\r')
            lines.back() += character;
    }
    return lines;
}

TextRasteriser::TextRasteriser() : m_context(CreateCompatibleDC(nullptr))
{
    SetTextColor(m_context.Get(), RGB(255, 255, 255));
    SetBkMode(m_context.Get(), TRANSPARENT);
}

ZCPoint<short> TextRasteriser::Measure(const ZCFontInfo& font, const std::wstring& text)
{
    const ScopedSelection selection(m_context.Get(), FindFont(font));
    int width = 0;
    int height = 0;
    for (const std::wstring& line : SplitLines(text))
    {
        width = std::max(width, LineWidth(line));
        height += LineHeight();
    }
    return MakePoint(width, height);
}

CoverageMask TextRasteriser::Rasterise(const std::wstring& text, const ZCFontInfo& font,
                                       ETextJustification justification, ZCPoint<short> box)
{
    const ZCPoint<short> size = Measure(font, text);
    const ZURect<short> block =
        MakeRect(AlignedOffset(size.x, box.x, justification), (box.y - size.y) / 2, size.x, size.y);
    const ZURect<short> area = Intersection(Inflate(block, kOverhang), MakeRect(0, 0, box.x, box.y));
    if (area.IsEmpty())
        return {};

    const BITMAPINFO info = TopDownBitmapInfo(area.Width(), area.Height());
    void* bits = nullptr;
    const UniqueGdiObject<HBITMAP> bitmap(CreateDIBSection(m_context.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return {};

    const ScopedSelection bitmapSelection(m_context.Get(), bitmap.Get());
    const ScopedSelection fontSelection(m_context.Get(), FindFont(font));
    int y = block.top - area.top;
    for (const std::wstring& line : SplitLines(text))
    {
        const int x = AlignedOffset(LineWidth(line), box.x, justification) - area.left;
        TextOutW(m_context.Get(), x, y, line.c_str(), static_cast<int>(line.size()));
        y += LineHeight();
    }
    GdiFlush();

    CoverageMask mask{area, std::vector<uint8_t>(static_cast<size_t>(Area(area)))};
    std::ranges::transform(std::span(static_cast<const uint32_t*>(bits), mask.coverage.size()), mask.coverage.begin(),
                           ToCoverage);
    return mask;
}

HFONT TextRasteriser::FindFont(const ZCFontInfo& font)
{
    UniqueGdiObject<HFONT>& handle = m_fonts[{font.families, font.size, font.weight}];
    if (handle)
        return handle.Get();

    // With none of the families installed, the empty name gets the system's sans serif.
    std::wstring face;
    std::wistringstream families(ToDisplayText(font.families));
    for (std::wstring family; face.empty() && std::getline(families >> std::ws, family, L',');)
    {
        if (IsInstalled(family))
            face = family;
    }
    handle.Reset(CreateFontW(-font.size, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, face.c_str()));
    return handle.Get();
}

bool TextRasteriser::IsInstalled(const std::wstring& family) const
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);

    bool found = false;
    EnumFontFamiliesExW(m_context.Get(), &wanted, NoteFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

int TextRasteriser::LineWidth(const std::wstring& line) const
{
    SIZE size{};
    GetTextExtentPoint32W(m_context.Get(), line.c_str(), static_cast<int>(line.size()), &size);
    return size.cx;
}

int TextRasteriser::LineHeight() const
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(m_context.Get(), &metrics);
    return metrics.tmHeight;
}
