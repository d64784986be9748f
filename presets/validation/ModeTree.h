// The presets that a rule selects, filed by mode: the form in which the checks compare a mode's presets.
#pragma once

#include "presets/validation/PresetSelector.h"

#include <cstdint>
#include <map>
#include <utility>

// What tells the sub-presets of a mode apart. The two differ only for a mask of several bits.
enum class Filing
{
    ByTypeMask,
    BySubType,
};

struct ModePresets
{
    CVexoAudioPreset* base = nullptr; // the main preset, when the rule selected one
    std::map<uint32_t, CVexoAudioPreset*> subPresets;

    bool HasDefaultSubPreset() const;
};

using ModeTree = std::map<std::pair<OutputMode, SoundMode>, ModePresets>;

// Of two presets with one place in the tree, the later in the set's list is filed. The set keeps the presets.
ModeTree FileByMode(const CVexoAudioPresetSet& set, const PresetSelector& selector, Filing filing);
