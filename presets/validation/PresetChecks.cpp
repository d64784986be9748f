/*
 * Tests single parameters of a preset, or the parameter ids of two presets, and writes what breaks
 * a rule into the caller's report. The Require and Forbid functions only choose flags for
 * CheckParameter, which looks the parameter up through FindParameter and weighs its value with
 * ValuesAgree. CheckSameParameterIds compares ids and never values. The checks return no verdict;
 * the report text is their only result.
 */
#include "presets/validation/PresetChecks.h"

#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "presets/model/ParamIndex.h"
#include "presets/validation/Report.h"

#include <cmath>

namespace
{

// The line that quotes two preset names is cut sooner than others.
constexpr int kMaxNamesLineLength = 299;

} // namespace

bool ValuesAgree(double a, double b, int32_t scale)
{
    // kExactly is 1 but does not mean rounding to whole numbers: 1.2 and 1.4 differ here, though
    // the rounding below would make both 1.
    if (scale == kExactly)
        return a == b;
    // At kToSixDecimals 0.1234561 and 0.1234564 both become 123456 and agree, while 0.1234566
    // becomes 123457. Values closer than one step can still differ when a rounding border lies
    // between them.
    return std::floor(a * scale + 0.5) == std::floor(b * scale + 0.5);
}

std::optional<double> FindParameter(const CVexoAudioPreset& preset, uint32_t id)
{
    double value = 0;
    if (!preset.GetParam(id, &value))
        return std::nullopt;
    return value;
}

void CheckParameter(const CVexoAudioPreset* preset, uint32_t id, std::string& report, bool checkPresence,
                    bool checkValue, double value, bool mustExist, int32_t scale)
{
    if (!preset)
        return;

    const std::optional<double> held = FindParameter(*preset, id);
    if (checkPresence && held.has_value() != mustExist)
    {
        AppendReportLine(false, report,
                         mustExist ? "%s Parameter %s (param %d) does not exist"
                                   : "%s Parameter %s (param %d) exist and should be removed",
                         FormatPresetId(preset), ParamDisplayName(id).c_str(), id);
    }
    // A missing parameter has no value to compare, so under RequireValue it yields the presence
    // line alone.
    if (checkValue && held && !ValuesAgree(*held, value, scale))
    {
        AppendReportLine(false, report, "%s Parameter \"%s\" (param %d) value must be %g", FormatPresetId(preset),
                         ParamDisplayName(id).c_str(), id, value);
    }
}

void RequireParameter(const CVexoAudioPreset* preset, uint32_t id, std::string& report)
{
    CheckParameter(preset, id, report, /*checkPresence=*/true, /*checkValue=*/false, 0, /*mustExist=*/true, kExactly);
}

void ForbidParameter(const CVexoAudioPreset* preset, uint32_t id, std::string& report)
{
    CheckParameter(preset, id, report, /*checkPresence=*/true, /*checkValue=*/false, 0, /*mustExist=*/false, kExactly);
}

void RequireValue(const CVexoAudioPreset* preset, uint32_t id, double value, std::string& report, int32_t scale)
{
    CheckParameter(preset, id, report, /*checkPresence=*/true, /*checkValue=*/true, value, /*mustExist=*/true, scale);
}

void RequireValueIfHeld(const CVexoAudioPreset* preset, uint32_t id, double value, std::string& report)
{
    CheckParameter(preset, id, report, /*checkPresence=*/false, /*checkValue=*/true, value, /*mustExist=*/true,
                   kExactly);
}

void CheckSameParameterIds(const CVexoAudioPreset* a, const CVexoAudioPreset* b, std::string& report)
{
    if (!a || !b)
        return;

    // Copied because FormatPresetId(b) below writes into the same buffer; without the copy the
    // line could name one preset twice.
    const std::string idOfA = FormatPresetId(a);
    const ParamIndex paramsOfB(*b);
    for (const uint32_t id : a->GetParamIds())
    {
        if (paramsOfB.Contains(id))
            continue;
        const std::string line = FormatText(
            "%s Parameter \"%s\" (param %d) exist in preset \"%s\" but not exist in preset %s \"%s\"", idOfA.c_str(),
            ParamDisplayName(id).c_str(), id, a->GetName().c_str(), FormatPresetId(b), b->GetName().c_str());
        // The finished line goes in as an argument, so a percent sign in a preset name is not read
        // as a format.
        AppendReportLine(false, report, "%.*s", kMaxNamesLineLength, line.c_str());
    }
}

void CheckSameParameterIdsBothWays(const CVexoAudioPreset* a, const CVexoAudioPreset* b, std::string& report)
{
    CheckSameParameterIds(a, b, report);
    CheckSameParameterIds(b, a, report);
}
