// A preset's parameters sorted by id, for work that looks up many ids of one preset: each lookup takes log time, where
// the preset's own search is linear. It holds a copy, so later changes of the preset do not reach it.
#pragma once

#include "presets/model/VexoAudioPreset.h"

#include <cstdint>
#include <optional>
#include <vector>

class ParamIndex
{
public:
    explicit ParamIndex(const CVexoAudioPreset& preset);

    // The value of the id's first entry, as CVexoAudioPreset::GetParam finds it.
    std::optional<double> Find(uint32_t id) const;
    bool Contains(uint32_t id) const { return Find(id).has_value(); }

private:
    struct Entry
    {
        uint32_t id;
        double value;
    };

    std::vector<Entry> m_entries; // one for each id, in ascending order
};
