/*
 * Lays out and draws text in a private memory context at four times its final size, then averages
 * the result down to a coverage mask. Rasterise measures the text first to place it in the box,
 * and draws only the area where the two overlap. Measuring and drawing share the context, so a
 * font has to be selected before any width or line height is read. Fonts are kept by families,
 * size and weight.
 */
#include "framework/graphics/TextRasteriser.h"

#include "Platform/Win32/WideText.h"
#include "framework/graphics/Gdi.h"

#include <algorithm>
#include <sstream>

namespace
{

// Room for glyphs that reach beyond their advance width.
constexpr int kOverhang = 2;

// At the sizes of a panel, whether GDI smooths a font depends on the font and on the user's settings. So texts are set
// this many times larger and then reduced, which also keeps their widths in proportion from scale to scale.
constexpr int kOversampling = 4;

// Rounds to the nearest pixel: 49 gives 12 and 50 gives 13.
int ToPixels(int oversampled)
{
    return (oversampled + kOversampling / 2) / kOversampling;
}

// Raises partial coverage a little, because strokes that lie across two pixels look thin otherwise.
uint8_t Embolden(uint32_t coverage)
{
    // Both ends stay fixed, 0 at 0 and 255 at 255, so the result fits a byte. In between, 128
    // becomes 128 + 31 = 159.
    return static_cast<uint8_t>(coverage + coverage * (255 - coverage) / (2 * 255));
}

// The pixels are white on black.
CoverageMask Reduce(const uint32_t* pixels, const ZURect<short>& area)
{
    CoverageMask mask{area, {}};
    mask.coverage.reserve(static_cast<size_t>(Area(area)));
    const int stride = area.Width() * kOversampling;
    for (int y = 0; y < area.Height(); ++y)
    {
        for (int x = 0; x < area.Width(); ++x)
        {
            // Multiplying the sum scales row and column together. In an area 10 wide the stride is
            // 40, so pixel (3, 2) starts at (80 + 3) * 4 = 332, which is row 8, column 12.
            const uint32_t* block = &pixels[(static_cast<ptrdiff_t>(y) * stride + x) * kOversampling];
            uint32_t sum = 0;
            for (int i = 0; i < kOversampling * kOversampling; ++i)
                sum += block[i / kOversampling * stride + i % kOversampling] & 0xFF;
            mask.coverage.push_back(Embolden(sum / (kOversampling * kOversampling)));
        }
    }
    return mask;
}

int CALLBACK NoteFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one match is enough.
    return 0;
}

} // namespace

std::wstring ToDisplayText(const std::string& text)
{
    // The length of -1 includes the terminator, so an empty text counts as valid UTF-8 instead of
    // returning 0 like a failure.
    const bool isUtf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.c_str(), -1, nullptr, 0) != 0;
    return ToWide(text, isUtf8 ? CP_UTF8 : CP_ACP);
}

std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    // A final line feed leaves an empty last line: "a\r\nb\n" gives "a", "b" and "".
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
    // Reduce reads brightness as coverage, hence white text. Baseline alignment makes the y passed
    // to TextOutW the baseline.
    SetTextColor(m_context.Get(), RGB(255, 255, 255));
    SetBkMode(m_context.Get(), TRANSPARENT);
    SetTextAlign(m_context.Get(), TA_BASELINE);
}

ZCPoint<short> TextRasteriser::Measure(const ZCFontInfo& font, const std::wstring& text)
{
    // LineWidth and GetLineMetrics read whichever font the context holds. Empty lines add their
    // height too.
    const ScopedSelection selection(m_context.Get(), FindFont(font));
    int width = 0;
    int height = 0;
    for (const std::wstring& line : SplitLines(text))
    {
        width = std::max(width, LineWidth(line));
        height += GetLineMetrics().height;
    }
    return MakePoint(width, height);
}

CoverageMask TextRasteriser::Rasterise(const std::wstring& text, const ZCFontInfo& font,
                                       ETextJustification justification, ZCPoint<short> box)
{
    const ZCPoint<short> size = Measure(font, text);
    // Text taller than the box gets a negative top, for example (20 - 26) / 2 = -3, and is then
    // cut equally above and below by the intersection.
    const ZURect<short> block =
        MakeRect(AlignedOffset(size.x, box.x, justification), (box.y - size.y) / 2, size.x, size.y);
    const ZURect<short> area = Intersection(Inflate(block, kOverhang), MakeRect(0, 0, box.x, box.y));
    if (area.IsEmpty())
        return {};

    const BITMAPINFO info = TopDownBitmapInfo(area.Width() * kOversampling, area.Height() * kOversampling);
    void* bits = nullptr;
    const UniqueGdiObject<HBITMAP> bitmap(CreateDIBSection(m_context.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return {};

    // Declared after the bitmap, so the selection ends first; GDI objects must not be deleted
    // while they are selected.
    const ScopedSelection bitmapSelection(m_context.Get(), bitmap.Get());
    const ScopedSelection fontSelection(m_context.Get(), FindFont(font));
    const LineMetrics metrics = GetLineMetrics();
    // Positions are relative to the area, not the box. With block.top 5, area.top 3 and an ascent
    // of 11, the baseline is 13, drawn at 52.
    int baseline = block.top - area.top + metrics.ascent;
    for (const std::wstring& line : SplitLines(text))
    {
        // Each line is aligned in the box by its own width.
        const int x = AlignedOffset(LineWidth(line), box.x, justification) - area.left;
        TextOutW(m_context.Get(), x * kOversampling, baseline * kOversampling, line.c_str(),
                 static_cast<int>(line.size()));
        baseline += metrics.height;
    }
    // GDI may batch drawing calls, so they must be finished before the bits are read directly.
    GdiFlush();
    return Reduce(static_cast<const uint32_t*>(bits), area);
}

HFONT TextRasteriser::FindFont(const ZCFontInfo& font)
{
    // A new key starts with an empty handle, and one left empty by a failed creation is tried
    // again next time.
    UniqueGdiObject<HFONT>& handle = m_fonts[{font.families, font.size, font.weight}];
    if (handle)
        return handle.Get();

    // With none of the families installed, the empty name gets the system's sans serif.
    std::wstring face;
    // The first installed family wins. Spaces after a comma are skipped, so "A, B" yields "A" and
    // "B".
    std::wistringstream families(ToDisplayText(font.families));
    for (std::wstring family; face.empty() && std::getline(families >> std::ws, family, L',');)
    {
        if (IsInstalled(family))
            face = family;
    }
    // A negative height asks for the character height without internal leading: size 12 becomes
    // -48.
    handle.Reset(CreateFontW(-font.size * kOversampling, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS,
                             face.c_str()));
    return handle.Get();
}

bool TextRasteriser::IsInstalled(const std::wstring& family) const
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The structure is zeroed and at most LF_FACESIZE - 1 characters are copied, so the name stays
    // terminated.
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);

    bool found = false;
    EnumFontFamiliesExW(m_context.Get(), &wanted, NoteFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

int TextRasteriser::LineWidth(const std::wstring& line) const
{
    SIZE size{};
    GetTextExtentPoint32W(m_context.Get(), line.c_str(), static_cast<int>(line.size()), &size);
    // Rounds up so that the reported width does not fall short of the text: 49 gives 13.
    return (size.cx + kOversampling - 1) / kOversampling;
}

TextRasteriser::LineMetrics TextRasteriser::GetLineMetrics() const
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(m_context.Get(), &metrics);
    return {ToPixels(metrics.tmAscent), ToPixels(metrics.tmHeight)};
}
