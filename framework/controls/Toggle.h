// A switch between the minimum and the maximum of a parameter. It acts when the button is released over it.
#pragma once

#include "framework/controls/Control.h"

class ZARVO_API CToggle_X : public cControl_X
{
public:
    explicit CToggle_X(CStandardGUI_X* gui);
    CToggle_X(const CToggle_X&);
    CToggle_X& operator=(const CToggle_X&);
    ~CToggle_X() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;
    BUFFER_HEADER* ActivateSelf(ZCEventData* event) override;
    void FollowSelf() override;

    // As it is shown, which may be the opposite of the parameter.
    bool IsOn() const;

private:
    CZVImage m_reservedImages[2];

    bool m_inverted = false;
    ControlLook m_onLook;
    std::string m_offText;
    std::string m_onText;
};
