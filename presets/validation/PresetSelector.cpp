/*
 * Turns a rule text into sets of numbers and picks presets by them. The constructor parses once:
 * Parse hands one cursor from field to field, ReadField collects a field's numbers, and ReadToken
 * takes one number with the separator behind it. SelectPresets then tests each preset's modes and
 * sub-type against the first three fields, while FindMissingPresets goes the other way and looks
 * up the combinations that they list. The parameter ids play no part in either and are only handed
 * out.
 */
#include "presets/validation/PresetSelector.h"

#include "presets/validation/ProductLayout.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>

namespace
{

// What * stands for; the number itself, written out, does the same.
constexpr int32_t kAllMarker = -2;

// Skips the white space on both sides of the number.
std::optional<int32_t> ReadNumber(const char*& cursor)
{
    char* end = nullptr;
    const long long number = std::strtoll(cursor, &end, 10);
    if (end == cursor)
        return std::nullopt;

    cursor = end;
    while (std::isspace(static_cast<unsigned char>(*cursor)))
        ++cursor;
    // Numbers out of range are held at the int32_t limits instead of wrapping.
    return static_cast<int32_t>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t SubTypeOfMask(uint32_t typeMask)
{
    // Mask 0 gives 0, mask 1 gives 1 and mask 4 gives 3; mask 5 also gives 3, as only the highest
    // bit counts.
    return static_cast<int32_t>(std::bit_width(typeMask));
}

PresetSelector::PresetSelector(const char* rule)
{
    Parse(rule);
}

bool PresetSelector::Matches(OutputMode outputMode, SoundMode soundMode, int32_t subType) const
{
    return m_outputModes.Admits(outputMode) && m_soundModes.Admits(soundMode) && m_subTypes.Admits(subType);
}

std::vector<CVexoAudioPreset*> PresetSelector::SelectPresets(const CVexoAudioPresetSet& set) const
{
    std::vector<CVexoAudioPreset*> selected;
    for (const auto& preset : set.GetPresets())
    {
        if (Matches(preset->GetOutputMode(), preset->GetSoundMode(), SubTypeOfMask(preset->GetTypeMask())))
            selected.push_back(preset.get());
    }
    return selected;
}

std::vector<MissingPresetId> PresetSelector::FindMissingPresets(const CVexoAudioPresetSet& set) const
{
    if (m_outputModes.all || m_soundModes.all || m_subTypes.all)
        return {};

    std::vector<MissingPresetId> missing;
    for (const OutputMode output : m_outputModes.values)
    {
        for (const SoundMode sound : m_soundModes.values)
        {
            for (const int32_t bit : m_subTypes.values)
            {
                if (!set.FindPreset(output, sound, SubPresetMask(bit)))
                    missing.push_back({output, sound, bit});
            }
        }
    }
    return missing;
}

std::vector<uint32_t> PresetSelector::GetParameterIds() const
{
    return {m_parameterIds.values.begin(), m_parameterIds.values.end()};
}

std::optional<PresetSelector::Token> PresetSelector::ReadToken(const char*& cursor)
{
    std::optional<int32_t> value = kAllMarker;
    if (*cursor == '*')
        ++cursor;
    else
        value = ReadNumber(cursor);
    if (!value)
        return std::nullopt;

    const char separator = *cursor;
    // The cursor stays on the final zero, so a further read finds no number and ends the field
    // rather than running past the text.
    if (separator != '\0')
        ++cursor;
    return Token{*value, separator};
}

// True when the field ended in a bar, so that another may follow.
bool PresetSelector::ReadField(const char*& cursor, Field& field)
{
    bool inRange = false;
    int32_t low = 0;
    while (const std::optional<Token> token = ReadToken(cursor))
    {
        // Inside a range low keeps the first number: for "3-5|" the token 3 sets it, and the token
        // 5 then adds 3, 4 and 5.
        if (!inRange)
            low = token->value;
        if (token->value == kAllMarker)
            field.all = true;

        switch (token->separator)
        {
        case '-':
            inRange = true;
            break;
        case ',':
        case '|':
        case '\0':
            // The 64-bit counter can step past INT32_MAX, where an int32_t one would overflow. A
            // range such as 5-3 adds nothing.
            for (int64_t value = low; value <= token->value; ++value)
                field.values.insert(static_cast<int32_t>(value));
            inRange = false;
            if (token->separator != ',')
                return token->separator == '|';
            break;
        default: // any other separator drops the value
            break;
        }
    }
    return false;
}

void PresetSelector::Parse(const char* rule)
{
    for (Field* field : {&m_outputModes, &m_soundModes, &m_subTypes, &m_parameterIds})
    {
        // Fields not reached stay empty and admit nothing, so a text with fewer than three fields
        // selects no preset.
        if (!ReadField(rule, *field))
            return;
    }
}
