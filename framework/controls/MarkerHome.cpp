#include "framework/controls/MarkerHome.h"

#include "framework/controls/Marker.h"

ZCMarkerHome::ZCMarkerHome() = default;
ZCMarkerHome::ZCMarkerHome(const ZCMarkerHome&) = default;
ZCMarkerHome& ZCMarkerHome::operator=(const ZCMarkerHome&) = default;
ZCMarkerHome::~ZCMarkerHome() = default;

void ZCMarkerHome::UpdateMarkersRelease(CMarker_X* marker, bool)
{
    marker->UpdateControlRect();
}

void ZCMarkerHome::RequestGraphicRefresh() {}

void ZCMarkerHome::UpdateMarkersFocus(CMarker_X* marker, bool focused)
{
    const auto index = static_cast<long>(marker->GetIndex());
    if (focused || index == m_masterMarker)
        SetMasterMarker(focused ? index : kNoMarker);
    marker->SetRefresh();
}

void ZCMarkerHome::UpdateMarkersPosition(CMarker_X* marker, double x, double y)
{
    marker->ChangeStates(x, y);
}

void ZCMarkerHome::UpdateMarkersPosition(CMarker_X* marker, ZCPoint<short> pixel)
{
    const ZCPoint<double> states = m_axes.ToStates(m_bounds, pixel);
    UpdateMarkersPosition(marker, states.x, states.y);
}

void ZCMarkerHome::UpdateMarkersKey(CMarker_X* marker, ZEKeyCode key, bool& handled)
{
    const int dx = (key == ZEKeyCode::Right) - (key == ZEKeyCode::Left);
    const int dy = (key == ZEKeyCode::Up) - (key == ZEKeyCode::Down);
    handled = dx != 0 || dy != 0;
    if (handled)
        marker->Nudge(dx, dy);
}

void ZCMarkerHome::UpdateMarkersIndex()
{
    unsigned long index = 0;
    for (CMarker_X* marker : m_markers)
        marker->SetIndex(index++);
}

void ZCMarkerHome::SetMasterMarker(long index)
{
    m_masterMarker = index >= 0 && static_cast<size_t>(index) < m_markers.size() ? index : kNoMarker;
}

long ZCMarkerHome::GetMasterMarker()
{
    return m_masterMarker;
}

void ZCMarkerHome::AddMarker(CMarker_X* marker)
{
    m_markers.push_back(marker);
    marker->SetMarkerHome(this);
    UpdateMarkersIndex();
}

void ZCMarkerHome::PlaceMarkers()
{
    for (CMarker_X* marker : m_markers)
        marker->UpdateControlRect();
}
