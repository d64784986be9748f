#include "framework/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr uint32_t kOpaque = 255;
constexpr uint32_t kBlack = 0xFF000000;

// Multiplies all four channels by factor / 255, two at a time.
uint32_t Scale(uint32_t pixel, uint32_t factor)
{
    constexpr uint32_t kLanes = 0x00FF00FF;
    const auto scaleLanes = [factor](uint32_t lanes) {
        const uint32_t product = lanes * factor + 0x00800080;
        return ((product + ((product >> 8) & kLanes)) >> 8) & kLanes;
    };
    return scaleLanes(pixel & kLanes) | scaleLanes((pixel >> 8) & kLanes) << 8;
}

uint32_t Premultiply(ZCRGBAColor colour)
{
    return Scale(kBlack | uint32_t{colour.red} << 16 | uint32_t{colour.green} << 8 | colour.blue, colour.alpha);
}

void Blend(uint32_t& target, uint32_t source)
{
    target = source + Scale(target, kOpaque - (source >> 24));
}

void BlendSpan(uint32_t* row, int begin, int end, uint32_t source)
{
    if (begin >= end || source == 0)
        return;
    if (source >> 24 == kOpaque)
        std::fill(row + begin, row + end, source);
    else
        std::for_each(row + begin, row + end, [source](uint32_t& target) { Blend(target, source); });
}

uint8_t ToCoverage(float fraction)
{
    return static_cast<uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
}

float Centre(int pixel)
{
    return static_cast<float>(pixel) + 0.5f;
}

// The pixel that holds a position, kept within [low, high].
int PixelAt(float position, int low, int high)
{
    return static_cast<int>(std::clamp(position, static_cast<float>(low), static_cast<float>(high)));
}

