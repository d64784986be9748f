/*
 * Makes, loads, saves and paints the kinds of drawing that a graph is built from. A factory from
 * StandardDrawClasses makes an object, ReadFromXML fills it from its element, FinishCreate
 * supplies the graphic manager, and DrawSelf turns the stored states into canvas positions and
 * paints them. Reading has to come before FinishCreate for the clipped texture, which loads its
 * image there. The line strip and the surround scope take their points from SetPoints, while the
 * polygon, text, pipe and line series keep their own lists, read from child elements.
 */
#include "framework/graphics/GraphDrawings.h"

#include "framework/core/Errors.h"
#include "framework/graphics/GraphicManager.h"
#include "framework/graphics/TextRasteriser.h"
#include "framework/xml/XMLElement.h"

using zvXML::CXMLElement;

namespace
{

// Pairs each attribute with the member it fills. ReadColour and WriteColour both go through this
// table, so the names they use cannot drift apart.
constexpr std::pair<const char*, uint8_t ZCRGBAColor::*> kChannels[] = {{"Red", &ZCRGBAColor::red},
                                                                        {"Green", &ZCRGBAColor::green},
                                                                        {"Blue", &ZCRGBAColor::blue},
                                                                        {"Alpha", &ZCRGBAColor::alpha}};

// The limit for a Thickness attribute, applied before the zoom; at a zoom of 2 a line can still be
// drawn 64 wide.
constexpr double kMaxThickness = 32;

// Gives every class a factory of the same plain function type, as the map in StandardDrawClasses
// needs. Drawing must have a default constructor.
template <typename Drawing>
ZCGraphData* Create()
{
    return new Drawing;
}

// The value passed in doubles as the result for a missing attribute, which relies on GetAttrib
// leaving it alone in that case. A long has 32 bits on Windows, so the return loses nothing.
int32_t WholeAttribute(const CXMLElement& element, const char* name, long value = 0)
{
    element.GetAttrib(name, value);
    return value;
}

// Leaves the target as it was unless GetAttrib succeeds, so the member's initial value serves as
// the default. With a maximum of 32, an attribute of 50 becomes 32 and one of -1 becomes 0.
void ReadFloat(const CXMLElement& element, const char* name, double maximum, float& target)
{
    if (double value = 0; element.GetAttrib(name, value))
        target = static_cast<float>(std::clamp(value, 0.0, maximum));
}

void ReadColour(const CXMLElement& element, ZCRGBAColor& colour)
{
    // The current channel is the fallback, so an element may set only some of them. Clamping comes
    // before the narrowing: 300 becomes 255, where a bare cast would give 44.
    for (const auto& [name, channel] : kChannels)
        colour.*channel = static_cast<uint8_t>(std::clamp(WholeAttribute(element, name, colour.*channel), 0, 0xFF));
}

void WriteColour(CXMLElement& element, const ZCRGBAColor& colour)
{
    for (const auto& [name, channel] : kChannels)
        element.SetAttrib(name, colour.*channel);
}

template <typename Item, typename Read>
void ReadChildren(const CXMLElement& element, const char* name, std::vector<Item>& items, Read read)
{
    // Reading a second time replaces the list instead of adding to it, and an element without
    // matching children leaves it empty.
    items.clear();
    for (const auto& child : element.GetChildren())
    {
        if (child->IsNamed(name))
            items.push_back(read(*child));
    }
}

void WriteChild(CXMLElement& element, const char* name, std::initializer_list<std::pair<const char*, int32_t>> values,
                const std::string& text = {})
{
    CXMLElement& child = element.AddChild(name, text.c_str());
    for (const auto& [attribute, value] : values)
        child.SetAttrib(attribute, value);
}

// Drops the fraction, which takes the centre of a pixel to that pixel: 60.5 becomes 60. ToCanvas
// limits positions to 30000 either way, so they fit into a short.
ZCPoint<short> ToPixel(CanvasPoint point)
{
    return MakePoint(static_cast<int>(point.x), static_cast<int>(point.y));
}

std::vector<CanvasPoint> Closed(std::vector<CanvasPoint> points)
{
    // Calling front on an empty vector is undefined, so a figure without points stays empty.
    if (!points.empty())
        points.push_back(points.front());
    return points;
}

// A cubic through the points. Its slope is zero beside a level stretch, so that such a stretch stays level.
std::vector<CanvasPoint> Smoothed(const std::vector<CanvasPoint>& points)
{
    constexpr int kStepsPerSegment = 4;
    // The slope is the rise per segment, not per pixel: the mean of the segments on both sides, or
    // the only one at an end. It reads a neighbour without a check, so it may only be called when
    // there are at least two points, as the loop below ensures.
    const auto slopeAt = [&](size_t i) {
        const float before = i > 0 ? points[i].y - points[i - 1].y : points[i + 1].y - points[i].y;
        const float after = i + 1 < points.size() ? points[i + 1].y - points[i].y : before;
        return before == 0 || after == 0 ? 0 : (before + after) / 2;
    };

    std::vector<CanvasPoint> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const CanvasPoint from = points[i];
        const float rise = points[i + 1].y - from.y;
        for (int step = 0; step < kStepsPerSegment; ++step)
        {
            const float t = static_cast<float>(step) / kStepsPerSegment;
            // The bend is zero at both ends of a segment, so the curve passes through the points
            // themselves. For heights 0, 0 and 8, the second segment has slopes 0 and 8 and a rise
            // of 8; halfway the bend is 0.25 * (0.5 * -8 - 0) = -1, giving 4 - 1 = 3.
            const float bend = t * (1 - t) * ((1 - t) * (slopeAt(i) - rise) - t * (slopeAt(i + 1) - rise));
            curve.push_back({from.x + t * (points[i + 1].x - from.x), from.y + t * rise + bend});
        }
    }
    // Each segment adds its start and three steps but not its end, so the last point is still
    // missing. Three points give 2 * 4 + 1 = 9, and a single point gives itself.
    if (!points.empty())
        curve.push_back(points.back());
    return curve;
}

} // namespace

