// A slider. A press on the handle takes hold of it where it is; a press beside it brings it to the pointer.
#pragma once

#include "framework/controls/Control.h"

class ZARVO_API CSlider_X : public cControl_X
{
public:
    explicit CSlider_X(CStandardGUI_X* gui);
    CSlider_X(const CSlider_X&);
    CSlider_X& operator=(const CSlider_X&);
    ~CSlider_X() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void Move(int dx, int dy) override;
    bool DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData* event) const override;
    ZURect<short>* GetSelectionBitmapRect() override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long registration) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;

    // Puts the handle that many pixels from the minimum.
    virtual void SetThumbRect(long offset);
    // The handle, where the parameter has it now.
    ZURect<short> GetThumbRect() const;

private:
    void LayOutTrack();
    ZURect<short> ThumbAt(long offset) const;
    ZURect<short> BarRect() const;

    bool m_vertical = false;
    int32_t m_trackWidth = 0;
    // The pixels that the handle can move.
    int32_t m_travel = 0;
    uint32_t m_reservedWords[7] = {};
    ZCPoint<short> m_handleSize;
    ZURect<short> m_thumb;
    ZURect<short> m_track;
    ZURect<short> m_reservedRects[2];
    CZVImage m_handle;

    // Where the bar starts, as a fraction of the scale.
    double m_origin = 0;
    StateColours m_trackColours;
    StateColours m_barColours;
    StateColours m_handleColours;
};
