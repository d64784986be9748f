/*
 * Plots a parameter's graph over a grid, with markers on top. Reading the description turns axes
 * and grid lines into parameter states, which ColumnAt and RowAt convert to pixels for the present
 * plot rectangle. FollowSelf keeps a copy of the points and the colour and requests a repaint when
 * either changes. DrawSelf then paints the plate, grid and labels, the curve from that copy, and
 * the markers, in this order.
 */
#include "framework/controls/Graph.h"

#include "framework/core/Numbers.h"
#include "framework/graphics/GraphDrawings.h"
#include "framework/graphics/TextRasteriser.h"

namespace
{

// At 100 per cent.
constexpr double kLabelGap = 4;
// A curve along the edge of the plot keeps most of its thickness.
constexpr int kCurveOverhang = 1;

// The size decides about the "k", whatever the sign: 2000 gives "2k", or "+2k" with a sign, and
// -2000 gives "-2k". Zero gets no plus.
std::string FormatAxisValue(double value, bool withSign)
{
    constexpr double kKilo = 1000;
    const std::string sign = withSign && value > 0 ? "+" : "";
    return sign + (std::abs(value) >= kKilo ? FormatNumber(value / kKilo) + 'k' : FormatNumber(value));
}

// The start of a stretch that is centred on a position, as far as the limits allow.
int CentredWithin(int centre, int size, int low, int high)
{
    // The low limit is applied last and wins when the stretch does not fit. Within 0 to 100, size
    // 20 centred on 95 starts at 80, and centred on 5 it starts at 0.
    return std::max(std::min(centre - size / 2, high - size), low);
}

} // namespace

ZCGraph::ZCGraph(CStandardGUI_X* gui) : cControl_X(gui) {}

ZCGraph::ZCGraph(const ZCGraph&) = default;
ZCGraph& ZCGraph::operator=(const ZCGraph&) = default;
ZCGraph::~ZCGraph() = default;

long ZCGraph::FinishCreateSelf()
{
    if (!GetLeadParam() || !GetLeadParam()->graphData)
        return kErrBadDescription;
    // The drawing is made and thrown away, so that one that cannot be finished fails the creation
    // instead of leaving the plot without a curve.
    if (!PrepareDrawing(GetGraphics()))
        return kErrNoResource;
    LayOutPlot();
    return kNoErr;
}

zvXML::CXMLElement* ZCGraph::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void ZCGraph::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm)
{
    const AttributeReader attributes(*element, GetTheme());
    const sCONTROL_PARAM* across = GetLeadParam();
    if (!across)
        attributes.Refuse("Parameter");
    const sCONTROL_PARAM& up = *algorithm->GetParam(FindParam(attributes, "ValueParameter", *algorithm));

    // The lead parameter runs across and the value parameter upwards, each over its full scale
    // unless "Range" narrows the vertical one.
    m_axes = {across->scaleInfo.minState, across->scaleInfo.maxState, up.scaleInfo.minState, up.scaleInfo.maxState};
    if (attributes.Has("Range"))
    {
        const std::vector<double> range = attributes.Numbers("Range", 2);
        m_axes.bottom = up.RealWorldToState(range[0]);
        m_axes.top = up.RealWorldToState(range[1]);
    }

    m_columns = ReadGridLines(attributes, *across, {"GridX", "MinorX", "UnitsX", false});
    m_rows = ReadGridLines(attributes, up, {"GridY", "MinorY", "UnitsY", true});
    // The state that stands for a real value of 0, from which the curve is shaded.
    m_baseline = up.RealWorldToState(0);
    m_gridColours = attributes.Colours("Grid");
    m_minorGridColours = attributes.Colours("MinorGrid");
    m_baselineColours = attributes.Colours("Baseline");
    m_shadeOpacity = attributes.Number("Shade", 0);
    m_disabledCurve = attributes.Colour("DisabledCurve", m_look.text[ControlState::Disabled]);
}

