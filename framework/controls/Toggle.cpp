#include "framework/controls/Toggle.h"

CToggle_X::CToggle_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kClickable) {}

CToggle_X::CToggle_X(const CToggle_X&) = default;
CToggle_X& CToggle_X::operator=(const CToggle_X&) = default;
CToggle_X::~CToggle_X() = default;

long CToggle_X::FinishCreateSelf()
{
    return GetLeadParam() ? kNoErr : kErrBadDescription;
}

zvXML::CXMLElement* CToggle_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CToggle_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    const AttributeReader attributes(*element, GetTheme());
    m_inverted = attributes.Flag("Invert");
    m_onLook = {attributes.Colours("OnFill", m_look.fill), attributes.Colours("OnOutline", m_look.outline),
                attributes.Colours("OnColour", m_look.text)};
    m_offText = attributes.Text("Text");
    m_onText = attributes.Text("OnText", m_offText);
}

void CToggle_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, IsOn() ? m_onLook : m_look, IsOn());
}

BUFFER_HEADER* CToggle_X::MouseDownSelf(ZCEventData*, ZURect<double>*, bool& handled)
{
    handled = true;
    return nullptr;
}

BUFFER_HEADER* CToggle_X::MouseDragSelf(ZCEventData*, double, double, ZURect<double>*)
{
    return nullptr;
}

BUFFER_HEADER* CToggle_X::MouseUpSelf(ZCEventData* event)
{
    return cControl_X::MouseUpSelf(event);
}

BUFFER_HEADER* CToggle_X::ActivateSelf(ZCEventData*)
{
    const sCONTROL_PARAM* param = GetLeadParam();
    if (!param)
        return nullptr;
    return ReportState(GetPosition() > 0 ? param->scaleInfo.minState : param->scaleInfo.maxState);
}

void CToggle_X::FollowSelf()
{
    if (m_caption && m_onText != m_offText)
        m_caption->SetText(IsOn() ? m_onText : m_offText);
}

bool CToggle_X::IsOn() const
{
    return (GetPosition() > 0) != m_inverted;
}
