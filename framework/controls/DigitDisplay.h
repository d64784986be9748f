// A parameter's value with its units, which can be typed over.
#pragma once

#include "framework/controls/Control.h"

// Relies on cControl_X for the input and the text entry, and overrides what they ask for.
class ZARVO_API CDigitDisplay_X : public cControl_X
{
public:
    explicit CDigitDisplay_X(CStandardGUI_X* gui);
    CDigitDisplay_X(const CDigitDisplay_X&);
    CDigitDisplay_X& operator=(const CDigitDisplay_X&);
    ~CDigitDisplay_X() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    // Leaves the units out, because an entry starts with this text.
    bool GetValueWinText(std::string* text) override;
    bool CanEnterText() override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void FollowSelf() override;

private:
    // Asks for a plus sign before positive values.
    uint32_t m_signed = false;
    ZURect<short> m_reservedRect;
    std::vector<uint32_t> m_reservedList;
};
