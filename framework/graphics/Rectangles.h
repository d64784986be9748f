// Arithmetic on screen rectangles. The right and bottom edges lie outside a rectangle.
#pragma once

#include "framework/core/Geometry.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

inline short ToCoordinate(int value)
{
    return static_cast<short>(
        std::clamp<int>(value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

inline ZCPoint<short> MakePoint(int x, int y)
{
    return {ToCoordinate(x), ToCoordinate(y)};
}

inline ZURect<short> RectFromEdges(int left, int top, int right, int bottom)
{
    return {ToCoordinate(top), ToCoordinate(left), ToCoordinate(bottom), ToCoordinate(right)};
}

inline ZURect<short> MakeRect(int x, int y, int width, int height)
{
    return RectFromEdges(x, y, x + width, y + height);
}

inline ZURect<short> Offset(const ZURect<short>& rect, int dx, int dy)
{
    return RectFromEdges(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}

inline ZURect<short> Inflate(const ZURect<short>& rect, int margin)
{
    return RectFromEdges(rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin);
}

// Moves each edge inwards by the same edge of the margins.
inline ZURect<short> Inset(const ZURect<short>& rect, const ZURect<short>& margins)
{
    return RectFromEdges(rect.left + margins.left, rect.top + margins.top, rect.right - margins.right,
                         rect.bottom - margins.bottom);
}

inline ZURect<short> Intersection(const ZURect<short>& a, const ZURect<short>& b)
{
    const ZURect<short> common = RectFromEdges(std::max(a.left, b.left), std::max(a.top, b.top),
                                               std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    return common.IsEmpty() ? ZURect<short>{} : common;
}

// The smallest rectangle around both; an empty one adds nothing.
inline ZURect<short> Union(const ZURect<short>& a, const ZURect<short>& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() ? b : a;
    return RectFromEdges(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                         std::max(a.bottom, b.bottom));
}

inline bool Intersects(const ZURect<short>& a, const ZURect<short>& b)
{
    return !Intersection(a, b).IsEmpty();
}

// What lies of a rectangle outside another, as the bands above and below it in the rectangle's whole width and those
// to its left and right; none is empty.
inline std::vector<ZURect<short>> Outside(const ZURect<short>& rect, const ZURect<short>& other)
{
    const ZURect<short> common = Intersection(rect, other);
    if (common.IsEmpty())
        return rect.IsEmpty() ? std::vector<ZURect<short>>{} : std::vector{rect};

    const ZURect<short> bands[] = {RectFromEdges(rect.left, rect.top, rect.right, common.top),
                                   RectFromEdges(rect.left, common.bottom, rect.right, rect.bottom),
                                   RectFromEdges(rect.left, common.top, common.left, common.bottom),
                                   RectFromEdges(common.right, common.top, rect.right, common.bottom)};
    std::vector<ZURect<short>> outside;
    std::ranges::copy_if(bands, std::back_inserter(outside), [](const ZURect<short>& band) { return !band.IsEmpty(); });
    return outside;
}

inline bool Contains(const ZURect<short>& rect, const ZCPoint<short>& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

inline int Area(const ZURect<short>& rect)
{
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

inline ZCPoint<short> CentreOf(const ZURect<short>& rect)
{
    return MakePoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// One of several equal cells that lie side by side in a rectangle.
inline ZURect<short> CellOf(const ZURect<short>& rect, int index, int count)
{
    return RectFromEdges(rect.left + rect.Width() * index / count, rect.top,
                         rect.left + rect.Width() * (index + 1) / count, rect.bottom);
}

// The cell that lies nearest to the point: the one of CellOf that holds it, where the cells are unequal by a pixel too.
inline int CellAt(const ZURect<short>& rect, const ZCPoint<short>& point, int count)
{
    // The last cell whose left edge, rounded down as CellOf rounds it, does not lie beyond the point.
    const int offset = point.x - rect.left;
    return std::clamp(((offset + 1) * count - 1) / std::max<int>(rect.Width(), 1), 0, count - 1);
}
