/*
 * Combines the checks of single modes and those against the main preset into groups for whole
 * sets. CheckEveryMode drives the walk over output and sound modes and calls the rules that its
 * caller passes in, for which CheckSixSubPresets has the right signature. The other groups run on
 * the set as a whole. Everything is appended to the caller's report.
 */
#include "presets/validation/MainEffectRules.h"

#include "presets/validation/BaseChecks.h"
#include "presets/validation/ModeChecks.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/ProductLayout.h"
#include "presets/validation/Report.h"
#include "presets/validation/StructureChecks.h"

void CheckMainProduct(const CVexoAudioPresetSet& set, uint8_t majorVersion, const char* versionText,
                      std::string& report)
{
    AppendReportLine(set.GetProductType() == kMainProductType, report, "Product Type should be \"VexoAudio\"");
    AppendReportLine(set.GetHeader().majorVersion == majorVersion, report, "Product Version should be %s", versionText);
}

void CheckEveryMode(const CVexoAudioPresetSet& set, int32_t soundModeCount, int32_t subPresetCount, ModeRules rules,
                    std::string& report)
{
    for (OutputMode output = 0; output < kMainOutputModeCount; ++output)
    {
        int32_t defaultCount = 0;
        for (SoundMode sound = 0; sound < soundModeCount; ++sound)
        {
            CheckPresetAndSubPresets(set, output, sound, subPresetCount, report);
            // A mode without a main preset has just been reported, so its rules are skipped and it
            // adds nothing to the default count.
            if (const CVexoAudioPreset* base = set.FindPreset(output, sound, kMainPresetMask))
            {
                rules(set, output, sound, report);
                defaultCount += base->IsDefault() ? 1 : 0;
            }
        }
        CheckDefaultCount(output, defaultCount, report);
    }
}

void CheckSixSubPresets(const CVexoAudioPresetSet& set, OutputMode output, SoundMode sound, std::string& report)
{
    CheckFirstSubPreset(&set, output, sound, report);
    CheckVolumeOffSubPreset(&set, output, sound, report);
    // The version decides whether LevelerOff must also repeat the main preset's values.
    CheckLevelerSubPresets(&set, output, sound, report, set.GetHeader().majorVersion);
    CheckPeq2Default(&set, output, sound, report);
}

void CheckFirstSubPresetsAlike(const CVexoAudioPresetSet& set, int32_t soundModeCount, std::string& report)
{
    // Sound mode 0 is the reference, so the loop starts at 1.
    const CVexoAudioPreset* reference = set.FindPreset(0, 0, kFirstSubPresetMask);
    for (SoundMode sound = 1; sound < soundModeCount; ++sound)
        CheckSameParameterIdsBothWays(reference, set.FindPreset(0, sound, kFirstSubPresetMask), report);
}

void CheckLevelerTrimAndGate(CVexoAudioPresetSet& set, std::string& report)
{
    // Off and Normal keep the main preset's VAAP_IVOLUME_TRIM_OUTPUT; Midnight lies 9 or 6 dB below it.
    CheckParametersAgainstBase(set, report, "*|*|0,3-4|27", 0);
    CheckParametersAgainstBase(set, report, "0|*|0,5|27", 9);
    // With the rule above this covers output modes 0 to 6. For a main trim of -2, Midnight must
    // hold -11 in mode 0 and -8 in the others.
    CheckParametersAgainstBase(set, report, "1-6|*|0,5|27", 6);
    CheckMinimumWhenSubPresetDefault(set, report, -80);
}
