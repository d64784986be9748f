/*
 * Adds the panel's own steps to the framework's handlers. Activation and movement run the base
 * class first and then tell the algorithm, while mouse events are filtered before the base class
 * sees them. The free functions at the end look up a window or a label and answer null when a link
 * on the way is null.
 */
#include "plugin/gui/MyGUI.h"

#include "framework/controls/Control.h"
#include "plugin/algorithm/VexoAudioKaTAlg.h"

void CMyGUI::ReadXML_PluginSpecific(const zvXML::CXMLElement* element)
{
    // Without a DragClient child the height stays kNoCaption.
    for (const auto& child : element->GetChildren())
    {
        if (child->GetName().compare("DragClient") == 0)
            child->GetAttrib("CaptionSize", m_captionHeight);
    }
}

void CMyGUI::ActivateWindow(ZCWindow& window)
{
    CStandardGUI_X::ActivateWindow(window);
    // The cast is unchecked: an algorithm attached to this GUI must be a CVexoAudioKaTAlg.
    if (auto* algorithm = static_cast<CVexoAudioKaTAlg*>(GetAlg()))
        algorithm->OnFirstActivate();
}

void CMyGUI::MoveHatch(const ZCPoint<short>& origin)
{
    CStandardGUI_X::MoveHatch(origin);
    if (auto* algorithm = static_cast<CVexoAudioKaTAlg*>(GetAlg()))
        algorithm->MoveSpeechTooltip();
}

long CMyGUI::DoMouseDown(PluginInstance* instance, ZCEventData* event)
{
    return IsKeptForDragging(*event) ? kNoErr : CStandardGUI_X::DoMouseDown(instance, event);
}

long CMyGUI::DoMouseUp(PluginInstance* instance, ZCEventData* event)
{
    // A message box holds back releases only; DoMouseDown does not look at m_modalBox.
    return m_modalBox || IsKeptForDragging(*event) ? kNoErr : CStandardGUI_X::DoMouseUp(instance, event);
}

bool CMyGUI::IsKeptForDragging(ZCEventData& event) const
{
    return m_dragClient && event.GetMouseButtonPressed()[kRightMouseButton];
}

HWND WindowOf(CStandardGUI_X* gui)
{
    const ZCWindow* const window = gui ? gui->GetPluginWindow() : nullptr;
    return window ? window->GetHandle() : nullptr;
}

ZCStaticText* LabelOf(cControl_X& control)
{
    const ZCParamRegistrationData* const registration = control.GetLeadRegistration();
    return registration ? registration->GetLabelWin() : nullptr;
}
