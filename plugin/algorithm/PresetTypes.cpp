// The switches that work through the modes' type masks (see TypeRule.h), and which controls are available.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Vista/Shared/catalogue/ParameterIds.h"

namespace
{

// A framework flag that the master switch carries once the type masks are set up.
constexpr unsigned long kParamFollowsTypeMask = 0x10;

} // namespace

// An empty result means that the read failed, which is not the same as a mask of 0; each caller
// chooses what a failure counts as.
std::optional<uint32_t> CVexoAudioKaTAlg::ReadTypeMask(Mode mode) const
{
    uint32_t mask = 0;
    if (!ZarvoFX_Preset_GetType(m_mainEffect.Get(), mode.output, mode.sound, &mask))
        return std::nullopt;
    return mask;
}

uint32_t CVexoAudioKaTAlg::ReadDefaultType(Mode mode) const
{
    // The starting value makes a mode count as bypassed if the effect supplies no default.
    uint32_t mask = kTypeBypassed;
    ZarvoFX_Preset_GetDefaultType(m_mainEffect.Get(), mode.output, mode.sound, &mask);
    return mask;
}

void CVexoAudioKaTAlg::StoreTypeMask(Mode mode)
{
    // A failed read keeps the mask stored before.
    m_storedTypeMask = ReadTypeMask(mode).value_or(m_storedTypeMask);
}

bool CVexoAudioKaTAlg::IsActivePresetBypassed() const
{
    // Asks for the preset active in the effect, not the mode the panel shows. One that cannot be
    // read counts as not bypassed.
    return ReadTypeMask({kActiveMode, kActiveMode}).value_or(0) & kTypeBypassed;
}

TypeSnapshot CVexoAudioKaTAlg::TakeSnapshot(Mode mode) const
{
    // A failed read leaves 0.0, so a switch that cannot be read counts as off.
    const auto read = [&](uint32_t id) {
        double value = 0.0;
        ZarvoFX_Preset_GetParameter(m_mainEffect.Get(), id, &value, mode.output, mode.sound);
        return value;
    };
    return {.bypass = ReadTypeMask(mode).value_or(0) & kTypeBypassed ? 1.0 : 0.0,
            .volumeActive = read(VAAP_IVOLUME_ACTIVE),
            .levelerActive = read(VAAP_LEVELER_ACTIVE),
            .levelerMode = read(VAAP_IVOLUME_LEVELER_SELECT)};
}

bool CVexoAudioKaTAlg::SetTypeBits(Mode mode, uint32_t bits)
{
    const std::optional<uint32_t> mask = ReadTypeMask(mode);
    // False when either the read or the write fails.
    return mask && ZarvoFX_Preset_SetType(m_mainEffect.Get(), mode.output, mode.sound, WithPanelTypeBits(*mask, bits));
}

// Gives a mode the type that it has once one of its deciding parameters takes the value.
void CVexoAudioKaTAlg::UpdateTypeBits(Mode mode, double TypeSnapshot::*field, double value)
{
    const std::optional<uint32_t> mask = ReadTypeMask(mode);
    if (!mask)
        return;

    // ApplyParamAction calls this before it writes the parameter itself, so the effect still holds
    // the old value. When the leveler is switched on, the snapshot reads 0.0 and the new 1.0 has
    // to be put in by hand.
    TypeSnapshot snapshot = TakeSnapshot(mode);
    snapshot.*field = value;
    if (const uint32_t bits = DeriveTypeBits(snapshot); bits != *mask)
        SetTypeBits(mode, bits);
}

void CVexoAudioKaTAlg::InitTypeMasks()
{
    for (const Mode mode : ListModes())
    {
        // A mask of 0 counts as not yet set up and gets the mode's default type; other masks are
        // kept.
        if (ReadTypeMask(mode).value_or(0) == 0)
            SetTypeBits(mode, ReadDefaultType(mode));
    }
    // Comes after the loop, so that the panel shows the masks just set.
    PullTypeParameters();
    Param(PARAM_VEXOAUDIO_ACTIVE).flags.Set(kParamFollowsTypeMask);
}

void CVexoAudioKaTAlg::ClearTypeBit5InAllModes()
{
    for (const Mode mode : ListModes())
    {
        if (const uint32_t mask = ReadTypeMask(mode).value_or(0); mask & kTypeBit5)
            SetTypeBits(mode, mask & ~kTypeBit5);
    }
}

void CVexoAudioKaTAlg::SetEffectsActive(double on)
{
    // Exactly 1.0 means on and becomes bypass 0.0; any other value bypasses every mode.
    for (const Mode mode : ListModes())
        UpdateTypeBits(mode, &TypeSnapshot::bypass, on == 1.0 ? 0.0 : 1.0);
    StoreTypeMask(GetShownMode());
}

void CVexoAudioKaTAlg::PullTypeParameters()
{
    const TypeSnapshot snapshot = TakeSnapshot(GetShownMode());
    // The parameter is 1 while bypassed, so a device that cannot run the effects shows 1 whatever
    // the mask says.
    ShowChoice(PARAM_VEXOAUDIO_ACTIVE, !IsFormatSupported() || !IsActiveModeEnabled() || snapshot.bypass == 1.0);
    ShowChoice(PARAM_VOLUME_ACTIVE, snapshot.volumeActive);
    ShowChoice(PARAM_LEVELER_ACTIVE, snapshot.levelerActive);
    // If the effect reports neither leveler mode, both choices are shown as off.
    ShowChoice(PARAM_LEVELER_NORMAL, snapshot.levelerMode == kLevelerNormal);
    ShowChoice(PARAM_LEVELER_MIDNIGHT, snapshot.levelerMode == kLevelerMidnight);
}

bool CVexoAudioKaTAlg::IsFormatSupported()
{
    return m_audioProperties.IsFormatSupported(kFormatLevel, m_options & kOptionStrictSampleRate);
}

void CVexoAudioKaTAlg::UpdateControlAvailability()
{
    const bool disableAll = !IsFormatSupported() || !IsActiveModeEnabled() || IsActivePresetBypassed();
    if (disableAll != m_allDisabled)
    {
        // The window's buttons, the links, the launcher and the master switch itself always work.
        SetDisabled(PARAM_LABEL_SPEAKERS, disableAll);
        // Relies on the order of PanelParameter: whatever is inserted between these two is
        // switched along with the rest.
        for (uint32_t parameter = PARAM_BASS_ACTIVE; parameter <= PARAM_PARAMETER_CHANGE_NOTIFICATION; ++parameter)
            SetDisabled(parameter, disableAll);
        SetDisabled(PARAM_LOGO_VEXO_SPEECH, disableAll);

        ShowChoice(PARAM_VEXOAUDIO_ACTIVE, disableAll);
        ShowProductLogo();
        m_allDisabled = disableAll;
    }
    // Must follow the loop, which enables the leveler's modes along with everything else; with the
    // leveler off, this disables them again. It also runs when disableAll is unchanged, since the
    // leveler switch alone may have moved.
    SetLevelerModeDisabled(m_allDisabled || ValueOf(PARAM_LEVELER_ACTIVE) == 0.0);
}

void CVexoAudioKaTAlg::SetLevelerModeDisabled(bool disabled)
{
    SetDisabled(PARAM_LEVELER_NORMAL, disabled);
    SetDisabled(PARAM_LEVELER_MIDNIGHT, disabled);
}
