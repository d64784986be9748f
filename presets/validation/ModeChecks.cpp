/*
 * Checks the presets of one output and sound mode: that they exist, which of them are default, and
 * which parameters and values they hold. Most expectations start from the main preset, whose
 * on/off parameters decide through DefaultsBySwitch which sub-presets must be default. Both
 * leveler layouts share CheckLeveler, and comparisons with the main preset's values share
 * CheckEntriesEqualBase. The functions keep no state between calls; each looks its presets up anew
 * and appends to the caller's report.
 */
#include "presets/validation/ModeChecks.h"

#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "presets/model/ParamIndex.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/ProductLayout.h"
#include "presets/validation/Report.h"

#include <algorithm>
#include <array>

namespace
{

// Holds all that differs between the two leveler layouts, so that CheckLeveler can serve both: the
// masks to look up and the words for the messages.
struct LevelerLayout
{
    uint32_t offMask;
    uint32_t normalMask;
    uint32_t midnightMask;
    const char* offName;
    const char* normalName;
    const char* midnightName;
    const char* than; // as the layout's messages spell the word
};

constexpr LevelerLayout kFixedLeveler{kOffMask, kNormalMask, kMidnightMask, "Off", "Normal", "Midnight", "then"};
constexpr LevelerLayout kLeveler{kLevelerOffMask, kLevelerNormalMask, kLevelerMidnightMask,
                                 "LevelerOff",    "LevelerNormal",    "LevelerMidnight",
                                 "than"};

// The parameters in which Off may differ from the main preset.
constexpr std::array kLevelerParameters{VAAP_LEVELER_ACTIVE, VAAP_LEVELER_TARGET, VAAP_LEVELER_MAKEUP,
                                        VAAP_LEVELER_CURVE};

// CheckFirstSubPreset wants each of these at 0 in output modes from 1 on.
constexpr std::array kEffectSwitches{VAAP_BYPASS_ALL,     VAAP_VEXO_BASS_ACTIVE, VAAP_VEXO_HF_ACTIVE,
                                     VAAP_VEXO_3D_ACTIVE, VAAP_IVOLUME_ACTIVE,   VAAP_IPEQ_ACTIVE,
                                     VAAP_AEQ_ACTIVE,     VAAP_CENTER_ACTIVE,    VAAP_LEVELER_ACTIVE};

// Equals the number of values that CheckVolumeOffSubPreset requires from output mode 1 on: two for
// every mode and five more. A value added there must raise this count and the number written in
// the message too.
constexpr int32_t kVolumeOffParameterCount = 7;

constexpr int kFixedLayoutBandCount = 5;

// One parameter of the second equaliser, with its value in each band of the fixed layout.
struct FixedBandValues
{
    uint32_t firstBandId;
    std::array<double, kFixedLayoutBandCount> values;
};

// The position in each row is the band, counted from 0: the third band must be active, with type
// 0, frequency 512, Q 3 and gain 0.
constexpr FixedBandValues kFixedLayoutBands[] = {
    {VAAP_PEQ2_BAND1_ACTIVE, {1, 1, 1, 1, 1}},
    {VAAP_PEQ2_BAND1_TYPE, {0, 0, 0, 0, 0}},
    {VAAP_PEQ2_BAND1_FREQ, {64, 128, 512, 2048, 8192}},
    {VAAP_PEQ2_BAND1_Q, {3, 3, 3, 3, 3}},
    {VAAP_PEQ2_BAND1_GAIN, {0, 0, 0, 0, 0}},
};

// Indexed by band like the Q table below; each frequency is twice the one before.
constexpr double kPeq2Frequencies[kEqualiserBandCount] = {32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384};
constexpr double kPeq2Qs[kEqualiserBandCount] = {0.4, 3, 3, 3, 3, 3, 3, 3, 3, 0.707107};

// A null set gives a null preset, so the callers need to test the preset only.
const CVexoAudioPreset* Find(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, uint32_t typeMask)
{
    return set ? set->FindPreset(output, sound, typeMask) : nullptr;
}

// The default flags that one on/off parameter of a main preset demands of the mode's sub-presets.
class DefaultsBySwitch
{
public:
    // The opening of the messages is built once, for example "[1, 2] ... is 1" for output mode 1
    // and sound mode 2. The base is not kept, but the report is held by reference and must outlive
    // the object.
    DefaultsBySwitch(const CVexoAudioPreset& base, uint32_t id, bool on, std::string& report)
        : m_reason(FormatText("[%d, %d] %s (param %d) is %d", base.GetOutputMode(), base.GetSoundMode(),
                              ParamDisplayName(id).c_str(), id, on ? 1 : 0)),
          m_report(report)
    {
    }