void ZCGraph::Move(int dx, int dy)
{
    // The base class has to move first, as the layout starts from the control's rectangles.
    cControl_X::Move(dx, dy);
    LayOutPlot();
}

bool ZCGraph::IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData*) const
{
    // Only the plot counts, not the margins that hold the labels.
    return Contains(GetBoundsRect(), point);
}

bool ZCGraph::DoYouIntersectSelf(const ZURect<short>&, ZCEventData*) const
{
    return false;
}

void ZCGraph::DrawSelf(CGraphicManagerAbs& graphics)
{
    EraseBG(graphics);
    DrawCurve(graphics);
    DrawDependents(graphics);
}

void ZCGraph::FollowSelf()
{
    const sCONTROL_PARAM* param = GetLeadParam();
    if (!param || !param->graphData)
        return;

    const auto points = param->GetGraphPoints(GetLeadRegistration()->GetAlg()->GetActiveSetup());
    const auto* strip = dynamic_cast<const ZCDrawGraph_LineStrip*>(param->graphData.get());
    // Graph data without a line colour keeps the shown one, so that only its points can cause a
    // repaint.
    const ZCRGBAColor colour = strip ? strip->GetLineColor() : m_shownColour;
    if (std::ranges::equal(points, m_shownPoints) && colour == m_shownColour)
        return;

    // DrawCurve paints this copy, so the next comparison is with what the plot was last asked to
    // show.
    m_shownPoints.assign(points.begin(), points.end());
    m_shownColour = colour;
    RequestGraphicRefresh();
}

bool ZCGraph::IsTextCut() const
{
    return std::ranges::any_of(m_labels, [](const ZCStaticText& label) { return label.IsCut(); });
}

void ZCGraph::RequestGraphicRefresh()
{
    // As wide as the clip in DrawCurve; a smaller area would leave remnants of the old curve along
    // the edge.
    SetRefresh(Inflate(GetBoundsRect(), kCurveOverhang));
}

void ZCGraph::DrawDependents(CGraphicManagerAbs& graphics)
{
    for (cControl_X* dependent : m_dependents)
    {
        if (dependent)
            dependent->Draw(graphics);
    }
}

void ZCGraph::EraseBG(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);

    Canvas& canvas = graphics.GetCanvas();
    const ControlState state = GetState();
    const auto colourOf = [&](const GridLine& line) {
        // An empty label is what marks a minor line.
        return line.label.empty() ? m_minorGridColours[state] : m_gridColours[state];
    };
    for (const GridLine& column : m_columns)
        canvas.FillRect(ColumnAt(column.state), colourOf(column));
    for (const GridLine& row : m_rows)
        canvas.FillRect(RowAt(row.state), colourOf(row));
    // Painted after the rows, to cover a grid line at the same height.
    canvas.FillRect(RowAt(m_baseline), m_baselineColours[state]);

    for (ZCStaticText& label : m_labels)
    {
        label.SetTextColor(m_look.text[state]);
        label.DrawText(graphics);
    }
}

// The parameter's drawing outlives this GUI, so only a clone gets to know the graphic manager.
std::unique_ptr<ZCGraphData> ZCGraph::PrepareDrawing(CGraphicManagerAbs& graphics) const
{
    if (!GetLeadParam() || !GetLeadParam()->graphData)
        return nullptr;
    std::unique_ptr<ZCGraphData> drawing(GetLeadParam()->graphData->Clone());
    return drawing->FinishCreate(&graphics) == kNoErr ? std::move(drawing) : nullptr;
}

void ZCGraph::DrawCurve(CGraphicManagerAbs& graphics) const
{
    const std::unique_ptr<ZCGraphData> drawing = PrepareDrawing(graphics);
    if (!drawing)
        return;
    drawing->SetDrawableRect(GetBoundsRect());
    drawing->SetView(m_axes, GetTheme().Zoom());
    drawing->SetPoints(m_shownPoints);
    if (auto* strip = dynamic_cast<ZCDrawGraph_LineStrip*>(drawing.get()))
    {
        strip->SetShade(m_shadeOpacity, m_baseline);
        // Changes the clone only, so FollowSelf still compares the parameter's own colour.
        if (IsDisabled())
            strip->SetLineColor(m_disabledCurve);
    }

    // Has to stay in scope until the curve is drawn.
    const ScopedClip clip(graphics.GetCanvas(), Inflate(GetBoundsRect(), kCurveOverhang));
    drawing->Draw();
}

