#include "framework/controls/StaticText.h"

#include "framework/graphics/TextRasteriser.h"
#include "framework/xml/XMLElement.h"

ZCStaticText::ZCStaticText(CGraphicManagerAbs& graphics)
    : m_graphics(&graphics), m_font(graphics.GetDefaultFont()), m_graphicsLifetime(graphics.GetLifetime())
{
}

ZCStaticText::ZCStaticText(const ZCStaticText&) = default;
ZCStaticText& ZCStaticText::operator=(const ZCStaticText&) = default;

ZCStaticText::~ZCStaticText()
{
    if (!m_graphicsLifetime.expired())
        m_graphics->UnRegisterText(m_renderedText);
}

void ZCStaticText::ReadFromXML(const zvXML::CXMLElement* element)
{
    if (std::string text; element && element->GetAttrib("Text", text))
        SetText(text);
}

zvXML::CXMLElement* ZCStaticText::WriteToXML(zvXML::CXMLElement* element) const
{
    if (element)
        element->SetAttrib("Text", m_text);
    return element;
}

void ZCStaticText::DrawText(CGraphicManagerAbs& graphics)
{
    if (m_needsRendering || !graphics.IsTextRegistered(m_renderedText))
    {
        std::wstring text = ToDisplayText(m_text);
        graphics.TruncateStringToPixelsSize(m_font, m_rect.Width(), m_truncation, text, kEllipsis);
        graphics.RenderText(m_renderedText, text, m_font, m_colour, m_justification, {m_rect.Width(), m_rect.Height()});
        m_needsRendering = false;
    }
    m_background.DrawImage(graphics, m_rect.TopLeft());
    graphics.DrawRenderedText(m_renderedText, m_rect.TopLeft());
    ClearRefresh();
}

void ZCStaticText::SetDrawableRect(const ZURect<short>& rect)
{
    CDrawable::SetDrawableRect(rect);
    RequestRendering();
}

void ZCStaticText::SetText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    RequestRendering();
}

bool ZCStaticText::IsCut() const
{
    const ZCPoint<short> size = m_graphics->MeasureText(m_font, ToDisplayText(m_text));
    return !m_text.empty() && (size.x > m_rect.Width() || size.y > m_rect.Height());
}

void ZCStaticText::SetJustification(ETextJustification justification)
{
    m_justification = justification;
    RequestRendering();
}

void ZCStaticText::SetTextColor(ZCRGBAColor colour)
{
    if (std::exchange(m_colour, colour) != colour)
        RequestRendering();
}

void ZCStaticText::SetFontInfo(const ZCFontInfo& font)
{
    m_font = font;
    RequestRendering();
}

void ZCStaticText::RequestRendering()
{
    m_needsRendering = true;
    SetRefresh();
}

ZCSelectionTextWin::ZCSelectionTextWin(CGraphicManagerAbs& graphics) : ZCStaticText(graphics) {}

ZCSelectionTextWin::ZCSelectionTextWin(const ZCSelectionTextWin&) = default;
ZCSelectionTextWin& ZCSelectionTextWin::operator=(const ZCSelectionTextWin&) = default;
ZCSelectionTextWin::~ZCSelectionTextWin() = default;

void ZCSelectionTextWin::DrawText(CGraphicManagerAbs& graphics)
{
    if (m_first == 0)
    {
        ZCStaticText::DrawText(graphics);
        return;
    }

    const int height = graphics.MeasureText(m_font, {}).y;
    const int top = m_rect.top + (m_rect.Height() - height) / 2;
    const int caret = PlaceToX(graphics, m_first);
    if (IsSelection())
    {
        const int end = PlaceToX(graphics, m_second);
        graphics.GetCanvas().FillRect(MakeRect(std::min(caret, end), top, std::abs(end - caret), height),
                                      m_selectionColour);
    }
    ZCStaticText::DrawText(graphics);
    graphics.GetCanvas().FillRect(MakeRect(std::min(caret, m_rect.right - 1), top, 1, height), m_colour);
}

void ZCSelectionTextWin::SetSelectedText(long first, long second)
{
    m_first = first;
    m_second = second;
    SetRefresh();
}

int ZCSelectionTextWin::PlaceToX(CGraphicManagerAbs& graphics, long place) const
{
    const std::wstring text = ToDisplayText(m_text);
    const int width = std::min(graphics.MeasureText(m_font, text).x, m_rect.Width());
    const int before = graphics.MeasureText(m_font, text.substr(0, static_cast<size_t>(place - 1))).x;
    return m_rect.left + AlignedOffset(width, m_rect.Width(), m_justification) + std::min(before, width);
}