    void Require(const CVexoAudioPreset* subPreset, const char* name, bool isDefault) const
    {
        // A missing sub-preset breaks no rule here; its absence is for CheckSubPresetExists to
        // report.
        AppendReportLine(!subPreset || subPreset->IsDefault() == isDefault, m_report,
                         "%s then sub-preset %s %s be set to default", m_reason.c_str(), name,
                         isDefault ? "must" : "must NOT");
    }

    void RequireOneOf(const CVexoAudioPreset* a, const char* nameOfA, const CVexoAudioPreset* b,
                      const char* nameOfB) const
    {
        // The flags must differ, so two defaults fail and so does none. The rule is skipped unless
        // both sub-presets exist.
        AppendReportLine(!a || !b || a->IsDefault() != b->IsDefault(), m_report,
                         "%s then sub-preset %s OR %s must be set to default (not both)", m_reason.c_str(), nameOfA,
                         nameOfB);
    }

private:
    std::string m_reason;
    std::string& m_report;
};

// Compares every entry of the sub-preset whose id the filter admits and the main preset holds. A repeated id has the
// value of its first entry throughout.
void CheckEntriesEqualBase(const CVexoAudioPreset& subPreset, const CVexoAudioPreset& base, bool (*admits)(uint32_t id),
                           const char* than, std::string& report)
{
    const ParamIndex values(subPreset);
    const ParamIndex baseValues(base);
    // The walk follows the sub-preset's own entries, so a parameter that only the base holds is
    // not noticed. An id that occurs twice with a differing value gives two lines.
    for (const uint32_t id : subPreset.GetParamIds())
    {
        if (!admits(id))
            continue;
        const std::optional<double> value = values.Find(id);
        const std::optional<double> baseValue = baseValues.Find(id);
        // Values are compared exactly, and an id that the base lacks is passed over.
        if (value && baseValue && *value != *baseValue)
        {
            AppendReportLine(false, report, "%s %s (param %d) value (=%g) is different %s base value (=%g)",
                             FormatPresetId(&subPreset), ParamDisplayName(id).c_str(), id, *value, than, *baseValue);
        }
    }
}

bool IsOutsideLeveler(uint32_t id)
{
    // Admits everything but the leveler's own four parameters, which Off may set for itself.
    return std::ranges::find(kLevelerParameters, id) == kLevelerParameters.end();
}

bool IsLevelerLevel(uint32_t id)
{
    return id == VAAP_LEVELER_TARGET || id == VAAP_LEVELER_MAKEUP;
}

void CheckLeveler(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, const LevelerLayout& layout,
                  bool offRepeatsBase, std::string& report)
{
    const CVexoAudioPreset* base = Find(set, output, sound, kMainPresetMask);
    if (!base)
        return;
    RequireParameter(base, VAAP_LEVELER_ACTIVE, report);
    const std::optional<double> active = FindParameter(*base, VAAP_LEVELER_ACTIVE);
    // Without the switch's value no default can be derived, so the remaining leveler checks are
    // skipped too; RequireParameter has dealt with the absence.
    if (!active)
        return;

    const CVexoAudioPreset* off = Find(set, output, sound, layout.offMask);
    const CVexoAudioPreset* normal = Find(set, output, sound, layout.normalMask);
    const CVexoAudioPreset* midnight = Find(set, output, sound, layout.midnightMask);

    // Any value other than 0 counts as on.
    const bool on = *active != 0;
    const DefaultsBySwitch defaults(*base, VAAP_LEVELER_ACTIVE, on, report);
    // With the leveler on, Off must not be default and exactly one of Normal and Midnight must be.
    // With it off, Off must be default and the other two must not.
    defaults.Require(off, layout.offName, !on);
    if (on)
    {
        defaults.RequireOneOf(normal, layout.normalName, midnight, layout.midnightName);
    }
    else
    {
        defaults.Require(normal, layout.normalName, false);
        defaults.Require(midnight, layout.midnightName, false);
    }

    // Normal is the link between the pairs: if Off matches Normal and Normal matches Midnight, all
    // three agree. Off and Midnight are not compared directly.
    CheckSameParameterIdsBothWays(off, normal, report);
    CheckSameParameterIdsBothWays(normal, midnight, report);
    if (off && offRepeatsBase)
        CheckEntriesEqualBase(*off, *base, IsOutsideLeveler, layout.than, report);
}

} // namespace

