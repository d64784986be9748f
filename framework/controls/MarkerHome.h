// The plot that markers lie in, and to which they report what happens to them.
#pragma once

#include "framework/controls/EventData.h"
#include "framework/graphics/GraphData.h"

#include <vector>

class CMarker_X;

// It does not own its markers.
class ZARVO_API ZCMarkerHome
{
public:
    static constexpr long kNoMarker = -1;

    ZCMarkerHome();
    ZCMarkerHome(const ZCMarkerHome&);
    ZCMarkerHome& operator=(const ZCMarkerHome&);
    virtual ~ZCMarkerHome();

    virtual void UpdateMarkersRelease(CMarker_X* marker, bool inside);
    virtual void RequestGraphicRefresh();
    // The marker with the focus is the master.
    virtual void UpdateMarkersFocus(CMarker_X* marker, bool focused);
    // Moves a marker to two states, or to a pixel.
    virtual void UpdateMarkersPosition(CMarker_X* marker, double x, double y);
    virtual void UpdateMarkersPosition(CMarker_X* marker, ZCPoint<short> pixel);
    virtual void UpdateMarkersKey(CMarker_X* marker, ZEKeyCode key, bool& handled);
    // Numbers the markers in the order in which they were added.
    virtual void UpdateMarkersIndex();
    virtual void SetMasterMarker(long index);
    virtual long GetMasterMarker();

    ZARVO_API ZURect<short> GetBoundsRect() const { return m_bounds; }
    ZARVO_API void SetBoundsRect(ZURect<short> bounds) { m_bounds = bounds; }
    const GraphAxes& GetAxes() const { return m_axes; }
    void AddMarker(CMarker_X* marker);

protected:
    void PlaceMarkers();

private:
    long m_masterMarker = kNoMarker;
    uint8_t m_reservedHomeByte = 0;
    uint32_t m_reservedHomeWord = 0;
    ZURect<short> m_bounds;
    std::vector<CMarker_X*> m_markers;

protected:
    GraphAxes m_axes;
};