// Builds a new map on each call, so a caller may add or replace entries in its own copy. A new
// kind of drawing needs an entry here to be found by its Type.
std::map<std::string, ZCGraphData* (*)()> StandardDrawClasses()
{
    return {
        {"DrawColorRect", Create<ZCDrawGraph_ColorRect>},
        {"DrawPolygon", Create<ZCDrawGraph_Polygon>},
        {"DrawLineStrip", Create<ZCDrawGraph_LineStrip>},
        {"DrawText", Create<ZCDrawGraph_Text>},
        {"DrawClippedTexture", Create<ZCDrawGraph_ClippedTexture>},
        {"DrawGradientPipe", Create<ZCDrawGraph_GradientPipe>},
        {"DrawLineSeries", Create<ZCDrawGraph_LineSeries>},
        {"DrawSurroundScope", Create<ZCDrawGraph_SurroundScope>},
    };
}

ZCDrawGraph_ColorRect::ZCDrawGraph_ColorRect() = default;
ZCDrawGraph_ColorRect::ZCDrawGraph_ColorRect(const ZCDrawGraph_ColorRect&) = default;
ZCDrawGraph_ColorRect& ZCDrawGraph_ColorRect::operator=(const ZCDrawGraph_ColorRect&) = default;
ZCDrawGraph_ColorRect::~ZCDrawGraph_ColorRect() = default;

// Each class overrides this to copy its full type; the base version would keep only the
// ZCGraphData part. The copy takes over the pointer to the graphic manager as well, so it can draw
// as soon as the original can.
ZCGraphData* ZCDrawGraph_ColorRect::Clone() const
{
    return new ZCDrawGraph_ColorRect(*this);
}

// Fills the whole drawable rectangle; the axes and the points play no part.
void ZCDrawGraph_ColorRect::DrawSelf()
{
    if (GetGraphics())
        GetGraphics()->GetCanvas().FillRect(m_rect, m_fillColour);
}

void ZCDrawGraph_ColorRect::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    ReadColour(*element, m_fillColour);
}

CXMLElement* ZCDrawGraph_ColorRect::WriteToXML(CXMLElement* element) const
{
    // The base returns null just when the element is null, so this check also guards the
    // dereference below.
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    WriteColour(*element, m_fillColour);
    return element;
}

ZCDrawGraph_Polygon::ZCDrawGraph_Polygon() = default;
ZCDrawGraph_Polygon::ZCDrawGraph_Polygon(const ZCDrawGraph_Polygon&) = default;
ZCDrawGraph_Polygon& ZCDrawGraph_Polygon::operator=(const ZCDrawGraph_Polygon&) = default;
ZCDrawGraph_Polygon::~ZCDrawGraph_Polygon() = default;

