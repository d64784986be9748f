#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "presets/validation/MainEffectRules.h"
#include "presets/validation/ModeChecks.h"
#include "presets/validation/ParameterChecks.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/Report.h"
#include "presets/validation/StructureChecks.h"
#include "presets/validation/Validators.h"

#include <array>
#include <cctype>
#include <set>

namespace
{

constexpr uint8_t kMajorVersion = 3;

struct FixedMode
{
    OutputMode output;
    SoundMode sound;
    const char* name;
    bool alone; // the only sound mode of its output mode, and so its default
};

constexpr FixedMode kFixedModes[] = {
    {0, 0, "Movie", false},
    {0, 1, "Music", false},
    {0, 2, "Web", false},
    {1, 0, "Headphones", true},
    {2, 0, "External Speakers", true},
};
constexpr int32_t kFixedSubPresetCount = 3;

constexpr int32_t kNamedSoundModeCount = 5;
using SoundModeNames = std::array<const char*, kNamedSoundModeCount>;
constexpr SoundModeNames kFirstNames{"MOVIES", "MUSIC", "GAMING", "SPEECH", "RECORDING"};
constexpr SoundModeNames kSecondNames{"WAR ROOM", "SOUNDSCAPE", "BATTLEFIELD", "ACTION", "MULTIMEDIA"};

void CheckFixedMainPresetsExist(const CVexoAudioPresetSet& set, std::string& report)
{
    for (const auto& [output, sound, name, alone] : kFixedModes)
    {
        AppendReportLine(set.FindPreset(output, sound, kMainPresetMask) != nullptr, report,
                         "[%d, %d] %s preset does not exists", output, sound, name);
    }
}

void CheckFixedNamesAndDefaults(const CVexoAudioPresetSet& set, std::string& report)
{
    int32_t defaultCount = 0;
    for (const auto& [output, sound, name, alone] : kFixedModes)
    {
        const CVexoAudioPreset* preset = set.FindPreset(output, sound, kMainPresetMask);
        if (!preset)
            continue;

        const char* presetId = FormatPresetId(preset);
        AppendReportLine(preset->GetName() == name, report, "%s Preset name mismatch, should be \"%s\"", presetId,
                         name);
        if (alone)
            AppendReportLine(preset->IsDefault(), report, "%s %s preset must be set as default", presetId, name);
        else if (preset->IsDefault())
            ++defaultCount;
    }
    AppendReportLine(defaultCount >= 1, report, "[0, x] Default flag was not defined to any of the sound modes");
    AppendReportLine(defaultCount <= 1, report, "[0, x] Default flag was defined to more than one preset");
}

// The presets of two neighbouring sound modes must hold the same parameters, in every output mode.
void CheckSoundModePairAlike(const CVexoAudioPresetSet& set, SoundMode first, std::string& report)
{
    // Mask values, not bit indices: the main preset and the first three sub-presets.
    constexpr uint32_t kLastTypeMask = 4;
    for (OutputMode output = 0; output < kMainOutputModeCount; ++output)
    {
        for (uint32_t typeMask = kMainPresetMask; typeMask <= kLastTypeMask; ++typeMask)
        {
            CheckSameParameterIdsBothWays(set.FindPreset(output, first, typeMask),
                                          set.FindPreset(output, first + 1, typeMask), report);
        }
    }
}

std::string ToUpper(std::string text)
{
    for (char& character : text)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return text;
}

} // namespace

std::string ValidateAudio3FixedLayout(const CVexoAudioPresetSet& set)
{
    std::string report;
    CheckMainProduct(set, kMajorVersion, "3.x", report);
    CheckFixedMainPresetsExist(set, report);
    CheckFixedNamesAndDefaults(set, report);
    CheckDuplicatePresets(set, report);
    for (const FixedMode& mode : kFixedModes)
    {
        for (int32_t bit = 0; bit < kFixedSubPresetCount; ++bit)
            CheckSubPresetExists(&set, mode.output, mode.sound, bit, report);
    }
    for (const FixedMode& mode : kFixedModes)
        CheckOffNormalMidnight(&set, mode.output, mode.sound, report);
    CheckParameterInPresets(set, report, "*|*|*", kOptional, VAAP_MUTE, 0);
    for (const FixedMode& mode : kFixedModes)
        CheckEqBandDefaults(&set, mode.output, mode.sound, report);
    return report;
}

std::string ValidateAudio3(const CVexoAudioPresetSet& set)
{
    std::string report;
    CheckMainProduct(set, kMajorVersion, "3.x", report);
    CheckParameterInPresets(set, report, "*|*|0", kRequired, VAAP_IVOLUME_LEVELER_SELECT, 0);
    report += ValidateAudio3Modes(set, /*soundModeCount=*/4, /*subPresetCount=*/6);
    return report;
}

std::string ValidateAudio3Named(const CVexoAudioPresetSet& set, int32_t variant)
{
    const bool secondList = variant == 3 || variant == 4;
    const SoundMode firstOfPair = variant == 0 || secondList ? 4 : 3;

    std::string report;
    CheckMainProduct(set, kMajorVersion, "3", report);
    report += ValidateAudio3Modes(set, kNamedSoundModeCount, /*subPresetCount=*/5);
    CheckSoundModePairAlike(set, firstOfPair, report);
    report += ValidateSoundModeNames(set, secondList);
    return report;
}

std::string ValidateAudio3Modes(const CVexoAudioPresetSet& set, int32_t soundModeCount, int32_t subPresetCount)
{
    static constexpr ParameterRuleEntry kAudible[] = {
        {.checkPresence = kOptional, .checkValue = true, .id = VAAP_MUTE, .value = 0},
        {.checkPresence = kRequired, .checkValue = true, .id = VAAP_BYPASS_ALL, .value = 0},
    };

    std::string report;
    CheckDuplicatePresets(set, report);
    CheckEveryMode(set, soundModeCount, subPresetCount, CheckSixSubPresets, report);
    CheckParameterTable(set, report, "*|*|*", kAudible);
    CheckFirstSubPresetsAlike(set, soundModeCount, report);
    return report;
}

std::string ValidateSoundModeNames(const CVexoAudioPresetSet& set, bool secondList)
{
    if (set.GetPresets().empty())
        return {};

    const SoundModeNames& names = secondList ? kSecondNames : kFirstNames;
    std::set<std::string> unused(names.begin(), names.end());
    std::string report;
    for (SoundMode sound = 0; sound < kNamedSoundModeCount; ++sound)
    {
        const CVexoAudioPreset* preset = set.FindPreset(0, sound, kMainPresetMask);
        if (!preset)
            continue;
        const std::string name = ToUpper(preset->GetName());
        const bool wasUnused = unused.erase(name) != 0;
        AppendReportLine(wasUnused, report, "%s (index =%d) preset name should not be present in the preset file.",
                         name.c_str(), sound);
    }
    for (const std::string& name : unused)
        AppendReportLine(false, report, "%s preset name is not be present in the preset file.", name.c_str());
    return report;
}
