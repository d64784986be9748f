// The panel's GUI object. The framework lays it out, draws it and binds it to the parameters from
// resources/xml/Panels.xml; this adds the drag strip, the algorithm's first activation and two mouse filters.
#pragma once

#include "framework/gui/StandardGUI.h"

class CMyGUI : public CStandardGUI_X
{
public:
    static constexpr long kNoCaption = -1;

    explicit CMyGUI(ZTResContainerType* container) : CStandardGUI_X{container} {}

    void ReadXML_PluginSpecific(const zvXML::CXMLElement* element) override;
    void ActivateWindow(ZCWindow& window) override;
    void MoveHatch(const ZCPoint<short>& origin) override;
    long DoMouseDown(PluginInstance* instance, ZCEventData* event) override;
    long DoMouseUp(PluginInstance* instance, ZCEventData* event) override;

    // From then on the third mouse button never reaches the controls.
    void SetDragClient() { m_dragClient = true; }

    // While a message box is up, releases are ignored.
    void SetModalBox(bool shown) { m_modalBox = shown; }

    // The height of the drag strip in pixels, or kNoCaption.
    long GetCaptionHeight() const { return m_captionHeight; }

private:
    bool IsKeptForDragging(ZCEventData& event) const;

    bool m_dragClient = false;
    long m_captionHeight = kNoCaption;
    bool m_modalBox = false;
};

// Null without a GUI that has a window.
HWND WindowOf(CStandardGUI_X* gui);

// The text in which a control shows its parameter's label; null when it shows none.
ZCStaticText* LabelOf(cControl_X& control);