ZCGraphData* ZCDrawGraph_Polygon::Clone() const
{
    return new ZCDrawGraph_Polygon(*this);
}

void ZCDrawGraph_Polygon::DrawSelf()
{
    std::vector<CanvasPoint> points;
    for (const sPointDescription& corner : m_corners)
        points.push_back(ToCanvas(corner.x, corner.y));
    // Repeating the first corner at the end draws the side that leads back to it.
    DrawLine(Closed(points), m_thickness, m_outlineColour);
}

void ZCDrawGraph_Polygon::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    ReadColour(*element, m_outlineColour);
    ReadFloat(*element, "Thickness", kMaxThickness, m_thickness);
    ReadChildren(*element, "Point", m_corners, [](const CXMLElement& point) {
        return sPointDescription{WholeAttribute(point, "X"), WholeAttribute(point, "Y")};
    });
}

CXMLElement* ZCDrawGraph_Polygon::WriteToXML(CXMLElement* element) const
{
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    WriteColour(*element, m_outlineColour);
    element->SetAttrib("Thickness", m_thickness);
    for (const sPointDescription& corner : m_corners)
        WriteChild(*element, "Point", {{"X", corner.x}, {"Y", corner.y}});
    return element;
}

ZCDrawGraph_LineStrip::ZCDrawGraph_LineStrip() = default;
ZCDrawGraph_LineStrip::ZCDrawGraph_LineStrip(const ZCDrawGraph_LineStrip&) = default;
ZCDrawGraph_LineStrip& ZCDrawGraph_LineStrip::operator=(const ZCDrawGraph_LineStrip&) = default;
ZCDrawGraph_LineStrip::~ZCDrawGraph_LineStrip() = default;

ZCGraphData* ZCDrawGraph_LineStrip::Clone() const
{
    return new ZCDrawGraph_LineStrip(*this);
}

void ZCDrawGraph_LineStrip::DrawSelf()
{
    // Smoothing works on canvas positions, so its steps follow the plot's current size and axes.
    const std::vector<CanvasPoint> curve = Smoothed(GetCanvasPoints());
    // The shade is painted first so that the line lies on top of it. Only the y of the baseline is
    // used, so the x of 0 has no effect.
    if (GetGraphics() && m_shadeOpacity > 0)
        GetGraphics()->GetCanvas().ShadeCurve(curve, ToCanvas(0, m_baseline).y,
                                              WithOpacity(m_lineColour, m_shadeOpacity));
    DrawLine(curve, m_thickness, m_lineColour);
}

void ZCDrawGraph_LineStrip::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    ReadColour(*element, m_lineColour);
    ReadFloat(*element, "Thickness", kMaxThickness, m_thickness);
}

// The shade is not written, since it comes from SetShade and not from the element.
CXMLElement* ZCDrawGraph_LineStrip::WriteToXML(CXMLElement* element) const
{
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    WriteColour(*element, m_lineColour);
    element->SetAttrib("Thickness", m_thickness);
    return element;
}

void ZCDrawGraph_LineStrip::SetLineColor(ZCRGBAColor colour)
{
    // The exchange stores the new colour and returns the old one, so setting the same colour again
    // causes no redrawing.
    if (std::exchange(m_lineColour, colour) != colour)
        SetRefresh();
}

// DrawSelf reads these values when it next runs. An opacity of 0, the initial value, leaves the
// shade out.
void ZCDrawGraph_LineStrip::SetShade(double opacity, double baseline)
{
    m_shadeOpacity = opacity;
    m_baseline = baseline;
}

ZCDrawGraph_Text::ZCDrawGraph_Text() = default;
ZCDrawGraph_Text::ZCDrawGraph_Text(const ZCDrawGraph_Text&) = default;
ZCDrawGraph_Text& ZCDrawGraph_Text::operator=(const ZCDrawGraph_Text&) = default;
ZCDrawGraph_Text::~ZCDrawGraph_Text() = default;

ZCGraphData* ZCDrawGraph_Text::Clone() const
{
    return new ZCDrawGraph_Text(*this);
}

