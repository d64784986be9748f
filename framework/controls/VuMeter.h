// A level meter with a held peak and a clip lamp. A click tells the algorithm, which may reset both.
#pragma once

#include "framework/controls/Control.h"

class ZARVO_API CVuMeter_X : public cControl_X
{
public:
    explicit CVuMeter_X(CStandardGUI_X* gui);
    CVuMeter_X(const CVuMeter_X&);
    CVuMeter_X& operator=(const CVuMeter_X&);
    ~CVuMeter_X() override;

    long FinishCreateSelf() override;
    bool DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData* event) const override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long registration) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* ActivateSelf(ZCEventData* event) override;
    void FollowSelf() override;

private:
    struct Zone
    {
        double from;
        ZCRGBAColor colour;
    };

    void ReadBar(const AttributeReader& attributes);
    bool IsVertical() const { return m_rect.Height() > m_rect.Width(); }
    int Length() const { return IsVertical() ? m_contentRect.Height() : m_contentRect.Width(); }
    int CountSegments() const;
    int ToSegments(double level) const;
    // A part of the bar, measured from its quiet end.
    ZURect<short> Stretch(int start, int length) const;
    ZCRGBAColor ZoneColour(double level) const;

    // Levels are fractions of the scale.
    double m_level = 0;

    double m_peak = 0;
    bool m_clipped = false;
    // A plain bar is made of segments of one pixel.
    int m_pitch = 1;
    int m_gap = 0;
    int m_peakSize = 0;
    short m_clipSize = 0;
    StateColours m_trackColours;
    StateColours m_barColours;
    ZCRGBAColor m_peakColour;
    ZCRGBAColor m_clipColour;
    std::vector<Zone> m_zones;
};
