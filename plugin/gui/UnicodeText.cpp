/*
 * Keeps a rendered copy of the text and draws it over the background, rendering again only after a
 * change or when the graphics manager no longer knows the copy.
 */
#include "plugin/gui/UnicodeText.h"

#include <utility>

void CUnicodeText::DrawText(CGraphicManagerAbs& graphics)
{
    if (m_needsRendering || !graphics.IsTextRegistered(m_renderedText))
    {
        // Released before the test for an empty text, so that clearing the text also removes its
        // old rendering.
        graphics.UnRegisterText(m_renderedText);
        if (!m_wideText.empty())
        {
            graphics.TruncateStringToPixelsSize(m_font, m_rect.Width(), m_truncation, m_wideText, kEllipsis);
            graphics.RenderText(m_renderedText, m_wideText, m_font, m_colour, m_justification,
                                {m_rect.Width(), m_rect.Height()});
        }
        m_needsRendering = false;
    }

    m_background.DrawImage(graphics, m_rect.TopLeft());
    graphics.DrawRenderedText(m_renderedText, m_rect.TopLeft());
    ClearRefresh();
}

void CUnicodeText::SetWideText(std::wstring text)
{
    m_wideText = std::move(text);
    RequestRendering();
}
