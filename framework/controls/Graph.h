// A plot of a parameter's graph, over a labelled grid. It takes no input, but its markers do.
#pragma once

#include "framework/controls/Control.h"
#include "framework/controls/MarkerHome.h"

class ZARVO_API ZCGraph : public cControl_X, public ZCMarkerHome
{
public:
    explicit ZCGraph(CStandardGUI_X* gui);
    ZCGraph(const ZCGraph&);
    ZCGraph& operator=(const ZCGraph&);
    ~ZCGraph() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void Move(int dx, int dy) override;
    bool IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData* event) const override;
    bool DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData* event) const override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void FollowSelf() override;
    bool IsTextCut() const override;

    // Draws the markers.
    virtual void DrawDependents(CGraphicManagerAbs& graphics);
    // Draws what lies behind the curve: the plate, the grid and its labels.
    virtual void EraseBG(CGraphicManagerAbs& graphics);

    void RequestGraphicRefresh() override;

protected:
    // Places the plot, the labels and the markers, for the present rectangle and axes.
    void LayOutPlot();

private:
    struct AxisAttributes
    {
        const char* major;
        const char* minor;
        const char* units;
        bool withSign;
    };

    // A minor line has no label.
    struct GridLine
    {
        double state;
        std::string label;
    };

    static std::vector<GridLine> ReadGridLines(const AttributeReader& attributes, const sCONTROL_PARAM& param,
                                               const AxisAttributes& names);
    ZURect<short> ColumnAt(double state) const;
    ZURect<short> RowAt(double state) const;
    // Null without graph data, or when that lacks its image.
    std::unique_ptr<ZCGraphData> PrepareDrawing(CGraphicManagerAbs& graphics) const;
    void DrawCurve(CGraphicManagerAbs& graphics) const;

    ZURect<short> m_reservedRects[2];
    ZCRGBAColor m_shownColour;
    CZVImage m_reservedImage;

    std::vector<ZCPoint<short>> m_shownPoints;
    std::vector<GridLine> m_columns;
    std::vector<GridLine> m_rows;
    std::vector<ZCStaticText> m_labels;
    double m_baseline = 0;
    double m_shadeOpacity = 0;
    StateColours m_gridColours;
    StateColours m_minorGridColours;
    StateColours m_baselineColours;
    ZCRGBAColor m_disabledCurve;
};
