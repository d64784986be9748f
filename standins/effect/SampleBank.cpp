/*
 * Builds a bank of sample presets in memory and registers it for each render effect that has no
 * factory presets. The tables below hold the content: 3 outputs with 4 sounds, each a main preset
 * and 5 sub-presets, make 72 presets. AddMode turns one pair of table rows into presets,
 * SampleBankBlob gathers them under a header and serialises them, and ProvideFactoryPresets hands
 * the bytes to a controller. What is in the registry already is left alone, so a second run
 * changes nothing.
 */
#include "standins/effect/SampleBank.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/control/PresetTypes.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "standins/effect/StandInEffect.h"

#include <algorithm>
#include <array>

namespace
{

constexpr int kBandCount = 5;
constexpr std::array<double, kBandCount> kBandFrequencies{64, 250, 1000, 4000, 12000};

// The offset is added to the bass of each sound. The smallest sum is Voice on Headphones, 20 - 15
// = 5; a sum below 0 would be stored as a negative intensity with the effect off.
struct Output
{
    const char* name;
    double bassOffset; // small speakers need the most help
};

// The position in the table is the output mode, in the preset keys as well as in the header.
constexpr Output kOutputs[] = {{"Speakers", 0}, {"Headphones", -15}, {"External speakers", -10}};

// An intensity of 0 switches its effect off.
struct Sound
{
    const char* name;
    double bass;
    double treble;
    double stereo;
    double dialogue;
    // Switches the leveler in the main preset, and also decides which sub-preset is the default.
    bool leveler;
    // One gain for each entry of kBandFrequencies, in the same order.
    std::array<double, kBandCount> gains;
};

// The position in the table is the sound mode, so kDefaultSound and the keys change their meaning
// when rows are moved.
constexpr Sound kSounds[] = {
    {"Music", 55, 40, 35, 0, false, {3, 1, -1, 1.5, 2.5}},
    {"Movies", 70, 30, 60, 45, true, {4, 0, 1, 2, 1}},
    {"Voice", 20, 25, 0, 75, true, {-4, -1, 2.5, 3, -1}},
    {"Gaming", 60, 55, 80, 20, false, {2, -2, 0, 3, 2}},
};
constexpr SoundMode kDefaultSound = 0;

// A sub-preset holds a single parameter; its mask tells the kinds apart and becomes part of the
// key.
struct SubPreset
{
    const char* name;
    uint32_t mask;
    uint32_t id;
    double value;
};

// There is none for the equaliser: what a sub-preset in force holds, the user cannot change.
constexpr SubPreset kSubPresets[] = {
    {"Effects off", kTypeBypassed, VAAP_BYPASS_ALL, 1},
    {"Volume off", kTypeVolumeOff, VAAP_IVOLUME_ACTIVE, 0},
    {"Leveler off", kTypeLevelerOff, VAAP_LEVELER_ACTIVE, 0},
    {"Leveler normal", kTypeLevelerNormal, VAAP_IVOLUME_LEVELER_SELECT, kLevelerNormal},
    {"Leveler midnight", kTypeLevelerMidnight, VAAP_IVOLUME_LEVELER_SELECT, kLevelerMidnight},
};

void SetMainValues(CVexoAudioPreset& preset, const Output& output, const Sound& sound)
{
    // Writes the switch and the intensity together, so that they cannot disagree. Voice has a
    // stereo of 0, which gives a switch of 0 and an intensity of 0; its treble of 25 gives 1 and
    // 25.
    const auto setEffect = [&](uint32_t activeId, uint32_t intensityId, double intensity) {
        preset.SetParam(activeId, intensity > 0);
        preset.SetParam(intensityId, intensity);
    };
    preset.SetParam(VAAP_BYPASS_ALL, 0);
    setEffect(VAAP_VEXO_BASS_ACTIVE, VAAP_VEXO_BASS_EFFECT, sound.bass + output.bassOffset);
    setEffect(VAAP_VEXO_HF_ACTIVE, VAAP_VEXO_HF_EFFECT, sound.treble);
    setEffect(VAAP_VEXO_3D_ACTIVE, VAAP_VEXO_3D_EFFECT, sound.stereo);
    setEffect(VAAP_CENTER_ACTIVE, VAAP_CENTER_GAIN_CENTER, sound.dialogue);
    preset.SetParam(VAAP_IVOLUME_ACTIVE, 1);
    preset.SetParam(VAAP_LEVELER_ACTIVE, sound.leveler);
    preset.SetParam(VAAP_IVOLUME_LEVELER_SELECT, kLevelerNormal);

    preset.SetParam(VAAP_IPEQ_2_ACTIVE, 1);
    // The ids are counted from that of the first band, so band is zero-based: 0 is band 1.
    for (int band = 0; band < kBandCount; ++band)
    {
        preset.SetParam(BandParameterId(VAAP_PEQ2_BAND1_ACTIVE, band), 1);
        preset.SetParam(BandParameterId(VAAP_PEQ2_BAND1_TYPE, band), 0);
        preset.SetParam(BandParameterId(VAAP_PEQ2_BAND1_FREQ, band), kBandFrequencies[band]);
        preset.SetParam(BandParameterId(VAAP_PEQ2_BAND1_GAIN, band), sound.gains[band]);
        preset.SetParam(BandParameterId(VAAP_PEQ2_BAND1_Q, band), 1);
    }
}

// Adds one main preset and the five sub-presets, with one default among the five. The main preset
// is a default for the sound kDefaultSound alone, once in each output mode.
void AddMode(CVexoAudioPresetSet& bank, OutputMode output, SoundMode sound)
{
    // Hands back a reference into the bank. Both uses below finish with it before another preset
    // is added, so it does not matter whether adding moves the presets.
    const auto add = [&](const char* name, uint32_t mask, bool isDefault) -> CVexoAudioPreset& {
        CVexoAudioPreset& preset = bank.AddPreset();
        preset.SetName(name);
        preset.SetKey({output, sound, mask});
        preset.SetFlags(isDefault ? CVexoAudioPreset::kDefaultFlag : 0);
        return preset;
    };
    SetMainValues(add(kSounds[sound].name, kMainPresetMask, sound == kDefaultSound), kOutputs[output], kSounds[sound]);

    // Movies and Voice start with the normal leveler, Music and Gaming with it off, in step with
    // the switch in their main presets.
    const uint32_t defaultMask = kSounds[sound].leveler ? kTypeLevelerNormal : kTypeLevelerOff;
    for (const SubPreset& sub : kSubPresets)
        add(sub.name, sub.mask, sub.mask == defaultMask).SetParam(sub.id, sub.value);
}

ByteBuffer SampleBankBlob()
{
    CVexoAudioPresetSet bank;
    PresetSetHeader header;
    header.name = "Sample bank";
    header.majorVersion = 4;
    for (OutputMode output = 0; output < std::ssize(kOutputs); ++output)
    {
        header.outputModes.push_back({static_cast<uint8_t>(output), kOutputs[output].name});
        for (SoundMode sound = 0; sound < std::ssize(kSounds); ++sound)
            AddMode(bank, output, sound);
    }
    // The header is set after the loop because the loop fills in its output modes.
    bank.SetHeader(header);

    ByteBuffer blob;
    bank.WriteBankBlob(blob);
    return blob;
}

// A key that cannot be opened leaves the list empty and so counts as having no factory presets.
bool HasFactoryPresets(EAPOType type, REGSAM registryView)
{
    UniqueKey key;
    StringList names;
    if (OpenRegistryKey(HKEY_LOCAL_MACHINE, GetDefaultPresetsKeyPath(type, 0), KEY_READ | registryView, key) ==
        ERROR_SUCCESS)
        EnumRegistryValueNames(std::move(key), names);
    return std::ranges::any_of(names, HasDefaultPresetPrefix);
}

bool ProvideFactoryPresets(EAPOType type, REGSAM registryView)
{
    // Presets that are there already count as success and are not touched, nor is the active
    // preset changed.
    if (HasFactoryPresets(type, registryView))
        return true;

    // The controller takes the registry view as flags of its own. A view of 0 sets neither and
    // leaves the choice to the controller.
    const uint32_t initFlags = (registryView == KEY_WOW64_32KEY ? kInitRegistryView32 : 0) |
                               (registryView == KEY_WOW64_64KEY ? kInitRegistryView64 : 0);
    CZarvoFXImpl controller{type};
    controller.Initialize(GetApoTypeInfo(type).typeName, initFlags, nullptr);
    const ByteBuffer blob = SampleBankBlob();
    if (!controller.Preset_RegisterMem(blob.data(), static_cast<uint32_t>(blob.size()), "Sample", kRegisterNewPresets))
        return false;

    PrintLine(FormatText("effect-standin: registered the sample presets for %s", GetApoTypeInfo(type).productKey));
    // The presets are registered by now, so a false here means that they exist but could not be
    // made active.
    return controller.Preset_SetActive(kActiveMode, kActiveMode);
}

// The launcher panel shows no product without it.
void ProvideGuiType(REGSAM registryView)
{
    constexpr uint32_t kMainProduct = 0x01000003;

    // The query asks for no data, just whether the value exists. Only the answer that it is
    // missing leads to a write; an existing value, or another error, leaves the registry as it is.
    UniqueKey key;
    if (CreateRegistryKey(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kKeyReadWrite | registryView, key) ==
            ERROR_SUCCESS &&
        RegQueryValueExA(key.Get(), kGuiTypeValue, nullptr, nullptr, nullptr, nullptr) == ERROR_FILE_NOT_FOUND)
        RegSetValueExA(key.Get(), kGuiTypeValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&kMainProduct),
                       sizeof kMainProduct);
}

} // namespace

bool ProvideSampleSettings(REGSAM registryView)
{
    ProvideGuiType(registryView);
    // The second effect is tried only when the first has succeeded. The GUI type has no say in the
    // result.
    return ProvideFactoryPresets(EAPOType::RenderA, registryView) &&
           ProvideFactoryPresets(EAPOType::RenderB, registryView);
}
