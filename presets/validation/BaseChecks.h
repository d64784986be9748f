// Checks that hold the sub-presets of each mode against its base, the main preset.
// Each appends a line for every rule that is broken, and returns true when it appended none.
// A check that may change the set leaves the presets that it compares in canonical order.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <string>

// Every preset of the rule must hold the rule's parameters, the sub-presets with the base's value less the offset,
// to six decimals.
bool CheckParametersAgainstBase(CVexoAudioPresetSet& set, std::string& report, const char* rule, double offset);

// Where LevelerNormal is the default, the base's volume gate must be at least the minimum.
bool CheckMinimumWhenSubPresetDefault(const CVexoAudioPresetSet& set, std::string& report, double minimum);

// Where VolumeOff is the default, or with whenNoDefault where it is not, the base's volume switch must have the value.
bool CheckValueByDefaultSubPreset(const CVexoAudioPresetSet& set, std::string& report, double expected,
                                  bool whenNoDefault);

// A default sub-preset of the leveler may only repeat what the base holds.
bool CheckDefaultSubPresetsAgainstBase(CVexoAudioPresetSet& set, std::string& report);

// Where the base has the leveler off, LevelerOff must be the default.
bool CheckDefaultWhenBaseParameterZero(CVexoAudioPresetSet& set, std::string& report);
