// A text in a rectangle. It is rendered when it changes, and drawn from the rendering.
#pragma once

#include "framework/graphics/Drawable.h"
#include "framework/graphics/GraphicManager.h"
#include "framework/graphics/Image.h"

#include <windows.h>

// The Windows macro would give the virtual operation a different name from file to file.
#undef DrawText

// A copy shares the rendering; whichever loses it to the other renders anew. It may outlive the graphic manager, but
// can then only be destroyed.
class ZARVO_API ZCStaticText : public CXMLable, public CDrawable
{
public:
    static constexpr wchar_t kEllipsis[] = L"...";

    explicit ZCStaticText(CGraphicManagerAbs& graphics);
    ZCStaticText(const ZCStaticText&);
    ZCStaticText& operator=(const ZCStaticText&);
    ~ZCStaticText() override;

    // The attribute is Text.
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;
    virtual void DrawText(CGraphicManagerAbs& graphics);

    void SetDrawableRect(const ZURect<short>& rect) override;

    // In UTF-8 or the ANSI code page.
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    // Whether the text needs more room than its rectangle has.
    bool IsCut() const;

    ZARVO_API ETextJustification GetJustification() const { return m_justification; }
    void SetJustification(ETextJustification justification);
    ZARVO_API ZCRGBAColor GetTextColor() const { return m_colour; }
    void SetTextColor(ZCRGBAColor colour);
    ZARVO_API ZCFontInfo& GetFontInfo() { return m_font; }
    void SetFontInfo(const ZCFontInfo& font);
    ZARVO_API bool IsShowOnHover() const { return m_showOnHover; }

protected:
    void RequestRendering();

    CGraphicManagerAbs* m_graphics;
    ETextJustification m_justification = ETextJustification::Left;
    ETruncationTextMode m_truncation = ETruncationTextMode::End;
    ZCRGBAColor m_colour;
    ZCFontInfo m_font;
    std::string m_text;
    void* m_renderedText = nullptr;
    bool m_needsRendering = true;
    ZURect<short> m_reservedRect;
    CZVImage m_background;
    bool m_showOnHover = false;

    // Expired when there is no manager left to unregister the rendering from.
    std::weak_ptr<const void> m_graphicsLifetime;
};

// One line with a caret or a selection.
class ZARVO_API ZCSelectionTextWin : public ZCStaticText
{
public:
    explicit ZCSelectionTextWin(CGraphicManagerAbs& graphics);
    ZCSelectionTextWin(const ZCSelectionTextWin&);
    ZCSelectionTextWin& operator=(const ZCSelectionTextWin&);
    ~ZCSelectionTextWin() override;

    void DrawText(CGraphicManagerAbs& graphics) override;

    // The places of the caret and of the selection's other end, 1 being the start of the text and 0 none.
    void SetSelectedText(long first, long second);
    ZARVO_API bool IsSelection() const { return m_first != 0 && m_second != 0; }
    void SetSelectionColor(ZCRGBAColor colour) { m_selectionColour = colour; }

private:
    int PlaceToX(CGraphicManagerAbs& graphics, long place) const;

    long m_first = 0;
    long m_second = 0;

    ZCRGBAColor m_selectionColour = kTransparent;
};
