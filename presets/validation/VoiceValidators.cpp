/*
 * Holds voice preset sets against the rules of three products. Two of the validators share one
 * list of checks, steered by a version number, and the second of them adds a comparison of beam
 * parameters; the third runs a list of its own. The checks append to one report string that is
 * handed down by reference, and no result cuts the run short. Presets are chosen by selectors of
 * the form output|sound mode|sub-preset, where sub-preset 0 is the main preset, * stands for all,
 * and lists and ranges such as 0,2 or 3-4 are allowed. A fourth field, where there is one, lists
 * parameter ids.
 */
#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "presets/validation/BaseChecks.h"
#include "presets/validation/MainEffectRules.h"
#include "presets/validation/ModeChecks.h"
#include "presets/validation/ParameterChecks.h"
#include "presets/validation/StructureChecks.h"
#include "presets/validation/Validators.h"

namespace
{

// These counts bound the loops in ValidateThreeModeVoice. The selectors spell out their own
// indices, so a changed count has to be carried over to them by hand.
constexpr int32_t kOutputModeCount = 2;
constexpr int32_t kSoundModeCount = 3;
constexpr int32_t kSubPresetCount = 4;

// What the first two sub-presets turn off.
constexpr ParameterRuleEntry kProcessingOff[] = {
    {.checkPresence = kRequired, .checkValue = true, .id = VVAP_CNS_ACTIVE, .value = 0},
    {.checkPresence = kRequired, .checkValue = true, .id = VVAP_AEC_ACTIVE, .value = 0},
    {.checkPresence = kRequired, .checkValue = true, .id = VVAP_BEAMFORMING_ACTIVE, .value = 0},
};

// Optional, unlike the table above: a preset may leave these parameters out, but one that holds
// them must hold 0.
constexpr ParameterRuleEntry kStereoEffectsOff[] = {
    {.checkPresence = kOptional, .checkValue = true, .id = VAAP_CENTER_ACTIVE, .value = 0},
    {.checkPresence = kOptional, .checkValue = true, .id = VAAP_VEXO_3D_ACTIVE, .value = 0},
};

void CheckVoiceProduct(const CVexoAudioPresetSet& set, int32_t majorVersion, int32_t minorVersion, std::string& report)
{
    CheckDuplicatePresets(set, report);
    CheckProductType(set, report);
    CheckProductVersion(set, report, majorVersion, minorVersion);
    CheckOneDefaultPerOutput(set, report);
}

// The main preset of sound mode 0 is the default one. Below the main presets, each sound mode has
// its usual sub-preset: 3, 4 and 3 for sound modes 0, 1 and 2. ValidateVoiceV2 compares beams
// along the same pairs, so the two must change together.
void CheckVoiceDefaults(const CVexoAudioPresetSet& set, int32_t version, std::string& report)
{
    CheckDefaultFlag(set, report, "*|*|2", kNotDefault);

    CheckDefaultFlag(set, report, "*|0|0", kDefault);
    // Under version 2 this flag is left unchecked, so sub-preset 3 of sound mode 0 may be the
    // default or not.
    if (version == 1)
        CheckDefaultFlag(set, report, "*|0|3", kDefault);
    CheckDefaultFlag(set, report, "*|0|4", kNotDefault);

    CheckDefaultFlag(set, report, "*|1|0", kNotDefault);
    CheckDefaultFlag(set, report, "*|1|3", kNotDefault);
    CheckDefaultFlag(set, report, "*|1|4", kDefault);

    CheckDefaultFlag(set, report, "*|2|0", kNotDefault);
    CheckDefaultFlag(set, report, "*|2|3", kDefault);
    CheckDefaultFlag(set, report, "*|2|4", kNotDefault);
}

void CheckVoiceParameters(const CVexoAudioPresetSet& set, int32_t version, std::string& report)
{
    // Beamforming belongs to output mode 0: there sub-presets 3 and 4 must switch it on, while a
    // preset of output mode 1 may hold nothing but 0 for it. The table for sub-presets 1 and 2
    // below demands 0 in both output modes, which agrees with both rules.
    CheckParameterInPresets(set, report, "0|*|3-4", kRequired, VVAP_BEAMFORMING_ACTIVE, 1);
    CheckParameterInPresets(set, report, "0|*|*", kOptional, VVAP_DEESSER_ACTIVE, 0);
    CheckParameterInPresets(set, report, "1|*|*", kOptional, VVAP_BEAMFORMING_ACTIVE, 0);
    CheckParameterInPresets(set, report, "*|*|1", kRequired, VVAP_CNS_ENVIRONMENT_ACTIVE, 0);
    // Only a later set that is held against the rules of version 1 comes here.
    if (version == 1 && set.GetHeader().majorVersion >= 2)
    {
        CheckParameterInPresets(set, report, "0|*|*", kOptional, VVAP_KEYBOARD_ACTIVE, 1);
        CheckParameterInPresets(set, report, "1|*|*", kOptional, VVAP_KEYBOARD_ACTIVE, 0);
    }
    CheckParameterTable(set, report, "*|*|1-2", kProcessingOff);
    // Only the main presets are held to a beam: sound mode 1 selects 1, the other two select 0.
    CheckParameterInPresets(set, report, "*|0,2|0", kRequired, VVAP_BEAMFORMING_SELECT, 0);
    CheckParameterInPresets(set, report, "*|1|0", kRequired, VVAP_BEAMFORMING_SELECT, 1);
}

// The version decides four things: the major version that the set must have, whether parameters
// are counted, whether one more default flag is checked, and whether the keyboard rules can apply.
std::string ValidateVoice(const CVexoAudioPresetSet& set, int32_t version)
{
    std::string report;
    CheckVoiceProduct(set, version, /*minorVersion=*/0, report);
    if (version == 1)
        CheckParameterCount(set, report);
    CheckPresetStructure(set, report, set.GetProductType(), /*majorVersion=*/0, /*checkOutputCount=*/false,
                         /*variant=*/false, /*checkDefaultSoundMode=*/true);
    CheckPresetsExist(set, report);

    CheckPresetNames(set, report, "Private Chat", "*|0|0");
    CheckPresetNames(set, report, "Conference Call", "*|1|0");
    CheckPresetNames(set, report, "Noisy Background", "*|2|0");

    CheckVoiceDefaults(set, version, report);
    CheckVoiceParameters(set, version, report);
    return report;
}

} // namespace

