#include "presets/model/ParamIndex.h"

#include <algorithm>

ParamIndex::ParamIndex(const CVexoAudioPreset& preset)
{
    const std::vector<uint32_t>& ids = preset.GetParamIds();
    const std::vector<double>& values = preset.GetParamValues();
    m_entries.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        m_entries.push_back({ids[i], values[i]});

    // A stable sort keeps a repeated id's entries in list order, and unique keeps the first of them.
    std::ranges::stable_sort(m_entries, {}, &Entry::id);
    const auto sameId = [](const Entry& a, const Entry& b) { return a.id == b.id; };
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(), sameId), m_entries.end());
}

std::optional<double> ParamIndex::Find(uint32_t id) const
{
    const auto found = std::ranges::lower_bound(m_entries, id, {}, &Entry::id);
    if (found == m_entries.end() || found->id != id)
        return std::nullopt;
    return found->value;
}
