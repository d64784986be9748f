#include "framework/controls/Slider.h"

#include <cmath>

CSlider_X::CSlider_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kSteppable) {}

CSlider_X::CSlider_X(const CSlider_X&) = default;
CSlider_X& CSlider_X::operator=(const CSlider_X&) = default;
CSlider_X::~CSlider_X() = default;

long CSlider_X::FinishCreateSelf()
{
    LayOutTrack();
    return GetLeadParam() ? kNoErr : kErrBadDescription;
}

zvXML::CXMLElement* CSlider_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CSlider_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    constexpr double kDefaultTrackWidth = 4;
    constexpr double kDefaultHandleSize = 12;
    constexpr double kDefaultTrackOpacity = 0.25;

    const AttributeReader attributes(*element, GetTheme());
    m_trackWidth = attributes.Length("TrackWidth", kDefaultTrackWidth);
    m_trackColours = attributes.Colours("Track", WithOpacity(kWhite, kDefaultTrackOpacity));
    m_barColours = attributes.Colours("Bar");
    m_handleColours = attributes.Colours("HandleColour", kWhite);
    m_handle = attributes.Image("Handle", "HandleFrames", GetGraphics());

    const short disc = attributes.Length("HandleSize", kDefaultHandleSize);
    const ZURect<short> frame = m_handle.GetBoundRect();
    m_handleSize = m_handle.IsValid() ? ZCPoint<short>{frame.Width(), frame.Height()} : ZCPoint<short>{disc, disc};
    if (!attributes.Has("Radius"))
        m_radius = static_cast<short>(std::min(m_handleSize.x, m_handleSize.y) / 2);

    if (const sCONTROL_PARAM* param = GetLeadParam(); param && attributes.Has("Origin"))
        m_origin = param->NormalizeState(param->RealWorldToState(attributes.Number("Origin", 0)));
}

void CSlider_X::Move(int dx, int dy)
{
    cControl_X::Move(dx, dy);
    LayOutTrack();
}

bool CSlider_X::DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData*) const
{
    return Intersects(m_thumb, rect);
}

ZURect<short>* CSlider_X::GetSelectionBitmapRect()
{
    return &m_thumb;
}

void CSlider_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);

    Canvas& canvas = graphics.GetCanvas();
    const ControlState state = GetState();
    const float trackRadius = static_cast<float>(m_trackWidth) / 2;
    canvas.FillRoundRect(m_track, trackRadius, m_trackColours[state]);
    canvas.FillRoundRect(BarRect(), trackRadius, m_barColours[state]);

    if (m_handle.IsValid())
        DrawStateFrame(graphics, m_handle, m_thumb.TopLeft(), state);
    else
        canvas.FillRoundRect(m_thumb, m_handleSize.x, m_handleColours[state]);
}

void CSlider_X::UpdatePointerSelf(unsigned long)
{
    SetThumbRect(std::lround(GetPosition() * m_travel));
}

BUFFER_HEADER* CSlider_X::MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled)
{
    handled = true;
    if (travel)
        travel->SetTopLeftWidthHeight(0, 0, m_vertical ? 0 : m_travel, m_vertical ? m_travel : 0);

    const ZCPoint<short> pointer = event->GetPosition();
    const bool onHandle = m_vertical ? pointer.y >= m_thumb.top && pointer.y < m_thumb.bottom
                                     : pointer.x >= m_thumb.left && pointer.x < m_thumb.right;
    if (onHandle || m_travel == 0)
        return nullptr;

    const ZCPoint<short> start = CentreOf(ThumbAt(0));
    m_dragPosition = static_cast<double>(m_vertical ? start.y - pointer.y : pointer.x - start.x) / m_travel;
    return ChangePosition(m_dragPosition);
}

BUFFER_HEADER* CSlider_X::MouseUpSelf(ZCEventData*)
{
    return nullptr;
}

void CSlider_X::SetThumbRect(long offset)
{
    m_thumb = ThumbAt(std::clamp<long>(offset, 0, m_travel));
}

ZURect<short> CSlider_X::GetThumbRect() const
{
    return ThumbAt(std::lround(GetPosition() * m_travel));
}

void CSlider_X::LayOutTrack()
{
    m_vertical = m_rect.Height() > m_rect.Width();
    m_travel = std::max(m_vertical ? m_rect.Height() - m_handleSize.y : m_rect.Width() - m_handleSize.x, 0);

    // The track's round ends have their centres where the handle has its own at the ends.
    const ZURect<short> first = ThumbAt(m_vertical ? m_travel : 0);
    m_track =
        MakeRect(first.left + (m_handleSize.x - m_trackWidth) / 2, first.top + (m_handleSize.y - m_trackWidth) / 2,
                 m_trackWidth + (m_vertical ? 0 : m_travel), m_trackWidth + (m_vertical ? m_travel : 0));
    m_thumb = GetThumbRect();
}

ZURect<short> CSlider_X::ThumbAt(long offset) const
{
    const int x = m_vertical ? (m_rect.Width() - m_handleSize.x) / 2 : offset;
    const int y = m_vertical ? m_travel - offset : (m_rect.Height() - m_handleSize.y) / 2;
    return MakeRect(m_rect.left + x, m_rect.top + y, m_handleSize.x, m_handleSize.y);
}

ZURect<short> CSlider_X::BarRect() const
{
    const int origin = std::lround(m_origin * m_travel);
    const int value = std::lround(GetPosition() * m_travel);
    const int before = std::min(origin, value);
    const int after = m_travel - std::max(origin, value);
    return Inset(m_track, m_vertical ? RectFromEdges(0, after, 0, before) : RectFromEdges(before, 0, after, 0));
}
