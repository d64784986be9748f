/*
 * Checks the parameters of presets picked by a rule string: single values, the number of
 * parameters, and whether presets hold the same ones. Some checks compare the selection with its
 * first preset; others file it by mode and look at each mode's sub-presets. Those that compare
 * lists or look for required ids canonicalize the presets first, which is why they take a set that
 * they may change. Broken rules are appended to the report, and a check goes on after the first.
 */
#include "presets/validation/ParameterChecks.h"

#include "presets/model/Equality.h"
#include "presets/validation/ModeTree.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/Report.h"

#include <algorithm>

namespace
{

// The line that quotes two id lists is cut sooner than others.
constexpr int kMaxIdListsLineLength = 499;

// The preset's parameters whose ids are in the list, or else those that are not.
CVexoAudioPreset FilterParameters(const CVexoAudioPreset& preset, const std::vector<uint32_t>& ids, bool keepListed)
{
    // The result carries only ids and values, not the key of the original, so messages must be
    // formatted from the original preset.
    CVexoAudioPreset kept;
    uint32_t id = 0;
    double value = 0;
    for (int32_t position = 0; preset.GetParamAt(position, &id, &value); ++position)
    {
        const bool listed = std::ranges::find(ids, id) != ids.end();
        // With the list {27}, true keeps parameter 27 alone and false keeps everything except 27.
        // An empty list with false keeps all parameters.
        if (listed == keepListed)
            kept.AppendParam(id, value);
    }
    return kept;
}

bool CheckIdListsMatch(const CVexoAudioPreset& reference, const CVexoAudioPreset& preset, std::string& report)
{
    if (IdListsEqual(reference.GetParamIds(), preset.GetParamIds()))
        return true;

    // Copied into a string, so the text no longer depends on what FormatPresetId returned when it
    // is called again below.
    const std::string referenceId = FormatPresetId(&reference);
    const std::string line = FormatText(
        "%s preset contains %s parameters while %s preset contains %s parameters. Their parameters MUST match.",
        referenceId.c_str(), FormatIdList(reference.GetParamIds()).c_str(), FormatPresetId(&preset),
        FormatIdList(preset.GetParamIds()).c_str());
    // The finished line is passed as an argument, not as the format, and the precision cuts it
    // after 499 characters.
    return AppendReportLine(false, report, "%.*s", kMaxIdListsLineLength, line.c_str());
}

} // namespace

bool CheckParameterInPresets(const CVexoAudioPresetSet& set, std::string& report, const char* rule, bool checkPresence,
                             uint32_t id, double value)
{
    const ParameterRuleEntry entry{.checkPresence = checkPresence, .checkValue = true, .id = id, .value = value};
    // The single entry is viewed as a table of length 1; it lives on this stack frame, which lasts
    // until the call returns.
    return CheckParameterTable(set, report, rule, {&entry, 1});
}

bool CheckParameterTable(const CVexoAudioPresetSet& set, std::string& report, const char* rule,
                         std::span<const ParameterRuleEntry> table)
{
    for (const CVexoAudioPreset* preset : PresetSelector(rule).SelectPresets(set))
    {
        for (const auto& [checkPresence, checkValue, id, value] : table)
            CheckParameter(preset, id, report, checkPresence, checkValue, value, /*mustExist=*/true, kExactly);
    }
    return true;
}

bool CheckParameterCount(const CVexoAudioPresetSet& set, std::string& report)
{
    constexpr int32_t kCount = 3;
    bool ok = true;
    for (const CVexoAudioPreset* preset : PresetSelector("0|*|3-5").SelectPresets(set))
    {
        // The &= operator does not short-circuit, so every wrong preset gets its line even after
        // ok has become false.
        ok &= AppendReportLine(
            preset->GetParamCount() == kCount, report,
            "%s Preset does not contain %d number of parameters. It must contain exactly %d number of parameters.",
            FormatPresetId(preset), kCount, kCount);
    }
    return ok;
}

bool CheckParameterSetsMatch(CVexoAudioPresetSet& set, std::string& report, const char* rule, bool compareValues,
                             bool listedIdsOnly)
{
    const PresetSelector selector(rule);
    const std::vector<CVexoAudioPreset*> presets = selector.SelectPresets(set);
    // An empty selection breaks no rule, and front() below needs at least one preset.
    if (presets.empty())
        return true;
    // All presets are put in canonical order before any is compared, so that a mere difference in
    // order does not count as a mismatch.
    for (CVexoAudioPreset* preset : presets)
        preset->Canonicalize();

    const std::vector<uint32_t> ids = selector.GetParameterIds();
    // The first selected preset sets the standard for the others. A selection of one therefore
    // passes, since the loop below has nothing to compare.
    const CVexoAudioPreset reference = FilterParameters(*presets.front(), ids, listedIdsOnly);
    const std::string referenceId = FormatPresetId(presets.front());

    bool ok = true;
    for (const CVexoAudioPreset* preset : std::span(presets).subspan(1))
    {
        const CVexoAudioPreset compared = FilterParameters(*preset, ids, listedIdsOnly);
        // The same filter has been applied to both sides. Values matter only on request, and are
        // looked at only when the ids agree.
        const bool differs = IdListsDiffer(compared.GetParamIds(), reference.GetParamIds()) ||
                             (compareValues && ValueListsDiffer(compared.GetParamValues(), reference.GetParamValues()));
        ok &= AppendReportLine(!differs, report,
                               compareValues ? "%s parameters and their values do not match with %s."
                                             : "%s parameters do not match with %s.",
                               FormatPresetId(preset), referenceId.c_str());
    }
    return ok;
}

bool CheckRequiredSubPresetParameters(CVexoAudioPresetSet& set, std::string& report)
{
    const PresetSelector selector("*|*|3-5|27, 153");
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, selector, Filing::BySubType))
    {
        for (const auto& [subType, preset] : presets.subPresets)
        {
            preset->Canonicalize();
            // Starts with all the required ids and strikes out those the preset holds: one that
            // has 27 but not 153 leaves 153 for the message.
            std::vector<uint32_t> missing = selector.GetParameterIds();
            for (const uint32_t id : preset->GetParamIds())
                std::erase(missing, id);
            ok &= AppendReportLine(missing.empty(), report, "%s preset MUST contain %s parameters.",
                                   FormatPresetId(preset), FormatIdList(missing).c_str());
        }
    }
    return ok;
}

bool CheckSubPresetParametersMatch(CVexoAudioPresetSet& set, std::string& report)
{
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, PresetSelector("*|*|3-5"), Filing::BySubType))
    {
        // Each mode starts without a reference, so presets of different modes are never compared.
        const CVexoAudioPreset* reference = nullptr;
        for (const auto& [subType, preset] : presets.subPresets)
        {
            preset->Canonicalize();
            // The first sub-preset with any parameters becomes the reference. Empty ones before it
            // are passed over, while an empty one after it is compared: with counts 0, 2 and 0,
            // the second is the reference and the third is checked against it.
            if (reference)
                ok &= CheckIdListsMatch(*reference, *preset, report);
            else if (preset->GetParamCount() > 0)
                reference = preset;
        }
    }
    return ok;
}
