// Checks of the parameters that the presets of a rule hold.
// Each appends a line for every rule that is broken, and returns true when it appended none, unless it says otherwise.
// A check that may change the set leaves the presets that it compares in canonical order.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <span>
#include <string>

// For checkPresence: whether a preset must hold the parameter, or only must have the value if it does.
inline constexpr bool kRequired = true;
inline constexpr bool kOptional = false;

// Always returns true.
bool CheckParameterInPresets(const CVexoAudioPresetSet& set, std::string& report, const char* rule, bool checkPresence,
                             uint32_t id, double value);

struct ParameterRuleEntry
{
    bool checkPresence;
    bool checkValue;
    uint32_t id;
    double value;
};

// Goes through the whole table for one preset after another. Always returns true.
bool CheckParameterTable(const CVexoAudioPresetSet& set, std::string& report, const char* rule,
                         std::span<const ParameterRuleEntry> table);

// Sub-types 3 to 5 of output mode 0 must hold three parameters each.
bool CheckParameterCount(const CVexoAudioPresetSet& set, std::string& report);

// Every preset of the rule must hold the same parameters as the first, and with compareValues the same values.
// Looks only at the rule's parameter ids, or with listedIdsOnly clear at all the others.
bool CheckParameterSetsMatch(CVexoAudioPresetSet& set, std::string& report, const char* rule, bool compareValues,
                             bool listedIdsOnly);

// The leveler's sub-presets must hold the output trim and the leveler's switch.
bool CheckRequiredSubPresetParameters(CVexoAudioPresetSet& set, std::string& report);

// The leveler's sub-presets of a mode must hold the same parameters as the first of them that holds any.
bool CheckSubPresetParametersMatch(CVexoAudioPresetSet& set, std::string& report);
