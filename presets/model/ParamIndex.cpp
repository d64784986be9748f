#include "presets/model/ParamIndex.h"

#include <algorithm>

namespace
{

// The table by id may be a few times as long as the list, or span the catalogue's ids, whichever is more.
constexpr size_t kCatalogueIdLimit = 4096;
constexpr size_t kTableSlotsPerEntry = 4;

} // namespace

ParamIndex::ParamIndex(const CVexoAudioPreset& preset)
{
    const std::vector<uint32_t>& ids = preset.GetParamIds();
    const std::vector<double>& values = preset.GetParamValues();
    const uint32_t highest = ids.empty() ? 0 : std::ranges::max(ids);
    if (highest < std::max(kCatalogueIdLimit, kTableSlotsPerEntry * ids.size()))
    {
        m_values = values;
        m_positions.assign(size_t{highest} + 1, kAbsent);
        // From the end, so that a repeated id keeps the position of its first entry.
        for (size_t i = ids.size(); i-- > 0;)
            m_positions[ids[i]] = static_cast<int32_t>(i);
        return;
    }

    m_entries.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        m_entries.push_back({ids[i], values[i]});

    // A stable sort keeps a repeated id's entries in list order, and unique keeps the first of them. A list in
    // canonical order needs no sort.
    if (!std::ranges::is_sorted(m_entries, {}, &Entry::id))
        std::ranges::stable_sort(m_entries, {}, &Entry::id);
    const auto sameId = [](const Entry& a, const Entry& b) { return a.id == b.id; };
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(), sameId), m_entries.end());
}

std::optional<double> ParamIndex::Find(uint32_t id) const
{
    if (m_entries.empty())
    {
        if (id >= m_positions.size() || m_positions[id] == kAbsent)
            return std::nullopt;
        return m_values[m_positions[id]];
    }

    const auto found = std::ranges::lower_bound(m_entries, id, {}, &Entry::id);
    if (found == m_entries.end() || found->id != id)
        return std::nullopt;
    return found->value;
}
