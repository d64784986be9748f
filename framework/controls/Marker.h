// A marker on a graph: its Parameter runs across the plot and its ValueParameter up. Rect gives only its size.
#pragma once

#include "framework/controls/Control.h"
#include "framework/controls/MarkerHome.h"

class ZARVO_API CMarker_X : public cControl_X
{
public:
    explicit CMarker_X(CStandardGUI_X* gui);
    CMarker_X(const CMarker_X&);
    CMarker_X& operator=(const CMarker_X&);
    ~CMarker_X() override;

    void SetSelectionSelf() override;
    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    bool IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData* event) const override;
    bool DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData* event) const override;
    ZURect<short>* GetSelectionBitmapRect() override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long registration) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;
    BUFFER_HEADER* KeySelf(ZCEventData* event, bool& handled) override;

    // Centres the marker on the place of its states.
    virtual void UpdateControlRect();
    virtual void CalcMarkerSize(CGraphicManagerAbs& graphics);

    ZARVO_API unsigned long GetIndex() const { return m_index; }
    ZARVO_API void SetIndex(unsigned long index) { m_index = index; }
    ZARVO_API void SetMarkerHome(ZCMarkerHome* home) { m_home = home; }

    ZCPoint<double> GetStates() const;
    void ChangeStates(double x, double y);
    // Moves each parameter by that many of its states.
    void Nudge(int dx, int dy);

private:
    int16_t m_width = 0;
    int16_t m_height = 0;
    uint8_t m_reservedByte = 0;
    double m_reservedNumbers[2] = {};
    ZURect<short> m_reservedRects[3];
    uint32_t m_reservedWords[4] = {};
    uint8_t m_otherReservedByte = 0;
    CZVImage m_reservedImages[2];
    ZURect<short> m_reservedRect;
    unsigned long m_index = 0;
    uint32_t m_reservedWord = 0;
    ZCMarkerHome* m_home = nullptr;
};
