// A graph that zooms in on the stretch that the pointer is dragged across, and out again on a click.
#pragma once

#include "framework/controls/Graph.h"

class ZARVO_API ZCZoomVerticesGraph : public ZCGraph
{
public:
    explicit ZCZoomVerticesGraph(CStandardGUI_X* gui);
    ZCZoomVerticesGraph(const ZCZoomVerticesGraph&);
    ZCZoomVerticesGraph& operator=(const ZCZoomVerticesGraph&);
    ~ZCZoomVerticesGraph() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    bool IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData* event) const override;
    void SetDisabled() override;
    void ClearDisabled() override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long registration) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;

    // Keeps the markers within the plot.
    void DrawDependents(CGraphicManagerAbs& graphics) override;

    void UpdateMarkersRelease(CMarker_X* marker, bool inside) override;
    void RequestGraphicRefresh() override;
    void UpdateMarkersFocus(CMarker_X* marker, bool focused) override;
    using ZCMarkerHome::UpdateMarkersPosition;
    void UpdateMarkersPosition(CMarker_X* marker, ZCPoint<short> pixel) override;
    void UpdateMarkersKey(CMarker_X* marker, ZEKeyCode key, bool& handled) override;
    void UpdateMarkersIndex() override;
    void SetMasterMarker(long index) override;
    long GetMasterMarker() override;

private:
    struct ZARVO_API ZoomRecord
    {
        ZoomRecord();
        ZoomRecord(const ZoomRecord&);
        ZoomRecord& operator=(const ZoomRecord&);

        uint32_t reserved[8] = {};
        GraphAxes whole;
    };

    uint32_t m_reservedWord = 0;
    ZURect<short> m_band;
    uint8_t m_reservedBytes[3] = {};
    ZURect<short> m_reservedRect;
    uint32_t m_otherReservedWord = 0;
    ZCPoint<double> m_anchor;
    uint32_t m_reservedWords[7] = {};
    ZoomRecord m_zoom;
};
