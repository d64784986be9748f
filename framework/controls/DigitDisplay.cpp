/*
 * Shows a parameter's value in a caption and lets it be stepped or typed over. GetValueWinText
 * supplies the number for the caption and for a text entry alike, and FollowSelf adds the units
 * for the caption only.
 */
#include "framework/controls/DigitDisplay.h"

#include "framework/core/Numbers.h"

CDigitDisplay_X::CDigitDisplay_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kSteppable | kShowsValue) {}

CDigitDisplay_X::CDigitDisplay_X(const CDigitDisplay_X&) = default;
CDigitDisplay_X& CDigitDisplay_X::operator=(const CDigitDisplay_X&) = default;
CDigitDisplay_X::~CDigitDisplay_X() = default;

long CDigitDisplay_X::FinishCreateSelf()
{
    return GetLeadParam() ? kNoErr : kErrBadDescription;
}

zvXML::CXMLElement* CDigitDisplay_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CDigitDisplay_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    const AttributeReader attributes(*element, GetTheme());
    m_signed = attributes.Flag("Signed");
    m_units = attributes.Text("Units", GetLeadParam() ? GetLeadParam()->units : "");
    // The value is still shown, as kShowsValue stays set.
    if (!attributes.Flag("Editable", true))
        m_flags &= ~(kTakesInput | kSteppable);
}

bool CDigitDisplay_X::GetValueWinText(std::string* text)
{
    if (!cControl_X::GetValueWinText(text))
        return false;
    // Judges the text and not the state, so a small value shown as "0.0" gets no plus. "3.5"
    // becomes "+3.5", and a text without a leading number stays as it is.
    if (m_signed && ParseLeadingNumber(*text).value_or(0) > 0)
        text->insert(text->begin(), '+');
    return true;
}

bool CDigitDisplay_X::CanEnterText()
{
    return IsInteractive();
}

void CDigitDisplay_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
}

void CDigitDisplay_X::FollowSelf()
{
    // Skipped during an entry, as it would overwrite what is being typed.
    if (std::string text; m_caption && !IsEnteringText() && GetValueWinText(&text))
        m_caption->SetText(m_units.empty() || text.empty() ? text : text + ' ' + m_units);
}
