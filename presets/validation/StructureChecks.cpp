/*
 * Compares the header and make-up of a preset set with what a product should have, and writes
 * mismatches to the report. Some checks pick presets through a rule text, others group them by
 * mode and count. CheckPresetStructure joins the helpers at the top and takes its expected numbers
 * from the product layouts. Results are gathered with &= and not &&, because a failed test must
 * not keep the later ones from adding their lines.
 */
#include "presets/validation/StructureChecks.h"

#include "presets/model/ModeQueries.h"
#include "presets/validation/ModeTree.h"
#include "presets/validation/ProductLayout.h"
#include "presets/validation/Report.h"

#include <map>

namespace
{

bool CheckOutputModeCount(const ModeMap& modes, int32_t expected, std::string& report)
{
    const auto count = static_cast<int32_t>(modes.size());
    return AppendReportLine(count == expected, report,
                            "Input preset file contains (%d) Output Modes. It should be (%d).", count, expected);
}

bool CheckSoundModeCounts(const ModeMap& modes, int32_t expected, std::string& report)
{
    bool ok = true;
    // Only output modes found in the map are visited; one that is absent altogether is left to
    // CheckOutputModeCount.
    for (const auto& [output, soundModes] : modes)
    {
        const auto count = static_cast<int32_t>(soundModes.size());
        ok &= AppendReportLine(count == expected, report, "Output Mode (%d) has (%d) Sound Modes. It should be (%d).",
                               output, count, expected);
    }
    return ok;
}

bool CheckDefaultSoundModes(const CVexoAudioPresetSet& set, SoundMode expected, std::string& report)
{
    std::map<OutputMode, SoundMode> firstDefaults;
    for (const CVexoAudioPreset* preset : PresetSelector("*|*|0").SelectPresets(set))
    {
        // try_emplace keeps the first default in list order and ignores later ones. An output mode
        // without a default gets no entry and is not reported here; CheckOneDefaultPerOutput
        // judges both cases.
        if (preset->IsDefault())
            firstDefaults.try_emplace(preset->GetOutputMode(), preset->GetSoundMode());
    }

    bool ok = true;
    for (const auto& [output, sound] : firstDefaults)
    {
        // Despite the word WARNING in the message, a mismatch makes the result false.
        ok &=
            AppendReportLine(sound == expected, report,
                             "WARNING : Sound Mode (%d) is default Sound Mode for Output Mode (%d). It should be (%d).",
                             sound, output, expected);
    }
    return ok;
}

bool CheckSubTypeCounts(const CVexoAudioPresetSet& set, int32_t expected, std::string& report)
{
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, PresetSelector("*|*|*"), Filing::ByTypeMask))
    {
        const auto& [output, sound] = mode;
        const auto count = static_cast<int32_t>(presets.subPresets.size());
        // A mode with no sub-presets passes. With 6 expected, 0 and 6 are accepted and 5 is
        // reported.
        ok &= AppendReportLine(count == 0 || count == expected, report,
                               "[%d, %d] preset has (%d) number of Sub Types. It should be (%d).", output, sound, count,
                               expected);
    }
    return ok;
}

} // namespace

bool CheckProductType(const CVexoAudioPresetSet& set, std::string& report)
{
    // Product types 5 and 6 share the voice layouts but still fail here, since only the one number
    // is accepted.
    return AppendReportLine(set.GetProductType() == kVoiceProductType, report, "Product Type should be \"%s\"",
                            VoiceProductName().c_str());
}

bool CheckProductVersion(const CVexoAudioPresetSet& set, std::string& report, int32_t majorVersion,
                         int32_t minorVersion)
{
    const PresetSetHeader& header = set.GetHeader();
    bool ok = AppendReportLine(header.majorVersion == majorVersion, report, "Product Major version should be %d",
                               majorVersion);
    // kAnyMinorVersion switches this test off. A wrong major version does not skip it, so both
    // lines can appear.
    ok &= AppendReportLine(minorVersion == kAnyMinorVersion || header.minorVersion == minorVersion, report,
                           "Product Minor version should be %d", minorVersion);
    return ok;
}