void CheckSubPresetExists(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, int32_t bit,
                          std::string& report)
{
    if (!set)
        return;
    // The bit is a position that SubPresetMask turns into the key's mask; the message shows the
    // position, not the mask.
    AppendReportLine(set->FindPreset(output, sound, SubPresetMask(bit)) != nullptr, report,
                     "[%d, %d, %d] Sub-preset does not exist", output, sound, bit);
}

void CheckPresetAndSubPresets(const CVexoAudioPresetSet& set, OutputMode output, SoundMode sound, int32_t count,
                              std::string& report)
{
    AppendReportLine(set.FindPreset(output, sound, kMainPresetMask) != nullptr, report,
                     "[%d, %d] Preset does not exist", output, sound);
    // A count of 6 checks the bits 0 to 5.
    for (int32_t bit = 0; bit < count; ++bit)
        CheckSubPresetExists(&set, output, sound, bit, report);
}

void CheckOffNormalMidnight(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report)
{
    CheckLeveler(set, output, sound, kFixedLeveler, /*offRepeatsBase=*/true, report);
}

void CheckLevelerSubPresets(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report,
                            uint8_t majorVersion)
{
    // With version 3 Off must repeat the main preset outside the leveler; from version 4 on it may
    // differ.
    CheckLeveler(set, output, sound, kLeveler, /*offRepeatsBase=*/majorVersion < 4, report);
}

void CheckVolumeOffSubPreset(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report)
{
    const CVexoAudioPreset* base = Find(set, output, sound, kMainPresetMask);
    const CVexoAudioPreset* volumeOff = Find(set, output, sound, kVolumeOffMask);
    if (!base || !volumeOff)
        return;

    RequireParameter(base, VAAP_IVOLUME_ACTIVE, report);
    RequireValue(volumeOff, VAAP_IVOLUME_ACTIVE, 1, report);
    RequireValue(volumeOff, VAAP_IVOLUME_GAIN, 0, report);
    // In output mode 0 only the two values above are required, and further parameters are allowed.
    if (output >= 1)
    {
        RequireValue(volumeOff, VAAP_IVOLUME_DYNAMIC, -80, report);
        RequireValue(volumeOff, VAAP_IVOLUME_LOW_LEVEL_GAIN, 0, report);
        RequireValue(volumeOff, VAAP_IVOLUME_GATE, -140, report);
        RequireValue(volumeOff, VAAP_IVOLUME_HARDKNEE, 1, report);
        RequireValue(volumeOff, VAAP_IVOLUME_RANGE_FACTOR, 1, report);
        // Together with the seven required values, the exact count leaves no room for any other
        // parameter.
        AppendReportLine(volumeOff->GetParamCount() == kVolumeOffParameterCount, report,
                         "%s VolumeOff sub-preset must have exactly 7 parameters", FormatPresetId(volumeOff));
    }

    if (const std::optional<double> active = FindParameter(*base, VAAP_IVOLUME_ACTIVE))
    {
        const bool on = *active != 0;
        // The flag is the reverse of the switch: volume active at 0 demands that VolumeOff be
        // default, any other value that it not be.
        DefaultsBySwitch(*base, VAAP_IVOLUME_ACTIVE, on, report).Require(volumeOff, "VolumeOff", !on);
    }
}

