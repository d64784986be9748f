// The areas that are due for painting.
#pragma once

#include "framework/graphics/Rectangles.h"

#include <utility>
#include <vector>

class DirtyRegion
{
public:
    // Two areas become one where that paints no more pixels than they would apart.
    void Add(ZURect<short> area)
    {
        if (area.IsEmpty())
            return;

        const bool crowded = m_areas.size() >= kMaxAreas;
        std::erase_if(m_areas, [&](const ZURect<short>& other) {
            const ZURect<short> both = Union(area, other);
            const bool merge = crowded || Area(both) <= Area(area) + Area(other);
            if (merge)
                area = both;
            return merge;
        });
        m_areas.push_back(area);
    }

    std::vector<ZURect<short>> Take() { return std::exchange(m_areas, {}); }

private:
    static constexpr size_t kMaxAreas = 32;

    std::vector<ZURect<short>> m_areas;
};
