/*
 * Sorts the selected presets into a map by output and sound mode, keeping pointers into the set,
 * so the tree must not outlive its presets.
 */
#include "presets/validation/ModeTree.h"

#include <algorithm>

bool ModePresets::HasDefaultSubPreset() const
{
    return std::ranges::any_of(subPresets, [](const auto& entry) { return entry.second->IsDefault(); });
}

ModeTree FileByMode(const CVexoAudioPresetSet& set, const PresetSelector& selector, Filing filing)
{
    ModeTree tree;
    for (CVexoAudioPreset* preset : selector.SelectPresets(set))
    {
        const auto& [output, sound, typeMask] = preset->GetKey();
        // The first preset of a mode creates its entry, so base stays null where only sub-presets
        // were selected.
        ModePresets& mode = tree[{output, sound}];
        if (typeMask == kMainPresetMask)
            mode.base = preset;
        else if (filing == Filing::ByTypeMask)
            mode.subPresets[typeMask] = preset;
        else
            mode.subPresets[static_cast<uint32_t>(SubTypeOfMask(typeMask))] = preset;
    }
    return tree;
}
