/*
 * Paints areas of a window and keeps the texts that have been rendered for drawing. Present and
 * FillWindow do nothing until SetWindow has been given a window with a handle; they cut the area
 * to what exists, leave the painting to CopyToWindow and FillInWindow, and count the pixels.
 * RenderText stores a mask and its colour under a number, which serves as the handle for
 * DrawRenderedText and UnRegisterText.
 */
#include "framework/graphics/GraphicManager.h"

#include "framework/graphics/TextRasteriser.h"
#include "framework/graphics/Window.h"

ZCFontInfo::ZCFontInfo() = default;
ZCFontInfo::ZCFontInfo(const ZCFontInfo&) = default;
ZCFontInfo& ZCFontInfo::operator=(const ZCFontInfo&) = default;
ZCFontInfo::~ZCFontInfo() = default;

CGraphicManagerAbs::CGraphicManagerAbs() = default;
CGraphicManagerAbs::CGraphicManagerAbs(const CGraphicManagerAbs&) = default;
CGraphicManagerAbs& CGraphicManagerAbs::operator=(const CGraphicManagerAbs&) = default;
CGraphicManagerAbs::~CGraphicManagerAbs() = default;

void CGraphicManagerAbs::SetWindow(const ZCWindow* window)
{
    m_window = window;
    // The handle is checked at the time of this call, so the window should already have been
    // created.
    m_initialized = window && window->GetHandle();
}

void CGraphicManagerAbs::Present(const ZURect<short>& area, ZCPoint<short> origin)
{
    const ZURect<short> available = Intersection(area, MakeRect(0, 0, GetBackBuffer().width, GetBackBuffer().height));
    if (!m_initialized || available.IsEmpty())
        return;
    CopyToWindow(available, origin);
    m_paintedPixels += static_cast<uint64_t>(Area(available));
}

void CGraphicManagerAbs::FillWindow(const ZURect<short>& area, ZCRGBAColor colour)
{
    if (!m_initialized)
        return;
    const ZURect<short> shown = Intersection(area, GetClientArea());
    if (shown.IsEmpty())
        return;
    FillInWindow(shown, colour);
    m_paintedPixels += static_cast<uint64_t>(Area(shown));
}

void CGraphicManagerAbs::TruncateStringToPixelsSize(const ZCFontInfo& font, long width, ETruncationTextMode mode,
                                                    std::wstring& text, const std::wstring& ellipsis)
{
    const auto fits = [&](const std::wstring& candidate) { return MeasureText(font, candidate).x <= width; };
    if (mode == ETruncationTextMode::None || fits(text))
        return;

    std::wstring result;
    for (std::wstring line : SplitLines(text))
    {
        if (!fits(line))
        {
            // Removing the second half of a surrogate pair leaves a high surrogate at the end,
            // which must go too, or half a character would remain.
            while (!line.empty() && (IS_HIGH_SURROGATE(line.back()) || !fits(line + ellipsis)))
                line.pop_back();
            // If even the ellipsis is too wide, it is left out as well.
            if (fits(ellipsis))
                line += ellipsis;
        }
        result += line + L'\n';
    }
    // Removes the line break added after the last line. SplitLines must return at least one line
    // for this to be valid.
    result.pop_back();
    text = result;
}

void CGraphicManagerAbs::RenderText(void*& handle, const std::wstring& text, const ZCFontInfo& font, ZCRGBAColor colour,
                                    ETextJustification justification, ZCPoint<short> size)
{
    // The handle is read here, so it must be null or come from an earlier call, not be
    // uninitialised.
    UnRegisterText(handle);
    m_texts[++m_lastTextId] = {RasteriseText(text, font, justification, size), colour};
    handle = reinterpret_cast<void*>(m_lastTextId);
}

void CGraphicManagerAbs::DrawRenderedText(void* handle, const ZCPoint<short>& position)
{
    // A null or released handle is not found, and nothing is drawn.
    if (const auto found = m_texts.find(reinterpret_cast<uintptr_t>(handle)); found != m_texts.end())
        m_canvas.DrawMask(found->second.mask, position, found->second.colour);
}

bool CGraphicManagerAbs::IsTextRegistered(void* handle) const
{
    return m_texts.contains(reinterpret_cast<uintptr_t>(handle));
}

void CGraphicManagerAbs::UnRegisterText(void*& handle)
{
    m_texts.erase(reinterpret_cast<uintptr_t>(handle));
    handle = nullptr;
}