void ZCGraph::LayOutPlot()
{
    const ZURect<short> plot = m_contentRect;
    // Comes before the markers and labels are placed, because ColumnAt and RowAt read these
    // bounds.
    SetBoundsRect(plot);
    PlaceMarkers();

    m_labels.clear();
    const int gap = GetTheme().Scale(kLabelGap);
    const auto sizeOf = [this](const GridLine& line) {
        return GetGraphics().MeasureText(m_font, ToDisplayText(line.label));
    };
    const auto addLabel = [this](const GridLine& line, const ZURect<short>& rect, ETextJustification justification) {
        m_labels.push_back(MakeText(line.label, Intersection(rect, m_rect), justification));
    };

    for (const GridLine& column : m_columns)
    {
        // Minor lines, and lines outside the plot, get no label.
        if (column.label.empty() || ColumnAt(column.state).IsEmpty())
            continue;
        const ZCPoint<short> size = sizeOf(column);
        const int left = CentredWithin(ColumnAt(column.state).left, size.x, m_rect.left, m_rect.right);
        // The label starts one gap below the plot if there is room. With the plot ending at 100, a
        // gap of 4 and a height of 10, the centre is 109 and the top 104; a control ending at 112
        // pulls it up to 102.
        const int top = CentredWithin(plot.bottom + gap + size.y / 2, size.y, plot.bottom, m_rect.bottom);
        addLabel(column, MakeRect(left, top, size.x, size.y), ETextJustification::Centre);
    }
    for (const GridLine& row : m_rows)
    {
        if (row.label.empty() || RowAt(row.state).IsEmpty())
            continue;
        const ZCPoint<short> size = sizeOf(row);
        const int top = CentredWithin(RowAt(row.state).top, size.y, m_rect.top, m_rect.bottom);
        addLabel(row, RectFromEdges(m_rect.left, top, plot.left - gap, top + size.y), ETextJustification::Right);
    }
}

std::vector<ZCGraph::GridLine> ZCGraph::ReadGridLines(const AttributeReader& attributes, const sCONTROL_PARAM& param,
                                                      const AxisAttributes& names)
{
    std::vector<GridLine> lines;
    for (const double value : attributes.Numbers(names.major))
        lines.push_back({param.RealWorldToState(value), FormatAxisValue(value, names.withSign)});

    // "10k" and "Hz" make "10 kHz".
    if (!lines.empty() && attributes.Has(names.units))
    {
        std::string& label = lines.back().label;
        // The space goes before a final "k" and otherwise at the end, so "500" and "Hz" make "500
        // Hz".
        label.insert(label.size() - (label.ends_with('k') ? 1 : 0), " ");
        label += attributes.Text(names.units);
    }

    // Added after the units, which go to the last line in the list and so have to find a major one
    // there.
    for (const double value : attributes.Numbers(names.minor))
        lines.push_back({param.RealWorldToState(value), {}});
    return lines;
}

ZURect<short> ZCGraph::ColumnAt(double state) const
{
    const ZURect<short> plot = GetBoundsRect();
    // One pixel wide, and empty when the state lies outside the plot, which LayOutPlot checks for.
    return Intersection(plot,
                        MakeRect(static_cast<int>(m_axes.ToCanvas(plot, state, 0).x), plot.top, 1, plot.Height()));
}

ZURect<short> ZCGraph::RowAt(double state) const
{
    const ZURect<short> plot = GetBoundsRect();
    return Intersection(plot,
                        MakeRect(plot.left, static_cast<int>(m_axes.ToCanvas(plot, 0, state).y), plot.Width(), 1));
}
