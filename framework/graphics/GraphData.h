// The base of what a graph draws.
#pragma once

#include "framework/graphics/Canvas.h"
#include "framework/graphics/Drawable.h"
#include "framework/xml/XMLable.h"

#include <span>
#include <string>
#include <vector>

class CGraphicManagerAbs;

// The states at the edges of a plot.
struct GraphAxes
{
    double left = 0;
    double right = 1000;
    double bottom = 0;
    double top = 1000;

    CanvasPoint ToCanvas(const ZURect<short>& plot, double x, double y) const;
    ZCPoint<double> ToStates(const ZURect<short>& plot, const ZCPoint<short>& pixel) const;
};

class ZARVO_API ZCLinePattern
{
public:
    ZCLinePattern();
    ZCLinePattern(const ZCLinePattern&);
    ZCLinePattern& operator=(const ZCLinePattern&);
    virtual ~ZCLinePattern();

private:
    uint32_t m_reserved[2] = {};
};

// Draws into its drawable rectangle, once FinishCreate has given it a graphic manager.
class ZARVO_API ZCGraphData : public CDrawable, public CXMLable
{
public:
    ZCGraphData();
    ZCGraphData(const ZCGraphData&);
    ZCGraphData& operator=(const ZCGraphData&);
    ~ZCGraphData() override;

    virtual long FinishCreate(CGraphicManagerAbs* graphics);
    // The caller owns the clone.
    virtual ZCGraphData* Clone() const;
    virtual void DrawSelf();

    // The attributes are Type and Name.
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    // Runs DrawSelf unless the object is hidden.
    void Draw();

    // Both coordinates of a point are states.
    void SetPoints(std::span<const ZCPoint<short>> points);
    // The zoom multiplies the thickness of lines.
    void SetView(const GraphAxes& axes, double zoom);

protected:
    CGraphicManagerAbs* GetGraphics() const { return m_graphics; }
    CanvasPoint ToCanvas(double x, double y) const { return m_axes.ToCanvas(m_rect, x, y); }
    std::vector<CanvasPoint> GetCanvasPoints() const;
    // Does nothing without a graphic manager.
    void DrawLine(std::span<const CanvasPoint> points, float thickness, ZCRGBAColor colour) const;

private:
    std::string m_type;
    std::string m_name;
    std::vector<uint8_t> m_points;
    CGraphicManagerAbs* m_graphics = nullptr;

    GraphAxes m_axes;
    double m_zoom = 1;
};
