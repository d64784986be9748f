// Checks of the presets of one mode, which they find by their exact keys. Each appends a line for every rule that is
// broken. Only the first two report a missing preset: the others skip the rules that need it. A null set is skipped.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <string>

void CheckSubPresetExists(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, int32_t bit,
                          std::string& report);
// The main preset and the first count sub-presets must exist.
void CheckPresetAndSubPresets(const CVexoAudioPresetSet& set, OutputMode output, SoundMode sound, int32_t count,
                              std::string& report);

// The leveler's three sub-presets, in the fixed layout and in the others. Off is the default when the main preset has
// the leveler off, else one of Normal and Midnight is; all three hold the same parameters; and, before version 4, Off
// repeats the main preset's values of everything but the leveler.
void CheckOffNormalMidnight(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report);
void CheckLevelerSubPresets(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report,
                            uint8_t majorVersion);

// VolumeOff holds neutral volume settings, and is the default just when the main preset has the volume effect off.
void CheckVolumeOffSubPreset(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report);

// The first sub-preset keeps the main preset's leveler target and make-up gain.
void CheckValuesEqualBase(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report);
// That, and it is no default, and in every output mode but 0 it turns each effect off.
void CheckFirstSubPreset(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report);

// The user's equaliser starts flat: with five bands in the main preset, or with ten in the PEQ2 sub-preset alone.
void CheckEqBandDefaults(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report);
void CheckPeq2Default(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report);
