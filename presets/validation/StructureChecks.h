// Checks of a set's header, of which presets it holds, of their names and of their default flags.
// Each appends a line for every rule that is broken, and returns true when it appended none, unless it says otherwise.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <string>

// The product type must be the voice product's.
bool CheckProductType(const CVexoAudioPresetSet& set, std::string& report);

inline constexpr int32_t kAnyMinorVersion = -1;
bool CheckProductVersion(const CVexoAudioPresetSet& set, std::string& report, int32_t majorVersion,
                         int32_t minorVersion);

void CheckDuplicatePresets(const CVexoAudioPresetSet& set, std::string& report);

// The first four sub-presets of each mode of the voice product must exist.
bool CheckPresetsExist(const CVexoAudioPresetSet& set, std::string& report);

bool CheckPresetNames(const CVexoAudioPresetSet& set, std::string& report, const char* name, const char* rule);

inline constexpr bool kDefault = true;
inline constexpr bool kNotDefault = false;
bool CheckDefaultFlag(const CVexoAudioPresetSet& set, std::string& report, const char* rule, bool mustBeDefault);

// The number of default main presets that were counted in the output mode must be one.
void CheckDefaultCount(OutputMode output, int32_t defaultCount, std::string& report);
// The same for every output mode that has a main preset. Always returns true.
bool CheckOneDefaultPerOutput(const CVexoAudioPresetSet& set, std::string& report);

// Holds the numbers of modes and sub-presets, and the default sound modes, against those of ProductLayout.h.
bool CheckPresetStructure(const CVexoAudioPresetSet& set, std::string& report, uint32_t productType,
                          int32_t majorVersion, bool checkOutputCount, bool variant, bool checkDefaultSoundMode);
