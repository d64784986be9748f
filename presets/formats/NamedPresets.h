// Fills a set from lines of text that each give one parameter of a named preset.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <map>
#include <string_view>

// Does what FindOrCreatePresetByName and SetParam do, but through an index: a text can hold too many names and ids to
// search the lists for each line. The set starts without presets, and it and the names outlive this object.
class NamedPresets
{
public:
    explicit NamedPresets(CVexoAudioPresetSet& set) : m_set{set} {}

    void SetParam(std::string_view presetName, uint32_t id, double value);

private:
    struct Entry
    {
        CVexoAudioPreset* preset = nullptr;
        std::map<uint32_t, int32_t> positionOfId;
    };

    CVexoAudioPresetSet& m_set;
    std::map<std::string_view, Entry> m_entries;
};
