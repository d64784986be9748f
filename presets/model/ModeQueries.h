// Which output modes and sound modes an operation must touch when its caller names one mode or all of them.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <map>
#include <set>

// As a mode argument: every mode that has a preset.
inline constexpr int32_t kAllModes = -3;

using ModeSet = std::set<int32_t>;
// The sound modes of each output mode.
using ModeMap = std::map<OutputMode, ModeSet>;

// Adds the mode of every preset to what the map holds.
void BuildModeMap(ModeMap& modes, const CVexoAudioPresetSet& set);

// Both add a mode of 0 or more as it is, whether or not it has a preset. A negative one other than kAllModes adds
// nothing.
void CollectOutputModes(ModeSet& modes, const CVexoAudioPresetSet& set, OutputMode outputMode);
// kAllModes fills only an empty mode set.
void CollectSoundModes(ModeSet& modes, const CVexoAudioPresetSet& set, OutputMode outputMode, SoundMode soundMode);
