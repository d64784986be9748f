#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "presets/validation/BaseChecks.h"
#include "presets/validation/MainEffectRules.h"
#include "presets/validation/ParameterChecks.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/ProductLayout.h"
#include "presets/validation/StructureChecks.h"
#include "presets/validation/Validators.h"

namespace
{

constexpr uint8_t kMajorVersion = 4;
constexpr int32_t kSoundModeCount = 5;
constexpr int32_t kSubPresetCount = 6;

void CheckMode(const CVexoAudioPresetSet& set, OutputMode output, SoundMode sound, std::string& report)
{
    CheckSixSubPresets(set, output, sound, report);

    const CVexoAudioPreset& base = *set.FindPreset(output, sound, kMainPresetMask);
    if (FindParameter(base, VAAP_IVOLUME_CEILING).value_or(0) < 0)
    {
        for (const uint32_t typeMask : {kLevelerOffMask, kLevelerNormalMask, kLevelerMidnightMask})
            RequireParameter(set.FindPreset(output, sound, typeMask), VAAP_IVOLUME_CEILING, report);
    }
}

std::string ValidateAudio4(CVexoAudioPresetSet& set, bool checkDefaultSoundMode)
{
    std::string report;
    CheckMainProduct(set, kMajorVersion, "4.x", report);
    CheckDuplicatePresets(set, report);

    CheckPresetNames(set, report, "Movies", "*|0|0");
    CheckPresetNames(set, report, "Music", "*|1|0");
    CheckPresetNames(set, report, "Voice", "*|2|0");
    CheckPresetNames(set, report, "Gaming", "*|3|0");
    CheckPresetNames(set, report, "VexoSense", "*|4|0");

    CheckEveryMode(set, kSoundModeCount, kSubPresetCount, CheckMode, report);
    CheckParameterInPresets(set, report, "*|*|*", kOptional, VAAP_MUTE, 0);
    CheckFirstSubPresetsAlike(set, kSoundModeCount, report);
    CheckPresetStructure(set, report, set.GetProductType(), set.GetHeader().majorVersion, /*checkOutputCount=*/true,
                         /*variant=*/true, checkDefaultSoundMode);

    CheckParameterInPresets(set, report, "*|*|*", kOptional, VAAP_ECHO_CANCELLER_SUPPORT, 0);
    CheckLevelerTrimAndGate(set, report);
    CheckSubPresetParametersMatch(set, report);
    CheckValueByDefaultSubPreset(set, report, 0, /*whenNoDefault=*/false);
    CheckValueByDefaultSubPreset(set, report, 1, /*whenNoDefault=*/true);
    CheckParameterInPresets(set, report, "*|*|0", kRequired, VAAP_IVOLUME_LEVELER_SELECT, 0);
    CheckParameterInPresets(set, report, "*|*|1", kRequired, VAAP_MULTIBAND_ACTIVE, 0);
    return report;
}

} // namespace

std::string ValidateVexoAudio4Presets(CVexoAudioPresetSet& set)
{
    return ValidateAudio4(set, /*checkDefaultSoundMode=*/true);
}

std::string ValidateVexoAudio4UpmixPresets(CVexoAudioPresetSet& set)
{
    std::string report = ValidateAudio4(set, /*checkDefaultSoundMode=*/false);
    CheckParameterInPresets(set, report, "*|*|1", kRequired, VAAP_SURROUND_UPMIX_ACTIVE, 0);
    return report;
}
