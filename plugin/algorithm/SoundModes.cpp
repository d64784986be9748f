// Which mode the panel works on, and how it switches, follows and resets modes.
//
// The effective mode is the effect's active one. While that has no usable preset, as with headphones on a machine that
// enhances only its speakers, it is output 0 with the sound mode last used there.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Common/Text.h"
#include "framework/controls/Popup.h"
#include "plugin/gui/MyGUI.h"

#include <algorithm>

namespace
{

constexpr char kDisabledModeName[] = "disabled";
constexpr int32_t kFallbackOutputMode = 0;

// A mode's key has 16 bits for each of its numbers.
constexpr int32_t kModeNumberLimit = 0x10000;

uint32_t ModeKey(int32_t output, int32_t sound)
{
    return static_cast<uint32_t>(MAKELONG(output, sound));
}

// While it lives the effect holds changes back, and then fades to all of them at once.
class SmoothedChange
{
public:
    explicit SmoothedChange(ZARVOFX effect) : m_effect{effect}
    {
        ZarvoFX_SetDoubleBufferingMode(m_effect, kBeginSmoothing);
    }
    SmoothedChange(const SmoothedChange&) = delete;
    ~SmoothedChange() { ZarvoFX_SetDoubleBufferingMode(m_effect, kEndSmoothing); }

private:
    ZARVOFX m_effect;
};

} // namespace

int32_t CVexoAudioKaTAlg::GetActiveOutputMode() const
{
    int32_t output = kActiveMode;
    ZarvoFX_Preset_GetActive(m_mainEffect.Get(), &output, nullptr);
    return output;
}

int32_t CVexoAudioKaTAlg::GetActiveSoundMode() const
{
    int32_t sound = kActiveMode;
    ZarvoFX_Preset_GetActive(m_mainEffect.Get(), nullptr, &sound);
    return sound;
}

int32_t CVexoAudioKaTAlg::GetRememberedSoundMode() const
{
    int32_t sound = 0;
    ZarvoFX_Preset_GetSoundMode(m_mainEffect.Get(), &sound);
    return sound;
}

void CVexoAudioKaTAlg::SetRememberedSoundMode(int32_t sound)
{
    if (ZarvoFX_Preset_SetSoundMode(m_mainEffect.Get(), sound))
        m_storedSoundMode = sound;
}

int32_t CVexoAudioKaTAlg::GetEffectiveOutputMode() const
{
    return m_modeEnabled ? GetActiveOutputMode() : kFallbackOutputMode;
}

int32_t CVexoAudioKaTAlg::GetEffectiveSoundMode() const
{
    return m_modeEnabled ? GetActiveSoundMode() : GetRememberedSoundMode();
}

CVexoAudioKaTAlg::Mode CVexoAudioKaTAlg::GetEffectiveMode() const
{
    if (!m_modeEnabled)
        return {kFallbackOutputMode, GetRememberedSoundMode()};

    Mode active{kActiveMode, kActiveMode};
    ZarvoFX_Preset_GetActive(m_mainEffect.Get(), &active.output, &active.sound);
    return active;
}

// The effective output, with the sound mode that the panel last took from the effect.
CVexoAudioKaTAlg::Mode CVexoAudioKaTAlg::GetShownMode() const
{
    return {GetEffectiveOutputMode(), m_storedSoundMode};
}

bool CVexoAudioKaTAlg::IsActiveModeEnabled() const
{
    Mode active{};
    if (!ZarvoFX_Preset_GetActive(m_mainEffect.Get(), &active.output, &active.sound))
        return false;
    const std::string name = GetModeName(active);
    return !name.empty() && name != kDisabledModeName;
}

void CVexoAudioKaTAlg::BuildPresetNameList()
{
    if (!m_mainEffect)
        return;

    m_soundModeCounts.clear();
    m_modeNames.clear();
    int32_t outputCount = 0;
    ZarvoFX_Preset_GetCount(m_mainEffect.Get(), &outputCount);
    for (int32_t output = 0; output < std::min(outputCount, kModeNumberLimit); ++output)
    {
        int32_t sound = 0;
        char name[kPresetNameCapacity] = {};
        while (sound < kModeNumberLimit && ZarvoFX_Preset_GetName(m_mainEffect.Get(), name, output, sound) && name[0])
            m_modeNames[ModeKey(output, sound++)] = BoundedText(name);
        m_soundModeCounts.push_back(sound);
    }
}

std::string CVexoAudioKaTAlg::GetModeName(Mode mode) const
{
    const auto entry = m_modeNames.find(ModeKey(mode.output, mode.sound));
    return entry == m_modeNames.end() ? std::string{} : entry->second;
}

int32_t CVexoAudioKaTAlg::CountSoundModes(int32_t output) const
{
    return output >= 0 && output < std::ssize(m_soundModeCounts) ? m_soundModeCounts[output] : 0;
}

std::vector<CVexoAudioKaTAlg::Mode> CVexoAudioKaTAlg::ListModes() const
{
    std::vector<Mode> modes;
    for (int32_t output = 0; output < std::ssize(m_soundModeCounts); ++output)
    {
        for (int32_t sound = 0; sound < m_soundModeCounts[output]; ++sound)
            modes.push_back({output, sound});
    }
    return modes;
}

