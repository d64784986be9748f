#include "presets/formats/NamedPresets.h"

void NamedPresets::SetParam(std::string_view presetName, uint32_t id, double value)
{
    auto& [preset, positionOfId] = m_entries[presetName];
    if (!preset)
    {
        preset = &m_set.AddPreset();
        preset->SetName(std::string{presetName});
    }

    const auto [known, isNew] = positionOfId.try_emplace(id, preset->GetParamCount());
    if (isNew)
        preset->AppendParam(id, value);
    else
        preset->SetParamAt(known->second, value);
}
