#include "framework/controls/VuMeter.h"

#include <cmath>

namespace
{

// At 100 per cent.
constexpr double kPeakSize = 2;

} // namespace

CVuMeter_X::CVuMeter_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kClickable | kNoTabStop) {}

CVuMeter_X::CVuMeter_X(const CVuMeter_X&) = default;
CVuMeter_X& CVuMeter_X::operator=(const CVuMeter_X&) = default;
CVuMeter_X::~CVuMeter_X() = default;

long CVuMeter_X::FinishCreateSelf()
{
    if (!GetLeadParam() || !GetDescription())
        return kErrBadDescription;
    ReadBar(AttributeReader(*GetDescription(), GetTheme()));
    return kNoErr;
}

void CVuMeter_X::ReadBar(const AttributeReader& attributes)
{
    constexpr double kDefaultClipSize = 6;

    m_trackColours = attributes.Colours("Track");
    m_barColours = attributes.Colours("Bar", kWhite);
    m_peakColour = attributes.Colour("Peak", kTransparent);
    m_clipColour = attributes.Colour("Clip", kTransparent);
    m_clipSize = attributes.Has("Clip") ? attributes.Length("ClipSize", kDefaultClipSize) : short{0};
    m_peakSize = GetTheme().Scale(kPeakSize);

    if (attributes.Has("Segments"))
    {
        const std::vector<double> segments = attributes.Numbers("Segments", 2);
        m_gap = std::max<int>(GetTheme().Scale(segments[1]), 0);
        m_pitch = std::max<int>(GetTheme().Scale(segments[0]), 1) + m_gap;
    }

    const std::vector<std::string> zones = attributes.Words("Zones");
    if (zones.size() % 2 != 0)
        attributes.Refuse("Zones");
    const sCONTROL_PARAM* param = GetLeadParam();
    m_zones.clear();
    for (size_t i = 0; i < zones.size(); i += 2)
    {
        const double state = param->RealWorldToState(attributes.ToNumber("Zones", zones[i]));
        m_zones.push_back({param->NormalizeState(state), attributes.ToColour("Zones", zones[i + 1])});
    }
}

bool CVuMeter_X::DoYouIntersectSelf(const ZURect<short>&, ZCEventData*) const
{
    return false;
}

void CVuMeter_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);

    Canvas& canvas = graphics.GetCanvas();
    const int segments = CountSegments();
    const int lit = ToSegments(m_level);
    const int peak = ToSegments(m_peak);
    const int peakSegments = std::max(m_peakSize / m_pitch, 1);
    for (int i = 0; i < segments; ++i)
    {
        const ZURect<short> segment = Stretch(i * m_pitch, m_pitch - m_gap);
        canvas.FillRect(segment, i < lit ? ZoneColour((i + 0.5) / segments) : m_trackColours[GetState()]);
        if (i >= lit && i < peak && i >= peak - peakSegments)
            canvas.FillRect(segment, m_peakColour);
    }
    canvas.FillRect(Stretch(Length() - m_clipSize, m_clipSize), m_clipped ? m_clipColour : m_trackColours[GetState()]);
}

void CVuMeter_X::UpdatePointerSelf(unsigned long)
{
    m_level = GetPosition();
}

BUFFER_HEADER* CVuMeter_X::MouseDragSelf(ZCEventData*, double, double, ZURect<double>*)
{
    return nullptr;
}

BUFFER_HEADER* CVuMeter_X::ActivateSelf(ZCEventData*)
{
    return ReportState(GetLeadState());
}

void CVuMeter_X::FollowSelf()
{
    const sCONTROL_PARAM* param = GetLeadParam();
    if (!param || !param->GetMeter())
        return;

    const double peak = param->GetNormalizedPeak();
    const bool clipped = param->GetMeter()->IsClipped();
    if (ToSegments(peak) != ToSegments(m_peak) || clipped != m_clipped)
        SetRefresh();
    m_peak = peak;
    m_clipped = clipped;
}

int CVuMeter_X::CountSegments() const
{
    const int lampRoom = m_clipSize > 0 ? m_clipSize + std::max(m_gap, 1) : 0;
    return std::max((Length() - lampRoom + m_gap) / m_pitch, 0);
}

int CVuMeter_X::ToSegments(double level) const
{
    return std::lround(level * CountSegments());
}

ZURect<short> CVuMeter_X::Stretch(int start, int length) const
{
    const ZCParamExtensionMeter* meter = GetLeadParam() ? GetLeadParam()->GetMeter() : nullptr;
    const bool fromBottomLeft = !meter || meter->GetMeterInfo().orientation == EMeterOrientation::BottomLeft;
    const int offset = fromBottomLeft == IsVertical() ? Length() - start - length : start;

    const ZURect<short>& bar = m_contentRect;
    return IsVertical() ? MakeRect(bar.left, bar.top + offset, bar.Width(), length)
                        : MakeRect(bar.left + offset, bar.top, length, bar.Height());
}

ZCRGBAColor CVuMeter_X::ZoneColour(double level) const
{
    ZCRGBAColor colour = m_barColours[GetState()];
    for (const Zone& zone : m_zones)
    {
        if (level >= zone.from && !IsDisabled())
            colour = zone.colour;
    }
    return colour;
}