float DistanceToSegment(CanvasPoint point, CanvasPoint from, CanvasPoint to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float x = point.x - from.x;
    const float y = point.y - from.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float along = lengthSquared > 0 ? std::clamp((x * dx + y * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const float offX = x - along * dx;
    const float offY = y - along * dy;
    return std::sqrt(offX * offX + offY * offY);
}

void AddSegment(CoverageMask& mask, CanvasPoint from, CanvasPoint to, float thickness)
{
    const ZURect<short>& area = mask.area;
    const float reach = thickness / 2 + 0.5f;
    const int left = PixelAt(std::min(from.x, to.x) - reach, area.left, area.right);
    const int right = PixelAt(std::max(from.x, to.x) + reach + 1, area.left, area.right);
    const int top = PixelAt(std::min(from.y, to.y) - reach, area.top, area.bottom);
    const int bottom = PixelAt(std::max(from.y, to.y) + reach + 1, area.top, area.bottom);

    for (int y = top; y < bottom; ++y)
    {
        uint8_t* row = &mask.coverage[static_cast<size_t>(y - area.top) * area.Width()];
        for (int x = left; x < right; ++x)
        {
            uint8_t& coverage = row[x - area.left];
            coverage = std::max(coverage, ToCoverage(reach - DistanceToSegment({Centre(x), Centre(y)}, from, to)));
        }
    }
}

} // namespace

ZCRGBAColor WithOpacity(ZCRGBAColor colour, double opacity)
{
    colour.alpha = static_cast<uint8_t>(std::lround(colour.alpha * std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

void Canvas::Resize(int width, int height)
{
    m_bitmap = {width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), kBlack)};
    m_clip = MakeRect(0, 0, width, height);
}

void Canvas::SetClip(const ZURect<short>& clip)
{
    m_clip = Intersection(clip, MakeRect(0, 0, m_bitmap.width, m_bitmap.height));
}

void Canvas::FillRect(const ZURect<short>& rect, ZCRGBAColor colour)
{
    const ZURect<short> area = Intersection(rect, m_clip);
    for (int y = area.top; y < area.bottom; ++y)
        BlendSpan(Row(y), area.left, area.right, Premultiply(colour));
}

void Canvas::FillRoundRect(const ZURect<short>& rect, float radius, ZCRGBAColor colour)
{
    FrameRoundRect(rect, radius, std::max(rect.Width(), rect.Height()), colour);
}

void Canvas::FrameRoundRect(const ZURect<short>& rect, float radius, float thickness, ZCRGBAColor colour)
{
    const ZURect<short> area = Intersection(rect, m_clip);
    const uint32_t source = Premultiply(colour);
    if (area.IsEmpty() || source == 0)
        return;

    const float halfSide = static_cast<float>(std::min(rect.Width(), rect.Height())) / 2;
    radius = std::clamp(radius, 0.0f, halfSide);
    const auto shade = [&](float depth) {
        return Scale(source, uint32_t{ToCoverage(depth + 0.5f)} - ToCoverage(depth - thickness + 0.5f));
    };

    // Only the ends of a row vary from pixel to pixel; what lies between them is one span.
    const int end = static_cast<int>(std::ceil(thickness >= halfSide + 1 ? radius : std::max(radius, thickness)));
    const int spanBegin = std::clamp<int>(rect.left + end, area.left, area.right);
    const int spanEnd = std::clamp<int>(rect.right - end, spanBegin, area.right);

    for (int y = area.top; y < area.bottom; ++y)
    {
        uint32_t* row = Row(y);
        const float depthY = Centre(std::min(y - rect.top, rect.bottom - 1 - y));
        const auto blendEnd = [&](int from, int to) {
            for (int x = from; x < to; ++x)
            {
                const float depthX = Centre(std::min(x - rect.left, rect.right - 1 - x));
                const float cornerX = radius - depthX;
                const float cornerY = radius - depthY;
                const bool inCorner = cornerX > 0 && cornerY > 0;
                Blend(row[x], shade(inCorner ? radius - std::sqrt(cornerX * cornerX + cornerY * cornerY)
                                             : std::min(depthX, depthY)));
            }
        };
        blendEnd(area.left, spanBegin);
        BlendSpan(row, spanBegin, spanEnd, shade(depthY));
        blendEnd(spanEnd, area.right);
    }
}

void Canvas::DrawPolyline(std::span<const CanvasPoint> points, float thickness, ZCRGBAColor colour)
{
    if (m_clip.IsEmpty())
        return;

    // The segments meet in one mask, so that their joints are not blended twice.
    CoverageMask mask{m_clip, std::vector<uint8_t>(static_cast<size_t>(Area(m_clip)))};
    for (size_t i = 1; i < points.size(); ++i)
        AddSegment(mask, points[i - 1], points[i], thickness);
    DrawMask(mask, {}, colour);
}

void Canvas::ShadeCurve(std::span<const CanvasPoint> points, float baseline, ZCRGBAColor colour)
{
    const uint32_t source = Premultiply(colour);
    for (size_t i = 1; i < points.size(); ++i)
    {
        const CanvasPoint from = points[i - 1];
        const CanvasPoint to = points[i];
        const int right = PixelAt(std::ceil(to.x - 0.5f), m_clip.left, m_clip.right);
        for (int x = PixelAt(std::ceil(from.x - 0.5f), m_clip.left, m_clip.right); x < right; ++x)
        {
            const float height = from.y + (to.y - from.y) * (Centre(x) - from.x) / (to.x - from.x);
            const float top = std::min(height, baseline);
            const float bottom = std::max(height, baseline);
            const int last = PixelAt(std::ceil(bottom), m_clip.top, m_clip.bottom);
            for (int y = PixelAt(top, m_clip.top, m_clip.bottom); y < last; ++y)
            {
                const float covered = std::min(bottom, Centre(y) + 0.5f) - std::max(top, Centre(y) - 0.5f);
                Blend(Row(y)[x], Scale(source, ToCoverage(covered)));
            }
        }
    }
}

void Canvas::DrawBitmap(const Bitmap& bitmap, const ZURect<short>& source, ZCPoint<short> position, uint8_t opacity)
{
    const int dx = position.x - source.left;
    const int dy = position.y - source.top;
    const ZURect<short> available = Intersection(source, MakeRect(0, 0, bitmap.width, bitmap.height));
    const ZURect<short> area = Intersection(Offset(available, dx, dy), m_clip);
    for (int y = area.top; y < area.bottom; ++y)
    {
        uint32_t* row = Row(y);
        for (int x = area.left; x < area.right; ++x)
            Blend(row[x], Scale(bitmap.At(x - dx, y - dy), opacity));
    }
}

void Canvas::DrawMask(const CoverageMask& mask, ZCPoint<short> offset, ZCRGBAColor colour)
{
    const ZURect<short> placed = Offset(mask.area, offset.x, offset.y);
    const ZURect<short> area = Intersection(placed, m_clip);
    const uint32_t source = Premultiply(colour);
    for (int y = area.top; y < area.bottom; ++y)
    {
        uint32_t* row = Row(y);
        const uint8_t* coverage = &mask.coverage[static_cast<size_t>(y - placed.top) * placed.Width()];
        for (int x = area.left; x < area.right; ++x)
        {
            if (const uint8_t covered = coverage[x - placed.left])
                Blend(row[x], Scale(source, covered));
        }
    }
}
