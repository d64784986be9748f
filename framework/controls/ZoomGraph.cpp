#include "framework/controls/ZoomGraph.h"

ZCZoomVerticesGraph::ZCZoomVerticesGraph(CStandardGUI_X* gui) : ZCGraph(gui) {}

ZCZoomVerticesGraph::ZCZoomVerticesGraph(const ZCZoomVerticesGraph&) = default;
ZCZoomVerticesGraph& ZCZoomVerticesGraph::operator=(const ZCZoomVerticesGraph&) = default;
ZCZoomVerticesGraph::~ZCZoomVerticesGraph() = default;

long ZCZoomVerticesGraph::FinishCreateSelf()
{
    m_zoom.whole = m_axes;
    return ZCGraph::FinishCreateSelf();
}

zvXML::CXMLElement* ZCZoomVerticesGraph::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const
{
    return ZCGraph::WriteToXMLSelf(element, algorithm);
}

void ZCZoomVerticesGraph::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm)
{
    ZCGraph::ReadFromXMLSelf(element, algorithm);
    m_flags |= kTakesInput | kNoTabStop;
}

bool ZCZoomVerticesGraph::IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData* event) const
{
    return !IsDisabled() && ZCGraph::IsPointInsideSelf(point, event);
}

void ZCZoomVerticesGraph::SetDisabled()
{
    m_band = {};
    ZCGraph::SetDisabled();
}

void ZCZoomVerticesGraph::ClearDisabled()
{
    ZCGraph::ClearDisabled();
    PlaceMarkers();
}

void ZCZoomVerticesGraph::DrawSelf(CGraphicManagerAbs& graphics)
{
    ZCGraph::DrawSelf(graphics);
    graphics.GetCanvas().FrameRoundRect(m_band, 0, 1, GetTheme().focus);
}

void ZCZoomVerticesGraph::UpdatePointerSelf(unsigned long)
{
    RequestGraphicRefresh();
}

BUFFER_HEADER* ZCZoomVerticesGraph::MouseDownSelf(ZCEventData* event, ZURect<double>*, bool& handled)
{
    m_anchor = {static_cast<double>(event->GetPosition().x), static_cast<double>(event->GetPosition().y)};
    handled = true;
    return nullptr;
}

BUFFER_HEADER* ZCZoomVerticesGraph::MouseDragSelf(ZCEventData* event, double, double, ZURect<double>*)
{
    const ZURect<short> plot = GetBoundsRect();
    const int from = static_cast<int>(m_anchor.x);
    const int to = event->GetPosition().x;
    m_band = Intersection(plot, RectFromEdges(std::min(from, to), plot.top, std::max(from, to), plot.bottom));
    RequestGraphicRefresh();
    return nullptr;
}

BUFFER_HEADER* ZCZoomVerticesGraph::MouseUpSelf(ZCEventData*)
{
    constexpr int kNarrowestBand = 4;
    const ZURect<short> band = std::exchange(m_band, {});
    const GraphAxes shown = std::exchange(m_axes, m_zoom.whole);
    if (band.Width() >= kNarrowestBand)
    {
        m_axes.left = shown.ToStates(GetBoundsRect(), band.TopLeft()).x;
        m_axes.right = shown.ToStates(GetBoundsRect(), {band.right, band.top}).x;
    }
    LayOutPlot();
    RequestGraphicRefresh();
    return nullptr;
}

void ZCZoomVerticesGraph::DrawDependents(CGraphicManagerAbs& graphics)
{
    const ScopedClip clip(graphics.GetCanvas(), GetBoundsRect());
    ZCGraph::DrawDependents(graphics);
}

void ZCZoomVerticesGraph::RequestGraphicRefresh()
{
    SetRefresh();
}

void ZCZoomVerticesGraph::UpdateMarkersRelease(CMarker_X* marker, bool inside)
{
    ZCMarkerHome::UpdateMarkersRelease(marker, inside);
    RequestGraphicRefresh();
}

void ZCZoomVerticesGraph::UpdateMarkersFocus(CMarker_X* marker, bool focused)
{
    ZCMarkerHome::UpdateMarkersFocus(marker, focused);
    RequestGraphicRefresh();
}

void ZCZoomVerticesGraph::UpdateMarkersPosition(CMarker_X* marker, ZCPoint<short> pixel)
{
    ZCMarkerHome::UpdateMarkersPosition(marker, pixel);
    RequestGraphicRefresh();
}

void ZCZoomVerticesGraph::UpdateMarkersKey(CMarker_X* marker, ZEKeyCode key, bool& handled)
{
    ZCMarkerHome::UpdateMarkersKey(marker, key, handled);
    RequestGraphicRefresh();
}

void ZCZoomVerticesGraph::UpdateMarkersIndex()
{
    ZCMarkerHome::UpdateMarkersIndex();
    RequestGraphicRefresh();
}

void ZCZoomVerticesGraph::SetMasterMarker(long index)
{
    ZCMarkerHome::SetMasterMarker(index);
    RequestGraphicRefresh();
}

long ZCZoomVerticesGraph::GetMasterMarker()
{
    return ZCMarkerHome::GetMasterMarker();
}

ZCZoomVerticesGraph::ZoomRecord::ZoomRecord() = default;
ZCZoomVerticesGraph::ZoomRecord::ZoomRecord(const ZoomRecord&) = default;
ZCZoomVerticesGraph::ZoomRecord& ZCZoomVerticesGraph::ZoomRecord::operator=(const ZoomRecord&) = default;
