// A button that steps its parameter when it is pressed, and again and again while it is held.
#pragma once

#include "framework/controls/Timer.h"
#include "framework/controls/Toggle.h"

class ZARVO_API CIncDec : public CToggle_X, public ZCTimer
{
public:
    explicit CIncDec(CStandardGUI_X* gui);
    CIncDec(const CIncDec&);
    CIncDec& operator=(const CIncDec&);
    ~CIncDec() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;
    BUFFER_HEADER* ActivateSelf(ZCEventData* event) override;
    void FollowSelf() override;

    virtual BUFFER_HEADER* UpdateValue();

    void YourCallbackFunc() override;

private:
    // The delays are in seconds.
    double m_firstDelay = 0.4;
    bool m_paused = false;
    uint8_t m_reservedByte = 0;
    uint32_t m_reservedWord = 0;
    double m_repeatDelay = 0.08;
    uint32_t m_reservedWords[3] = {};
};