void CheckDuplicatePresets(const CVexoAudioPresetSet& set, std::string& report)
{
    std::map<PresetKey, int32_t> counts;
    // A new key starts at 0, so a key in the map has a count of at least 1 and only repeated ones
    // are reported.
    for (const auto& preset : set.GetPresets())
        ++counts[preset->GetKey()];

    for (const auto& [key, count] : counts)
    {
        // The third number is the type mask itself, not the bit index that FormatPresetId prints:
        // the sub-preset of mask 4 appears here as 4 and there as 2.
        AppendReportLine(count == 1, report, "[%d, %d, %d] has %d presets for the same output/sound/type combination",
                         key.outputMode, key.soundMode, key.typeMask, count);
    }
}

bool CheckPresetsExist(const CVexoAudioPresetSet& set, std::string& report)
{
    // Asks for 2 x 3 x 4 = 24 presets. The last field means bits 0 to 3, thus type masks 1, 2, 4
    // and 8, so main presets are not looked for.
    const std::vector<MissingPresetId> missing = PresetSelector("0-1|0-2|0-3").FindMissingPresets(set);
    for (const MissingPresetId& id : missing)
        AppendReportLine(false, report, "%s Preset does not exists", FormatMissingPresetId(&id));
    return missing.empty();
}

bool CheckPresetNames(const CVexoAudioPresetSet& set, std::string& report, const char* name, const char* rule)
{
    bool ok = true;
    // A rule that matches no preset leaves ok set, so a true result does not prove that the
    // presets exist.
    for (const CVexoAudioPreset* preset : PresetSelector(rule).SelectPresets(set))
    {
        ok &= AppendReportLine(preset->GetName() == name, report, "%s Preset name mismatch, should be \"%s\"",
                               FormatPresetId(preset), name);
    }
    return ok;
}

bool CheckDefaultFlag(const CVexoAudioPresetSet& set, std::string& report, const char* rule, bool mustBeDefault)
{
    bool ok = true;
    for (const CVexoAudioPreset* preset : PresetSelector(rule).SelectPresets(set))
    {
        ok &= AppendReportLine(preset->IsDefault() == mustBeDefault, report,
                               mustBeDefault ? "%s Preset must be set to default"
                                             : "%s Preset must NOT be set to default",
                               FormatPresetId(preset));
    }
    return ok;
}

void CheckDefaultCount(OutputMode output, int32_t defaultCount, std::string& report)
{
    // A count of 0 breaks this rule and a count of 2 the next, so at most one line is added.
    AppendReportLine(defaultCount >= 1, report, "[%d, x] Default flag was not defined to any of the sound modes",
                     output);
    AppendReportLine(defaultCount <= 1, report, "[%d, x] Default flag was defined to more than one sound mode", output);
}

bool CheckOneDefaultPerOutput(const CVexoAudioPresetSet& set, std::string& report)
{
    std::map<OutputMode, int32_t> defaultCounts;
    // Adding 0 still creates the entry, so an output mode without any default is kept with count 0
    // and reported below.
    for (const auto& [mode, presets] : FileByMode(set, PresetSelector("*|*|0"), Filing::ByTypeMask))
        defaultCounts[presets.base->GetOutputMode()] += presets.base->IsDefault() ? 1 : 0;

    for (const auto& [output, count] : defaultCounts)
        CheckDefaultCount(output, count, report);
    return true;
}

bool CheckPresetStructure(const CVexoAudioPresetSet& set, std::string& report, uint32_t productType,
                          int32_t majorVersion, bool checkOutputCount, bool variant, bool checkDefaultSoundMode)
{
    ModeMap modes;
    BuildModeMap(modes, set);

    bool ok = true;
    if (checkOutputCount)
        ok &= CheckOutputModeCount(modes, ExpectedOutputModeCount(productType, majorVersion), report);
    // The variant has no say in the mode counts; it changes only the default sound mode and the
    // number of sub-types. For product type 3 that means default 0 and 4 sub-types, or default 1
    // and 6 with the variant.
    ok &= CheckSoundModeCounts(modes, ExpectedSoundModeCount(productType, majorVersion), report);
    if (checkDefaultSoundMode)
        ok &= CheckDefaultSoundModes(set, ExpectedDefaultSoundMode(productType, majorVersion, variant), report);
    ok &= CheckSubTypeCounts(set, ExpectedSubTypeCount(productType, variant), report);
    return ok;
}
