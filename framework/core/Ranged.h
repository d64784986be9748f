// An integer that stays between two bounds: every change is clamped, and no sum overflows.
#pragma once

#include "framework/core/Export.h"

#include <algorithm>
#include <cstdint>

template <typename T>
class TRanged
{
    static_assert(sizeof(T) < sizeof(int64_t), "sums are formed in 64 bits");

public:
    ZARVO_API TRanged() : m_min(0), m_max(0), m_value(0) {}

    // Reversed bounds leave everything at 0.
    ZARVO_API TRanged(T min, T max, T value) : TRanged()
    {
        if (min <= max)
        {
            m_min = min;
            m_max = max;
            Store(value);
        }
    }

    ZARVO_API TRanged(const TRanged& other) : m_min(other.m_min), m_max(other.m_max), m_value(other.m_value) {}

    ZARVO_API TRanged& operator=(const TRanged& other)
    {
        m_min = other.m_min;
        m_max = other.m_max;
        m_value = other.m_value;
        return *this;
    }

    ZARVO_API T Value() const { return m_value; }
    ZARVO_API operator T() const { return m_value; }
    ZARVO_API T RangeMin() const { return m_min; }
    ZARVO_API T RangeMax() const { return m_max; }
    ZARVO_API bool InRange(T value) const { return m_min <= value && value <= m_max; }

    ZARVO_API TRanged& SetRange(const TRanged& other) { return SetBounds(other.m_min, other.m_max); }

    ZARVO_API TRanged& WidenRange(const TRanged& other)
    {
        return SetBounds(std::min(m_min, other.m_min), std::max(m_max, other.m_max));
    }

    // Does nothing unless one of the other's bounds lies within this range.
    ZARVO_API TRanged& NarrowRange(const TRanged& other)
    {
        if (!InRange(other.m_min) && !InRange(other.m_max))
            return *this;
        return SetBounds(std::max(m_min, other.m_min), std::min(m_max, other.m_max));
    }

    ZARVO_API TRanged& SetValue(T value) { return Store(value); }
    ZARVO_API TRanged& operator=(T value) { return Store(value); }
    ZARVO_API TRanged& operator+=(T amount) { return Store(int64_t{m_value} + amount); }
    ZARVO_API TRanged& operator-=(T amount) { return Store(int64_t{m_value} - amount); }
    ZARVO_API TRanged& operator++() { return *this += 1; }
    ZARVO_API TRanged& operator--() { return *this -= 1; }

    ZARVO_API TRanged operator++(int)
    {
        const TRanged before = *this;
        ++*this;
        return before;
    }

    ZARVO_API TRanged operator--(int)
    {
        const TRanged before = *this;
        --*this;
        return before;
    }

private:
    TRanged& SetBounds(T min, T max)
    {
        m_min = min;
        m_max = max;
        return Store(m_value);
    }

    // Unlike std::clamp it needs no bounds in order: the low one is tested first.
    TRanged& Store(int64_t candidate)
    {
        m_value = static_cast<T>(candidate < m_min ? m_min : candidate > m_max ? m_max : candidate);
        return *this;
    }

    T m_min;
    T m_max;
    T m_value;
};
