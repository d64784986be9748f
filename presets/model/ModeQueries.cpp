/*
 * Gathers modes by walking the presets' keys into ordered sets, which drop duplicates. The sound
 * mode query builds the whole map first and then takes the entry of one output mode.
 */
#include "presets/model/ModeQueries.h"

void BuildModeMap(ModeMap& modes, const CVexoAudioPresetSet& set)
{
    for (const auto& preset : set.GetPresets())
        modes[preset->GetOutputMode()].insert(preset->GetSoundMode());
}

void CollectOutputModes(ModeSet& modes, const CVexoAudioPresetSet& set, OutputMode outputMode)
{
    if (outputMode >= 0)
    {
        modes.insert(outputMode);
    }
    else if (outputMode == kAllModes)
    {
        for (const auto& preset : set.GetPresets())
            modes.insert(preset->GetOutputMode());
    }
}

void CollectSoundModes(ModeSet& modes, const CVexoAudioPresetSet& set, OutputMode outputMode, SoundMode soundMode)
{
    if (soundMode >= 0)
    {
        modes.insert(soundMode);
    }
    else if (soundMode == kAllModes && modes.empty())
    {
        ModeMap all;
        BuildModeMap(all, set);
        // An output mode without a preset gets a fresh, empty entry here, so the result stays
        // empty.
        modes = std::move(all[outputMode]);
    }
}
