// A preset's parameters by id, for work that looks up many ids of one preset. While the ids are small numbers, as the
// catalogue's are, a lookup takes constant time; otherwise log time, where the preset's own search is linear. It holds
// a copy, so later changes of the preset do not reach it.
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

    static constexpr int32_t kAbsent = -1;

    // Small ids fill the table by id, and then the entries stay empty.
    std::vector<double> m_values;     // the preset's, in list order
    std::vector<int32_t> m_positions; // by id: the position in m_values of its first entry, or kAbsent
    std::vector<Entry> m_entries;     // one for each id, in ascending order
};
