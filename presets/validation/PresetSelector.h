// The rule text by which a check names its presets: "output modes|sound modes|sub-types|parameter ids".
//
// A field lists numbers, ranges such as 3-5, or * for all, separated by commas: "*|0,2|3-5|27, 153". Sub-type 0 is a
// mode's main preset and sub-type k + 1 its sub-preset k. A malformed text never fails; it selects less.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// The sub-preset of a mode whose type mask is exactly this bit.
struct MissingPresetId
{
    OutputMode outputMode;
    SoundMode soundMode;
    int32_t bit;

    bool operator==(const MissingPresetId&) const = default;
};

// The number of significant bits of the mask.
int32_t SubTypeOfMask(uint32_t typeMask);

class PresetSelector
{
public:
    // Rule texts are the program's own: a range is stored number by number.
    explicit PresetSelector(const char* rule);

    bool Matches(OutputMode outputMode, SoundMode soundMode, int32_t subType) const;

    // In list order. The set keeps the presets.
    std::vector<CVexoAudioPreset*> SelectPresets(const CVexoAudioPresetSet& set) const;

    // In ascending order, and none when a field says "all". Here the third field lists bit indices, not sub-types:
    // 0 asks for type mask 1, and no rule can ask for a main preset.
    std::vector<MissingPresetId> FindMissingPresets(const CVexoAudioPresetSet& set) const;

    // In ascending order.
    std::vector<uint32_t> GetParameterIds() const;

private:
    struct Field
    {
        std::set<int32_t> values;
        bool all = false;

        bool Admits(int32_t value) const { return all || values.contains(value); }
    };

    struct Token
    {
        int32_t value;
        char separator; // zero at the end of the text
    };

    static std::optional<Token> ReadToken(const char*& cursor);
    static bool ReadField(const char*& cursor, Field& field);
    void Parse(const char* rule);

    Field m_outputModes;
    Field m_soundModes;
    Field m_subTypes;
    Field m_parameterIds; // "all" means nothing here
};