void ZCDrawGraph_Text::DrawSelf()
{
    CGraphicManagerAbs* graphics = GetGraphics();
    if (!graphics)
        return;

    // One handle serves all entries: RenderText releases the text it held before storing the next.
    void* rendered = nullptr;
    const ZCFontInfo& font = graphics->GetDefaultFont();
    for (const Entry& entry : m_entries)
    {
        const std::wstring text = ToDisplayText(entry.text);
        // The box is the measured size of the text, so the left alignment adds no offset and the
        // text starts at the entry's position.
        graphics->RenderText(rendered, text, font, kWhite, ETextJustification::Left, graphics->MeasureText(font, text));
        graphics->DrawRenderedText(rendered, ToPixel(ToCanvas(entry.x, entry.y)));
    }
    // Releases the text of the last entry, which no further RenderText call would do.
    graphics->UnRegisterText(rendered);
}

void ZCDrawGraph_Text::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    ReadChildren(*element, "Text", m_entries, [](const CXMLElement& text) {
        return Entry{text.GetText(), WholeAttribute(text, "X"), WholeAttribute(text, "Y"), {}};
    });
}

CXMLElement* ZCDrawGraph_Text::WriteToXML(CXMLElement* element) const
{
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    for (const Entry& entry : m_entries)
        WriteChild(*element, "Text", {{"X", entry.x}, {"Y", entry.y}}, entry.text);
    return element;
}

ZCDrawGraph_ClippedTexture::ZCDrawGraph_ClippedTexture() = default;
ZCDrawGraph_ClippedTexture::ZCDrawGraph_ClippedTexture(const ZCDrawGraph_ClippedTexture&) = default;
ZCDrawGraph_ClippedTexture& ZCDrawGraph_ClippedTexture::operator=(const ZCDrawGraph_ClippedTexture&) = default;
ZCDrawGraph_ClippedTexture::~ZCDrawGraph_ClippedTexture() = default;

long ZCDrawGraph_ClippedTexture::FinishCreate(CGraphicManagerAbs* graphics)
{
    // A null manager ends here with an error, before it is dereferenced for the image.
    if (const long error = ZCGraphData::FinishCreate(graphics))
        return error;
    return m_image.Load(*graphics) ? kNoErr : kErrNoResource;
}

ZCGraphData* ZCDrawGraph_ClippedTexture::Clone() const
{
    return new ZCDrawGraph_ClippedTexture(*this);
}

void ZCDrawGraph_ClippedTexture::DrawSelf()
{
    if (!GetGraphics())
        return;
    // The width comes from the image and not from the drawable rectangle: a fraction of 0.25 of an
    // image 200 wide shows 50 pixels.
    const int width = static_cast<int>(m_fraction * static_cast<float>(m_image.GetBoundRect().Width()));
    // The clip needs a name so that it lasts until the image has been drawn; a temporary would end
    // with this line.
    const ScopedClip clip(GetGraphics()->GetCanvas(), MakeRect(m_rect.left, m_rect.top, width, m_rect.Height()));
    m_image.DrawImage(*GetGraphics(), m_rect.TopLeft());
}

void ZCDrawGraph_ClippedTexture::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    // The maximum of 1 keeps the clip from growing wider than the image.
    ReadFloat(*element, "Fraction", 1, m_fraction);
    m_image.ReadFromXML(element);
}

CXMLElement* ZCDrawGraph_ClippedTexture::WriteToXML(CXMLElement* element) const
{
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    element->SetAttrib("Fraction", m_fraction);
    m_image.WriteToXML(element);
    return element;
}

ZCDrawGraph_GradientPipe::ZCDrawGraph_GradientPipe() = default;
ZCDrawGraph_GradientPipe::ZCDrawGraph_GradientPipe(const ZCDrawGraph_GradientPipe&) = default;
ZCDrawGraph_GradientPipe& ZCDrawGraph_GradientPipe::operator=(const ZCDrawGraph_GradientPipe&) = default;
ZCDrawGraph_GradientPipe::~ZCDrawGraph_GradientPipe() = default;

ZCGraphData* ZCDrawGraph_GradientPipe::Clone() const
{
    return new ZCDrawGraph_GradientPipe(*this);
}