std::string ValidateVoiceV1(CVexoAudioPresetSet& set)
{
    return ValidateVoice(set, 1);
}

std::string ValidateVoiceV2(CVexoAudioPresetSet& set)
{
    std::string report = ValidateVoice(set, 2);
    // The beam of each sound mode's usual sub-preset is that of its main preset.
    CheckParametersAgainstBase(set, report, "0|0|0,3|1005,1051-1062,1064-1066", 0);
    // Sound mode 1 is compared through sub-preset 4 and not 3, because 4 is its default in
    // CheckVoiceDefaults.
    CheckParametersAgainstBase(set, report, "0|1|0,4|1005,1051-1062,1064-1066", 0);
    CheckParametersAgainstBase(set, report, "0|2|0,3|1005,1051-1062,1064-1066", 0);
    return report;
}

// Accepts any minor version of major version 1, where the other two validators insist on minor
// version 0. It shares their product checks but not their tables of defaults and parameters.
std::string ValidateThreeModeVoice(CVexoAudioPresetSet& set)
{
    std::string report;
    CheckVoiceProduct(set, /*majorVersion=*/1, kAnyMinorVersion, report);
    CheckPresetStructure(set, report, set.GetProductType(), /*majorVersion=*/0, /*checkOutputCount=*/false,
                         /*variant=*/true, /*checkDefaultSoundMode=*/false);
    CheckPresetsExist(set, report);

    CheckPresetNames(set, report, "Video", "*|0|0");
    CheckPresetNames(set, report, "Music", "*|1|0");
    CheckPresetNames(set, report, "Voice", "*|2|0");
    CheckDefaultFlag(set, report, "*|*|2", kNotDefault);

    CheckParameterInPresets(set, report, "*|*|1", kOptional, VAAP_VEXO_HF_ACTIVE, 0);
    CheckParameterInPresets(set, report, "0|*|*", kOptional, VVAP_DEESSER_ACTIVE, 0);
    CheckParameterInPresets(set, report, "1|*|*", kOptional, VVAP_BEAMFORMING_ACTIVE, 0);
    CheckParameterInPresets(set, report, "0|*|*", kOptional, VAAP_ECHO_CANCELLER_SUPPORT, 1);
    CheckParameterTable(set, report, "*|*|*", kStereoEffectsOff);

    CheckLevelerTrimAndGate(set, report);
    CheckRequiredSubPresetParameters(set, report);
    CheckSubPresetParametersMatch(set, report);
    CheckDefaultSubPresetsAgainstBase(set, report);
    CheckDefaultWhenBaseParameterZero(set, report);

    // Two output modes with three sound modes give six pairs, and each pair goes through both
    // checks.
    for (OutputMode output = 0; output < kOutputModeCount; ++output)
    {
        for (SoundMode sound = 0; sound < kSoundModeCount; ++sound)
        {
            CheckPresetAndSubPresets(set, output, sound, kSubPresetCount, report);
            CheckValuesEqualBase(&set, output, sound, report);
        }
    }

    CheckParameterInPresets(set, report, "*|*|0", kRequired, VAAP_IVOLUME_LEVELER_SELECT, 0);
    CheckParameterInPresets(set, report, "*|*|1", kRequired, VAAP_MULTIBAND_ACTIVE, 0);
    return report;
}
