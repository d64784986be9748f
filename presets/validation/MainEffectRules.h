// Groups of rules on the main effect's presets that several validators share.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <string>

inline constexpr int32_t kMainOutputModeCount = 7;

// The version text is the major version as the message shows it.
void CheckMainProduct(const CVexoAudioPresetSet& set, uint8_t majorVersion, const char* versionText,
                      std::string& report);

using ModeRules = void (*)(const CVexoAudioPresetSet& set, OutputMode output, SoundMode sound, std::string& report);

// Each output mode must have all its presets and one default sound mode. The rules run on each mode with a main preset.
void CheckEveryMode(const CVexoAudioPresetSet& set, int32_t soundModeCount, int32_t subPresetCount, ModeRules rules,
                    std::string& report);

// The rules of a mode in the layout with six sub-presets.
void CheckSixSubPresets(const CVexoAudioPresetSet& set, OutputMode output, SoundMode sound, std::string& report);

// In output mode 0, the first sub-preset of every sound mode must hold the same parameters as that of sound mode 0.
void CheckFirstSubPresetsAlike(const CVexoAudioPresetSet& set, int32_t soundModeCount, std::string& report);

// The output trim of the leveler's sub-presets, and the volume gate that LevelerNormal needs.
void CheckLevelerTrimAndGate(CVexoAudioPresetSet& set, std::string& report);
