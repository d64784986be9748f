#include "presets/validation/BaseChecks.h"

#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "presets/model/ParamIndex.h"
#include "presets/validation/ModeTree.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/Report.h"

#include <map>

namespace
{

bool ReportMissingParameter(const CVexoAudioPreset& preset, uint32_t id, std::string& report)
{
    return AppendReportLine(false, report, "%s Parameter %s (param %d) does not exist.", FormatPresetId(&preset),
                            ParamDisplayName(id).c_str(), id);
}

bool CheckOffsetFromBase(const CVexoAudioPreset& preset, uint32_t id, double value, double baseValue, double offset,
                         std::string& report)
{
    if (ValuesAgree(value + offset, baseValue, kToSixDecimals))
        return true;

    const std::string name = ParamDisplayName(id);
    if (offset == 0)
    {
        return AppendReportLine(false, report, "%s %s (param %d) value (=%g) is different then base value (=%g).",
                                FormatPresetId(&preset), name.c_str(), id, value, baseValue);
    }
    return AppendReportLine(false, report,
                            "%s %s (param %d) value (=%g) should be (%g = base-param-value (%g) + offset (%g) ).",
                            FormatPresetId(&preset), name.c_str(), id, value, baseValue - offset, baseValue, -offset);
}

bool CheckModeAgainstBase(const ModePresets& presets, const std::vector<uint32_t>& ids, double offset,
                          std::string& report)
{
    bool ok = true;
    std::map<uint32_t, double> baseValues;
    if (presets.base)
    {
        // Read before sorting: of a repeated id the base's first entry counts, but a sub-preset's last.
        for (const uint32_t id : ids)
        {
            if (const std::optional<double> value = FindParameter(*presets.base, id))
                baseValues[id] = *value;
            else
                ok &= ReportMissingParameter(*presets.base, id, report);
        }
        presets.base->Canonicalize();
    }

    for (const auto& [typeMask, preset] : presets.subPresets)
    {
        preset->Canonicalize();
        for (const uint32_t id : ids)
        {
            const std::optional<double> value = FindParameter(*preset, id);
            if (!value)
                ok &= ReportMissingParameter(*preset, id, report);
            else if (baseValues.contains(id))
                ok &= CheckOffsetFromBase(*preset, id, *value, baseValues[id], offset, report);
        }
    }
    return ok;
}

bool CheckRepeatsBase(const CVexoAudioPreset& preset, const CVexoAudioPreset& base, std::string& report)
{
    const std::string baseId = FormatPresetId(&base);
    const ParamIndex baseValues(base);
    bool ok = true;
    uint32_t id = 0;
    double value = 0;
    for (int32_t position = 0; preset.GetParamAt(position, &id, &value); ++position)
    {
        const std::optional<double> baseValue = baseValues.Find(id);
        if (baseValue == value)
            continue;

        const std::string name = ParamDisplayName(id);
        if (baseValue)
        {
            ok &= AppendReportLine(
                false, report,
                "%s (param %d, value = %g) in %s preset must have the same value (%g) as in %s base-preset.",
                name.c_str(), id, value, FormatPresetId(&preset), *baseValue, baseId.c_str());
        }
        else
        {
            ok &= AppendReportLine(
                false, report, "%s (param %d, value = %g) exists in %s preset but does not exists in %s base-preset.",
                name.c_str(), id, value, FormatPresetId(&preset), baseId.c_str());
        }
    }
    return ok;
}

} // namespace

bool CheckParametersAgainstBase(CVexoAudioPresetSet& set, std::string& report, const char* rule, double offset)
{
    const PresetSelector selector(rule);
    const std::vector<uint32_t> ids = selector.GetParameterIds();
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, selector, Filing::ByTypeMask))
        ok &= CheckModeAgainstBase(presets, ids, offset, report);
    return ok;
}

bool CheckMinimumWhenSubPresetDefault(const CVexoAudioPresetSet& set, std::string& report, double minimum)
{
    const PresetSelector selector("*|*|0,4|17");
    const uint32_t id = selector.GetParameterIds().front();
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, selector, Filing::ByTypeMask))
    {
        if (!presets.base || !presets.HasDefaultSubPreset())
            continue;

        const std::optional<double> value = FindParameter(*presets.base, id);
        if (!value)
        {
            ok &= ReportMissingParameter(*presets.base, id, report);
        }
        else if (*value < minimum)
        {
            ok &= AppendReportLine(false, report, "%s %s (param %d) value (=%g) should be equal or greater than %g.",
                                   FormatPresetId(presets.base), ParamDisplayName(id).c_str(), id, *value, minimum);
        }
    }
    return ok;
}

bool CheckValueByDefaultSubPreset(const CVexoAudioPresetSet& set, std::string& report, double expected,
                                  bool whenNoDefault)
{
    const PresetSelector selector("*|*|0,2|20");
    const uint32_t id = selector.GetParameterIds().front();
    const std::string name = ParamDisplayName(id);
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, selector, Filing::ByTypeMask))
    {
        if (!presets.base || presets.HasDefaultSubPreset() == whenNoDefault)
            continue;

        const char* baseId = FormatPresetId(presets.base);
        if (const std::optional<double> value = FindParameter(*presets.base, id))
        {
            ok &= AppendReportLine(*value == expected, report, "%s %s (param %d) value (=%g) should be equal to %g.",
                                   baseId, name.c_str(), id, *value, expected);
        }
        else
        {
            ok &= AppendReportLine(false, report,
                                   "%s Parameter %s (param %d) does not exist. %s (param %d) must exist with value %g.",
                                   baseId, name.c_str(), id, name.c_str(), id, expected);
        }
    }
    return ok;
}

bool CheckDefaultSubPresetsAgainstBase(CVexoAudioPresetSet& set, std::string& report)
{
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, PresetSelector("*|*|0, 3-5"), Filing::BySubType))
    {
        if (!presets.base)
            continue;
        presets.base->Canonicalize();

        for (const auto& [subType, preset] : presets.subPresets)
        {
            if (!preset->IsDefault())
                continue;
            preset->Canonicalize();
            ok &= CheckRepeatsBase(*preset, *presets.base, report);
        }
    }
    return ok;
}

bool CheckDefaultWhenBaseParameterZero(CVexoAudioPresetSet& set, std::string& report)
{
    const PresetSelector selector("*|*|0, 3|153");
    const uint32_t id = selector.GetParameterIds().front();
    bool ok = true;
    for (const auto& [mode, presets] : FileByMode(set, selector, Filing::BySubType))
    {
        if (!presets.base)
            continue;
        presets.base->Canonicalize();
        if (FindParameter(*presets.base, id) != 0.0)
            continue;

        const std::string baseId = FormatPresetId(presets.base);
        for (const auto& [subType, preset] : presets.subPresets)
        {
            ok &= AppendReportLine(preset->IsDefault(), report,
                                   "%s preset MUST be set to default as %s base-preset has %s (param %d) = 0.",
                                   FormatPresetId(preset), baseId.c_str(), ParamDisplayName(id).c_str(), id);
        }
    }
    return ok;
}