void CheckValuesEqualBase(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report)
{
    const CVexoAudioPreset* first = Find(set, output, sound, kFirstSubPresetMask);
    const CVexoAudioPreset* base = Find(set, output, sound, kMainPresetMask);
    // Only target and make-up are compared, and only where both presets hold them; a missing one
    // gives no line here.
    if (first && base)
        CheckEntriesEqualBase(*first, *base, IsLevelerLevel, "than", report);
}

void CheckFirstSubPreset(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report)
{
    const CVexoAudioPreset* first = Find(set, output, sound, kFirstSubPresetMask);
    if (!first)
        return;

    AppendReportLine(!first->IsDefault(), report, "%s must NOT be set to default", FormatPresetId(first));
    // Output mode 0 is exempt from the switches, but not from the default rule above or the
    // leveler comparison below.
    if (output >= 1)
    {
        for (const uint32_t id : kEffectSwitches)
            RequireValue(first, id, 0, report);
    }
    CheckValuesEqualBase(set, output, sound, report);
}

void CheckEqBandDefaults(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report)
{
    const CVexoAudioPreset* base = Find(set, output, sound, kMainPresetMask);
    for (const auto& [firstBandId, values] : kFixedLayoutBands)
    {
        int band = 0;
        // The id is formed with the current band before the increment takes effect, so the first
        // value goes with band 0.
        for (const double value : values)
            RequireValue(base, BandParameterId(firstBandId, band++), value, report);
    }
    // Bands past the fixed layout's five must be present and off; their other settings are left
    // unchecked.
    for (int band = kFixedLayoutBandCount; band < kEqualiserBandCount; ++band)
        RequireValue(base, BandParameterId(VAAP_PEQ2_BAND1_ACTIVE, band), 0, report);
}

void CheckPeq2Default(const CVexoAudioPresetSet* set, OutputMode output, SoundMode sound, std::string& report)
{
    const CVexoAudioPreset* base = Find(set, output, sound, kMainPresetMask);
    // The main preset must hold nothing of the second equaliser. This runs before the lookup of
    // the PEQ2 sub-preset, so it applies even where that is absent.
    ForbidParameter(base, VAAP_IPEQ_2_ACTIVE, report);
    for (int band = 0; band < kEqualiserBandCount; ++band)
    {
        // Relies on the catalogue numbering a band's parameters without gaps from TYPE up to
        // ACTIVE; every id in that range is forbidden. A change to that order would change what is
        // checked.
        for (uint32_t id = VAAP_PEQ2_BAND1_TYPE; id <= VAAP_PEQ2_BAND1_ACTIVE; ++id)
            ForbidParameter(base, BandParameterId(id, band), report);
    }

    const CVexoAudioPreset* peq2 = Find(set, output, sound, kPeq2Mask);
    if (!peq2)
        return;

    // The equaliser as a whole must be off while each of its bands is on with gain 0.
    RequireValue(peq2, VAAP_IPEQ_2_ACTIVE, 0, report);
    AppendReportLine(peq2->IsDefault(), report, "%s PEQ2 Sub-preset must be set to default", FormatPresetId(peq2));
    for (int band = 0; band < kEqualiserBandCount; ++band)
    {
        RequireValue(peq2, BandParameterId(VAAP_PEQ2_BAND1_ACTIVE, band), 1, report);
        RequireValue(peq2, BandParameterId(VAAP_PEQ2_BAND1_TYPE, band), 0, report);
        RequireValue(peq2, BandParameterId(VAAP_PEQ2_BAND1_GAIN, band), 0, report);
        RequireValue(peq2, BandParameterId(VAAP_PEQ2_BAND1_FREQ, band), kPeq2Frequencies[band], report);
        // Q alone is compared to six decimals, as its table holds 0.707107, a value written with
        // six; the other settings use the default comparison.
        RequireValue(peq2, BandParameterId(VAAP_PEQ2_BAND1_Q, band), kPeq2Qs[band], report, kToSixDecimals);
    }
}
