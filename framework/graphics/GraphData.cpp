/*
 * Places a graph's states on the canvas and holds what its drawings share: points, axes, zoom and
 * the graphic manager. SetPoints and SetView store their input and mark the object for redrawing;
 * Draw then runs DrawSelf, whose overrides get positions from ToCanvas or GetCanvasPoints and pass
 * lines to DrawLine. Positions are worked out afresh from the current rectangle and axes, so there
 * are no stored pixels to update when either changes.
 */
#include "framework/graphics/GraphData.h"

#include "framework/core/Errors.h"
#include "framework/graphics/GraphicManager.h"
#include "framework/xml/XMLElement.h"

#include <cmath>
#include <cstring>

namespace
{

// Far beyond any plot, and still safe to calculate with.
float ToFinitePosition(double position)
{
    constexpr double kFar = 30000;
    // An axis of no length gives a NaN or an infinity. Clamping would let the NaN through, so it
    // is tested first.
    return std::isnan(position) ? 0.0f : static_cast<float>(std::clamp(position, -kFar, kFar));
}

} // namespace

// The edges of the axes lie on the centres of the plot's outermost pixels.
CanvasPoint GraphAxes::ToCanvas(const ZURect<short>& plot, double x, double y) const
{
    // With a left edge of 10, a width of 101 and the default axes, x = 500 gives 10 + 0.5 + 0.5 *
    // 100 = 60.5. States grow upwards and pixels downwards, so y is subtracted from the bottom.
    return {ToFinitePosition(plot.left + 0.5 + (x - left) / (right - left) * (plot.Width() - 1)),
            ToFinitePosition(plot.bottom - 0.5 - (y - bottom) / (top - bottom) * (plot.Height() - 1))};
}

ZCPoint<double> GraphAxes::ToStates(const ZURect<short>& plot, const ZCPoint<short>& pixel) const
{
    // The divisor is at least 1, so that a plot one pixel wide or high does not divide by zero.
    return {left + (right - left) * (pixel.x - plot.left) / std::max(plot.Width() - 1, 1),
            bottom + (top - bottom) * (plot.bottom - 1 - pixel.y) / std::max(plot.Height() - 1, 1)};
}

ZCLinePattern::ZCLinePattern() = default;
ZCLinePattern::ZCLinePattern(const ZCLinePattern&) = default;
ZCLinePattern& ZCLinePattern::operator=(const ZCLinePattern&) = default;
ZCLinePattern::~ZCLinePattern() = default;

ZCGraphData::ZCGraphData() = default;
ZCGraphData::ZCGraphData(const ZCGraphData&) = default;
ZCGraphData& ZCGraphData::operator=(const ZCGraphData&) = default;
ZCGraphData::~ZCGraphData() = default;

long ZCGraphData::FinishCreate(CGraphicManagerAbs* graphics)
{
    m_graphics = graphics;
    return graphics ? kNoErr : kErrBadArgument;
}

ZCGraphData* ZCGraphData::Clone() const
{
    return new ZCGraphData(*this);
}

void ZCGraphData::DrawSelf() {}

void ZCGraphData::ReadFromXML(const zvXML::CXMLElement* element)
{
    if (!element)
        return;
    element->GetAttrib("Type", m_type);
    element->GetAttrib("Name", m_name);
}

zvXML::CXMLElement* ZCGraphData::WriteToXML(zvXML::CXMLElement* element) const
{
    if (!element)
        return nullptr;
    element->SetAttrib("Type", m_type);
    element->SetAttrib("Name", m_name);
    return element;
}

void ZCGraphData::Draw()
{
    if (!IsHidden())
        DrawSelf();
}

void ZCGraphData::SetPoints(std::span<const ZCPoint<short>> points)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(points.data());
    m_points.assign(bytes, bytes + points.size_bytes());
    SetRefresh();
}

void ZCGraphData::SetView(const GraphAxes& axes, double zoom)
{
    m_axes = axes;
    m_zoom = zoom;
    SetRefresh();
}

std::vector<CanvasPoint> ZCGraphData::GetCanvasPoints() const
{
    std::vector<CanvasPoint> points;
    short point[2];
    for (size_t offset = 0; offset < m_points.size(); offset += sizeof point)
    {
        // The bytes are read back as pairs of shorts, x first, so ZCPoint<short> must consist of
        // just those two.
        std::memcpy(point, &m_points[offset], sizeof point);
        points.push_back(ToCanvas(point[0], point[1]));
    }
    return points;
}

void ZCGraphData::DrawLine(std::span<const CanvasPoint> points, float thickness, ZCRGBAColor colour) const
{
    if (m_graphics)
        m_graphics->GetCanvas().DrawPolyline(points, static_cast<float>(thickness * m_zoom), colour);
}
