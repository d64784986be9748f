/*
 * Answers the framework's platform calls with Windows ones. Images come from the resource
 * container through the PNG decoder and stay in a cache keyed by the requested text, while text
 * calls go straight to the rasteriser. The two painting methods each obtain a device context for
 * the window and return without painting when there is none.
 */
#include "framework/graphics/GraphicManagerWin.h"

#include "framework/core/Numbers.h"
#include "framework/core/ResContainer.h"
#include "framework/graphics/Gdi.h"
#include "framework/graphics/PngDecoder.h"
#include "framework/graphics/Window.h"

namespace
{

// The result may point into the argument.
const char* ToResourceName(const std::string& nameOrNumber)
{
    // "12" becomes the pointer-sized id 12, whereas "logo" is passed on as its own characters, so
    // the string must outlive the use of the result.
    const std::optional<long> number = ParseWholeNumber(nameOrNumber);
    return number ? MAKEINTRESOURCEA(*number) : nameOrNumber.c_str();
}

} // namespace

CGraphicManagerWin::CGraphicManagerWin(const ZTResContainerType* resources) : m_resources(resources) {}

ImageData* CGraphicManagerWin::GetImage(const std::string& resource)
{
    // Map nodes stay in place when others are added, so pointers given out earlier remain valid as
    // the cache grows.
    if (const auto found = m_images.find(resource); found != m_images.end())
        return &found->second;

    // Without a container the data is empty and the decoder is skipped. A failure is not stored,
    // so the next request for that name tries again.
    const std::string_view data = m_resources ? m_resources->GetResource("PNG", ToResourceName(resource)) : "";
    std::optional<Bitmap> bitmap = data.empty() ? std::nullopt : DecodePng(data);
    return bitmap ? &m_images.try_emplace(resource, std::move(*bitmap)).first->second : nullptr;
}

HICON__* CGraphicManagerWin::FindCursor(const std::string& name)
{
    const std::pair<const char*, const char*> systemCursors[] = {
        {"hand", IDC_HAND}, {"text", IDC_IBEAM}, {"size-we", IDC_SIZEWE}, {"size-ns", IDC_SIZENS}};
    // System names are compared first, so a cursor resource called "hand" is not reached.
    for (const auto& [systemName, id] : systemCursors)
    {
        if (name == systemName)
            return LoadCursorA(nullptr, id);
    }
    return m_resources ? LoadCursorA(m_resources->GetModule(), ToResourceName(name)) : nullptr;
}

ZCPoint<short> CGraphicManagerWin::MeasureText(const ZCFontInfo& font, const std::wstring& text)
{
    return m_rasteriser.Measure(font, text);
}

CoverageMask CGraphicManagerWin::RasteriseText(const std::wstring& text, const ZCFontInfo& font,
                                               ETextJustification justification, ZCPoint<short> size)
{
    return m_rasteriser.Rasterise(text, font, justification, size);
}

void CGraphicManagerWin::CopyToWindow(const ZURect<short>& area, ZCPoint<short> origin)
{
    const WindowDC context{GetWindow()->GetHandle()};
    if (!context)
        return;

    // The area's rows are handed over as a bitmap of their own, so that it does not matter which way rows are counted.
    const Bitmap& buffer = GetBackBuffer();
    // The header has the whole buffer's width, because that is the distance between rows, but only
    // the area's height. For an area with left 10, top 20, right 30 and bottom 50, the pointer
    // skips 20 rows and 20 by 30 pixels are taken from column 10.
    const BITMAPINFO rows = TopDownBitmapInfo(buffer.width, area.Height());
    const auto width = static_cast<DWORD>(area.Width());
    const auto height = static_cast<DWORD>(area.Height());
    SetDIBitsToDevice(context.Get(), origin.x + area.left, origin.y + area.top, width, height, area.left, 0, 0, height,
                      &buffer.pixels[static_cast<size_t>(area.top) * buffer.width], &rows, DIB_RGB_COLORS);
}

ZURect<short> CGraphicManagerWin::GetClientArea() const
{
    // Starts zeroed, so a failed call yields an empty rectangle.
    RECT client{};
    GetClientRect(GetWindow()->GetHandle(), &client);
    return RectFromEdges(client.left, client.top, client.right, client.bottom);
}

void CGraphicManagerWin::FillInWindow(const ZURect<short>& area, ZCRGBAColor colour)
{
    const WindowDC context{GetWindow()->GetHandle()};
    if (!context)
        return;

    // Alpha is not used. FillRect leaves out the right and bottom edges, as the framework's
    // rectangles do.
    const UniqueGdiObject<HBRUSH> brush{CreateSolidBrush(RGB(colour.red, colour.green, colour.blue))};
    const RECT rect{area.left, area.top, area.right, area.bottom};
    FillRect(context.Get(), &rect, brush.Get());
}
