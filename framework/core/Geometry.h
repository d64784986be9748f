// Points and rectangles. A rectangle holds its top and left edges, but not its bottom and right ones.
#pragma once

#include "framework/core/Export.h"

template <typename T>
struct ZCPoint
{
    ZARVO_API constexpr ZCPoint() : x(0), y(0) {}
    ZARVO_API constexpr ZCPoint(T newX, T newY) : x(newX), y(newY) {}
    constexpr ZCPoint(const ZCPoint&) = default;

    ZARVO_API constexpr ZCPoint& operator=(const ZCPoint& other)
    {
        Set(other.x, other.y);
        return *this;
    }

    ZARVO_API constexpr void Set(T newX, T newY)
    {
        x = newX;
        y = newY;
    }

    ZARVO_API constexpr ZCPoint& Negate()
    {
        Set(static_cast<T>(-x), static_cast<T>(-y));
        return *this;
    }

    bool operator==(const ZCPoint&) const = default;

    T x;
    T y;
};

template <typename T>
struct ZURect
{
    ZARVO_API constexpr ZURect() : ZURect(0, 0, 0, 0) {}

    ZARVO_API constexpr ZURect(T newTop, T newLeft, T newBottom, T newRight)
        : top(newTop), left(newLeft), bottom(newBottom), right(newRight)
    {
    }

    ZARVO_API constexpr ZURect(const ZURect& other) : ZURect(other.top, other.left, other.bottom, other.right) {}

    ZARVO_API constexpr ZURect& operator=(const ZURect& other)
    {
        Set(other);
        return *this;
    }

    ZARVO_API constexpr void Set(const ZURect& other)
    {
        top = other.top;
        left = other.left;
        bottom = other.bottom;
        right = other.right;
    }

    ZARVO_API constexpr void SetTopLeftWidthHeight(T newTop, T newLeft, T width, T height)
    {
        Set({newTop, newLeft, static_cast<T>(newTop + height), static_cast<T>(newLeft + width)});
    }

    ZARVO_API constexpr ZCPoint<T> TopLeft() const { return {left, top}; }
    ZARVO_API constexpr T Width() const { return static_cast<T>(right - left); }
    ZARVO_API constexpr T Height() const { return static_cast<T>(bottom - top); }
    ZARVO_API constexpr bool IsEmpty() const { return left >= right || bottom <= top; }

    bool operator==(const ZURect&) const = default;

    T top;
    T left;
    T bottom;
    T right;
};