void CVexoAudioKaTAlg::BuildSoundModeMenu()
{
    const Mode shown = GetShownMode();
    sCONTROL_PARAM& selector = Param(PARAM_LABEL_SPEAKERS);
    for (cControl_X* control : selector.controls)
    {
        if (control->GetControlClass() != "Popup")
            continue;

        auto& popup = static_cast<CPopup_X&>(*control);
        ZCMenuEx menu{&popup.getMenuData(), false};
        popup.ClearPopupItems();
        if (m_soundModeCounts.empty())
            continue;

        for (int32_t sound = 0; sound < CountSoundModes(shown.output); ++sound)
        {
            menu.Append(GetModeName({shown.output, sound}).c_str(), static_cast<short>(sound), sound == shown.sound,
                        false, false, false);
        }
        selector.SetScaleToggle(CountSoundModes(shown.output));
        selector.handlerChecksState = true; // A number that names no mode must not select the nearest one.
    }
    ShowSoundMode(shown);
}

void CVexoAudioKaTAlg::RebuildSoundModeMenuInEnglish()
{
    SetThreadUILanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    BuildSoundModeMenu();
}

void CVexoAudioKaTAlg::SetSoundModeLabel(const std::string& name)
{
    sCONTROL_PARAM& selector = Param(PARAM_LABEL_SPEAKERS);
    for (cControl_X* control : selector.controls)
    {
        if (ZCStaticText* const label = LabelOf(*control))
        {
            selector.SetLabelString(name);
            label->SetText(name);
        }
    }
}

// A mode without a name empties the label and leaves the selector where it is.
void CVexoAudioKaTAlg::ShowSoundMode(Mode mode)
{
    const std::string name = GetModeName(mode);
    if (!name.empty())
        ShowChoice(PARAM_LABEL_SPEAKERS, mode.sound);
    SetSoundModeLabel(name);
}

// False when the main effect refused. Whatever happens, the panel shows the mode that is in force afterwards.
bool CVexoAudioKaTAlg::SelectSoundMode(int32_t sound)
{
    const Mode before = GetEffectiveMode();
    const bool isOtherMode = sound != before.sound && sound >= 0 && sound < CountSoundModes(before.output);
    const bool accepted = !isOtherMode || SwitchSoundMode({before.output, sound});

    m_storedSoundMode = GetEffectiveSoundMode();
    const Mode after{before.output, m_storedSoundMode};
    PullTypeParameters();
    StoreTypeMask(after);
    ShowChoice(PARAM_LABEL_SPEAKERS, after.sound);
    SetSoundModeLabel(GetModeName(after));

    // The new mode has its own leveler switch, and may be bypassed.
    UpdateControlAvailability();
    return accepted;
}

bool CVexoAudioKaTAlg::SwitchSoundMode(Mode mode)
{
    if (!m_modeEnabled)
    {
        SetRememberedSoundMode(mode.sound);
        PullMappedParameters(ValueSource::Current);
        ZarvoFX_Preset_SetActive(m_mainEffect.Get(), kActiveMode, kActiveMode);
        return true;
    }

    const SmoothedChange smoothing{m_mainEffect.Get()};
    const bool accepted = ZarvoFX_Preset_SetActive(m_mainEffect.Get(), mode.output, mode.sound);
    ZarvoFX_Preset_SetActive(m_secondEffect.Get(), mode.output, mode.sound);
    return accepted;
}

void CVexoAudioKaTAlg::SyncWithActivePreset()
{
    const int32_t activeOutput = GetActiveOutputMode();
    const bool outputChanged = activeOutput != m_storedOutputMode;
    if (outputChanged)
        m_modeEnabled = IsActiveModeEnabled();

    const Mode mode = GetEffectiveMode();
    const uint32_t typeMask = ReadTypeMask(mode).value_or(0);
    if (!outputChanged && mode.sound == m_storedSoundMode && typeMask == m_storedTypeMask)
        return;

    m_storedSoundMode = mode.sound;
    if (outputChanged)
        BuildSoundModeMenu();
    ShowSoundMode(mode);
    m_storedOutputMode = activeOutput;
    m_storedTypeMask = typeMask;

    PullTypeParameters();
    PullMappedParameters(ValueSource::Current);
    UpdateControlAvailability();
    RedrawEqualiser();
}

// The mode and its type are the effect's, whichever setup is active, and they decide which controls are available.
void CVexoAudioKaTAlg::OnActiveSetupChanged()
{
    if (!m_connected)
        return;

    ShowSoundMode(GetShownMode());
    PullTypeParameters();
    UpdateControlAvailability();
}

void CVexoAudioKaTAlg::RevertEffectiveMode()
{
    {
        const SmoothedChange smoothing{m_mainEffect.Get()};
        const Mode mode = GetEffectiveMode();
        ZarvoFX_Preset_RevertToDefault(m_mainEffect.Get(), mode.output, mode.sound);
        SetTypeBits(mode, ReadDefaultType(mode));
        BuildPresetNameList();
        ClearTypeBit5InAllModes();
    }

    m_storedSoundMode = GetEffectiveSoundMode();
    PullTypeParameters();
    PullMappedParameters(ValueSource::Defaults);
    ZarvoFX_Preset_SetActive(m_mainEffect.Get(), kActiveMode, kActiveMode);
    RedrawEqualiser();
    m_storedTypeMask = ReadTypeMask(GetShownMode()).value_or(0);
    UpdateControlAvailability();
}