void ZCDrawGraph_GradientPipe::DrawSelf()
{
    const int count = static_cast<int>(size());
    for (int i = 0; GetGraphics() && i < count; ++i)
    {
        // The cell supplies the left and right edges; the top and bottom are then replaced by the
        // heights of the two edges at this index.
        ZURect<short> column = CellOf(m_rect, i, count);
        column.top = ToPixel(ToCanvas(0, m_upper[static_cast<size_t>(i)])).y;
        column.bottom = ToPixel(ToCanvas(0, m_lower[static_cast<size_t>(i)])).y;
        // Four columns get opacities of 0.25, 0.5, 0.75 and 1, so even the first is visible. The
        // 1.0 avoids a whole-number division, which would give 0 for all but the last.
        GetGraphics()->GetCanvas().FillRect(column, WithOpacity(m_colour, (i + 1.0) / count));
    }
}

void ZCDrawGraph_GradientPipe::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    const auto readY = [](const CXMLElement& edge) { return WholeAttribute(edge, "Y"); };
    ReadColour(*element, m_colour);
    // The two lists are paired by position: the first Lower belongs to the first Upper, however
    // the elements are interleaved.
    ReadChildren(*element, "Lower", m_lower, readY);
    ReadChildren(*element, "Upper", m_upper, readY);
}

CXMLElement* ZCDrawGraph_GradientPipe::WriteToXML(CXMLElement* element) const
{
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    WriteColour(*element, m_colour);
    for (const int32_t y : m_lower)
        WriteChild(*element, "Lower", {{"Y", y}});
    for (const int32_t y : m_upper)
        WriteChild(*element, "Upper", {{"Y", y}});
    return element;
}

unsigned long ZCDrawGraph_GradientPipe::size() const
{
    // The shorter list decides, so that an index below the size is valid in both. Five lower and
    // three upper edges make three columns.
    return static_cast<unsigned long>(std::min(m_lower.size(), m_upper.size()));
}

ZCDrawGraph_LineSeries::ZCDrawGraph_LineSeries() = default;
ZCDrawGraph_LineSeries::ZCDrawGraph_LineSeries(const ZCDrawGraph_LineSeries&) = default;
ZCDrawGraph_LineSeries& ZCDrawGraph_LineSeries::operator=(const ZCDrawGraph_LineSeries&) = default;
ZCDrawGraph_LineSeries::~ZCDrawGraph_LineSeries() = default;

ZCGraphData* ZCDrawGraph_LineSeries::Clone() const
{
    return new ZCDrawGraph_LineSeries(*this);
}

void ZCDrawGraph_LineSeries::DrawSelf()
{
    for (const sLineDescription& line : m_lines)
    {
        // Both ends share one x, which makes the line vertical, and from and to may come in either
        // order.
        const CanvasPoint ends[] = {ToCanvas(line.x, line.from), ToCanvas(line.x, line.to)};
        DrawLine(ends, 1, kWhite);
    }
}

void ZCDrawGraph_LineSeries::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;
    ZCGraphData::ReadFromXML(element);
    ReadChildren(*element, "Line", m_lines, [](const CXMLElement& line) {
        return sLineDescription{WholeAttribute(line, "X"), WholeAttribute(line, "From"), WholeAttribute(line, "To")};
    });
}

CXMLElement* ZCDrawGraph_LineSeries::WriteToXML(CXMLElement* element) const
{
    if (!ZCGraphData::WriteToXML(element))
        return nullptr;
    for (const sLineDescription& line : m_lines)
        WriteChild(*element, "Line", {{"X", line.x}, {"From", line.from}, {"To", line.to}});
    return element;
}

ZCDrawGraph_SurroundScope::ZCDrawGraph_SurroundScope() = default;
ZCDrawGraph_SurroundScope::ZCDrawGraph_SurroundScope(const ZCDrawGraph_SurroundScope&) = default;
ZCDrawGraph_SurroundScope& ZCDrawGraph_SurroundScope::operator=(const ZCDrawGraph_SurroundScope&) = default;
ZCDrawGraph_SurroundScope::~ZCDrawGraph_SurroundScope() = default;

ZCGraphData* ZCDrawGraph_SurroundScope::Clone() const
{
    return new ZCDrawGraph_SurroundScope(*this);
}

// Joins the points with straight lines and leads back to the first, without the smoothing and the
// shade of the line strip. The colour, the thickness and their XML handling are inherited from it.
void ZCDrawGraph_SurroundScope::DrawSelf()
{
    DrawLine(Closed(GetCanvasPoints()), m_thickness, m_lineColour);
}
