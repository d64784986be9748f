// Short ways to write presets and bytes down in a test.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Params = std::vector<std::pair<uint32_t, double>>;
using Names = std::vector<std::string>;

inline CVexoAudioPreset MakePreset(const PresetKey& key, const Params& params, const std::string& name = {})
{
    CVexoAudioPreset preset;
    preset.SetKey(key);
    preset.SetName(name);
    for (const auto& [id, value] : params)
        preset.AppendParam(id, value);
    return preset;
}

inline Params ParamsOf(const CVexoAudioPreset& preset)
{
    Params params;
    for (size_t i = 0; i < preset.GetParamIds().size(); ++i)
        params.emplace_back(preset.GetParamIds()[i], preset.GetParamValues().at(i));
    return params;
}

// Throws, and so fails the test, where the set has no such preset.
inline const CVexoAudioPreset& PresetAt(const CVexoAudioPresetSet& set, size_t position)
{
    return *set.GetPresets().at(position);
}

inline Names NamesOf(const CVexoAudioPresetSet& set)
{
    Names names;
    for (const auto& preset : set.GetPresets())
        names.push_back(preset->GetName());
    return names;
}

// Hex("47 44 ff") is those three bytes.
inline ByteBuffer Hex(const std::string& text)
{
    ByteBuffer bytes;
    std::istringstream fields{text};
    for (unsigned value = 0; fields >> std::hex >> value;)
        bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}
