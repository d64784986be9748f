/*
 * Steps a parameter at once when pressed, then again and again while the button is held. The press
 * starts a timer that FollowSelf polls, and its callback makes the further steps until the release
 * stops it.
 */
#include "framework/controls/IncDec.h"

CIncDec::CIncDec(CStandardGUI_X* gui) : CToggle_X(gui) {}

CIncDec::CIncDec(const CIncDec&) = default;
CIncDec& CIncDec::operator=(const CIncDec&) = default;
CIncDec::~CIncDec() = default;

long CIncDec::FinishCreateSelf()
{
    // The wheel and key handling of cControl_X steps only controls with this flag.
    m_flags |= kSteppable;
    return CToggle_X::FinishCreateSelf();
}

zvXML::CXMLElement* CIncDec::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const
{
    return CToggle_X::WriteToXMLSelf(element, algorithm);
}

void CIncDec::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm)
{
    CToggle_X::ReadFromXMLSelf(element, algorithm);
    const AttributeReader attributes(*element, GetTheme());
    m_firstDelay = attributes.Number("Delay", m_firstDelay);
    m_repeatDelay = attributes.Number("Repeat", m_repeatDelay);
}

BUFFER_HEADER* CIncDec::MouseDownSelf(ZCEventData*, ZURect<double>*, bool& handled)
{
    handled = true;
    SetInterval(m_firstDelay);
    Start();
    return UpdateValue();
}

BUFFER_HEADER* CIncDec::MouseDragSelf(ZCEventData*, double, double, ZURect<double>*)
{
    // The timer keeps running, so the steps resume when the pointer comes back.
    m_paused = !IsHovered();
    return nullptr;
}

BUFFER_HEADER* CIncDec::MouseUpSelf(ZCEventData*)
{
    Stop();
    m_paused = false;
    // No activation here: the press has already made its step, and a click would count twice.
    return nullptr;
}

BUFFER_HEADER* CIncDec::ActivateSelf(ZCEventData*)
{
    return UpdateValue();
}

void CIncDec::FollowSelf()
{
    CToggle_X::FollowSelf();
    Poll();
}

void CIncDec::YourCallbackFunc()
{
    // From the first callback on, the repeat delay replaces the longer or shorter first one.
    SetInterval(m_repeatDelay);
    if (!m_paused && !IsDisabled())
        UpdateValue();
}

BUFFER_HEADER* CIncDec::UpdateValue()
{
    // The sign of m_statesPerStep decides whether this raises or lowers the value.
    return Step(1, false);
}
