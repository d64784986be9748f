/*
 * Reports presets whose left and right equaliser settings disagree although the discrete mode is
 * off. ValidateEqLeftRight walks the set and hands each band of such a preset to CheckBand, which
 * compares the two sides setting by setting through FindSides. Lines collect in one string, which
 * stays empty when nothing differs.
 */
#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/Report.h"
#include "presets/validation/Validators.h"

namespace
{

// One parameter of a band, by its two ids in the first band.
struct BandSetting
{
    const char* name;
    uint32_t leftId;
    uint32_t rightId;
};

constexpr BandSetting kActive{"Active", VAAP_BAND1_ACTIVE, VAAP_BAND1_R_ACTIVE};
constexpr BandSetting kFilterSettings[] = {
    {"Type", VAAP_BAND1_TYPE, VAAP_BAND1_R_TYPE},
    {"Freq", VAAP_BAND1_FREQ, VAAP_BAND1_R_FREQ},
    {"Gain", VAAP_BAND1_GAIN, VAAP_BAND1_R_GAIN},
    {"Q", VAAP_BAND1_Q, VAAP_BAND1_R_Q},
};

struct Sides
{
    double left;
    double right;
};

// Empty unless the preset holds both.
std::optional<Sides> FindSides(const CVexoAudioPreset& preset, int band, const BandSetting& setting)
{
    const std::optional<double> left = FindParameter(preset, BandParameterId(setting.leftId, band));
    const std::optional<double> right = FindParameter(preset, BandParameterId(setting.rightId, band));
    // A setting held for one side only counts as no pair, so it is skipped and never reported as a
    // difference.
    if (!left || !right)
        return std::nullopt;
    return Sides{*left, *right};
}

void CheckSidesAgree(const CVexoAudioPreset& preset, int band, const BandSetting& setting, std::string& report)
{
    const std::optional<Sides> sides = FindSides(preset, band, setting);
    // The values are compared exactly, without any tolerance.
    if (!sides || sides->left == sides->right)
        return;
    AppendReportLine(false, report, "%s Non-discrete mode EQ band #%d, [%s] is different between Left and Right",
                     FormatPresetId(&preset), band + 1, setting.name);
}

void CheckBand(const CVexoAudioPreset& preset, int band, std::string& report)
{
    const std::optional<Sides> active = FindSides(preset, band, kActive);
    // A band that is off on both sides may differ in its filter settings. A band on at one side
    // only goes on: 1 and 0 give a line for Active, then one for each filter setting that differs.
    if (!active || (active->left == 0 && active->right == 0))
        return;

    CheckSidesAgree(preset, band, kActive, report);
    for (const BandSetting& setting : kFilterSettings)
        CheckSidesAgree(preset, band, setting, report);
}

} // namespace

std::string ValidateEqLeftRight(const CVexoAudioPresetSet& set)
{
    std::string report;
    for (const auto& preset : set.GetPresets())
    {
        // A preset without this parameter counts as non-discrete and is checked.
        if (FindParameter(*preset, VAAP_DISCRETE_EQ_MODE).value_or(0) != 0)
            continue;
        for (int band = 0; band < kEqualiserBandCount; ++band)
            CheckBand(*preset, band, report);
    }
    return report;
}
