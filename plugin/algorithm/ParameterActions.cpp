// What a change of each parameter does, and how the effect's values come back into the panel.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Vista/Shared/Edition.h"
#include "plugin/algorithm/PanelValues.h"
#include "plugin/system/Launcher.h"
#include "resources/ResourceIds.h"

#include <cmath>

namespace
{

constexpr int kMessageCapacity = 300;

// A translation is not trusted as a printf format.
std::wstring WithNumber(std::wstring text, unsigned number)
{
    constexpr std::wstring_view placeholder = L"%u";
    if (const std::size_t position = text.find(placeholder); position != std::wstring::npos)
        text.replace(position, placeholder.size(), std::to_wstring(number));
    return text.substr(0, kMessageCapacity - 1);
}

} // namespace

long CVexoAudioKaTAlg::HandleParamChange(long index)
{
    const auto parameter = static_cast<uint32_t>(index);
    if (parameter >= m_params.size())
        return kNoErr;

    MarkChanged(parameter);
    switch (parameter)
    {
    case PARAM_MINIMIZE:
        m_windowRequest = WindowRequest::Minimize;
        break;
    case PARAM_CLOSE:
        m_windowRequest = WindowRequest::Close;
        break;
    case PARAM_VU_OUT_L:
    case PARAM_VU_OUT_R:
        ResetPanelMeters();
        break;
    default:
        if (IsBandParameter(parameter))
            OnBandChanged(parameter);
        if (!m_connected && ReachesEffect(parameter))
            KeepForEffect(parameter, m_activeSetup);
        else if (ApplyParamAction(parameter, ValueOf(parameter), ChangeOrigin::Now))
            PullMappedParameters(ValueSource::Current);
    }
    return kNoErr;
}

// Answers whether the effect's values are to be pulled into the panel afterwards. A case that breaks goes on to the
// write; one that returns has neither the write nor the pull.
bool CVexoAudioKaTAlg::ApplyParamAction(uint32_t parameter, double value, ChangeOrigin origin)
{
    const Mode mode = GetEffectiveMode();

    switch (parameter)
    {
    case PARAM_ZARVO_WEB:
        OpenWebPage(edition::kWebAddress);
        return false;
    case PARAM_LAUNCH_VEXOAUDIO_TAMSK:
        LaunchControlPanel(CodecVendor::Gedro, LaunchMode::ControlProgram, false);
        return false;
    case PARAM_VEXOAUDIO_ACTIVE:
        ApplyMasterSwitch(value, origin);
        return false;
    case PARAM_LABEL_SPEAKERS:
        if (!SelectSoundMode(ToWholeNumber(value)))
            return false;
        break;
    case PARAM_VOLUME_ACTIVE:
        UpdateTypeBits(mode, &TypeSnapshot::volumeActive, value);
        StoreTypeMask(mode);
        break;
    case PARAM_LEVELER_ACTIVE:
        UpdateTypeBits(mode, &TypeSnapshot::levelerActive, value);
        StoreTypeMask(mode);
        UpdateControlAvailability();
        break;
    case PARAM_LEVELER_NORMAL:
    case PARAM_LEVELER_MIDNIGHT:
        ShowChoice(PARAM_LEVELER_NORMAL, parameter == PARAM_LEVELER_NORMAL);
        ShowChoice(PARAM_LEVELER_MIDNIGHT, parameter == PARAM_LEVELER_MIDNIGHT);
        value = parameter == PARAM_LEVELER_NORMAL ? kLevelerNormal : kLevelerMidnight;
        UpdateTypeBits(mode, &TypeSnapshot::levelerMode, value);
        StoreTypeMask(mode);
        break;
    case PARAM_RESET:
        RestoreFactorySettings();
        break;
    case PARAM_PRESET_CHANGE_NOTIFICATION:
        SyncWithActivePreset();
        break;
    }

    WriteToEffect(parameter, value, mode);

    // The equaliser's values affect no others, and the logos and labels have none.
    return parameter < PARAM_EQ_ACTIVE || parameter == PARAM_PRESET_CHANGE_NOTIFICATION ||
           parameter == PARAM_PARAMETER_CHANGE_NOTIFICATION;
}

void CVexoAudioKaTAlg::WriteToEffect(uint32_t parameter, double value, Mode mode)
{
    const auto entry = m_effectIds.find(parameter);
    if (entry == m_effectIds.end())
        return;

    const uint32_t id = entry->second;
    double current = 0.0;
    if (ZarvoFX_Preset_GetParameter(m_mainEffect.Get(), id, &current, mode.output, mode.sound) && value != current)
        ZarvoFX_Preset_SetParameter(m_mainEffect.Get(), id, value, mode.output, mode.sound);
}

// The switch works through the type bits of every mode; the effect's own bypass parameter is never written. Where the
// device cannot run the effects they stay bypassed, and only a change made now says why.
void CVexoAudioKaTAlg::ApplyMasterSwitch(double bypass, ChangeOrigin origin)
{
    const std::optional<std::wstring> message = FindDeviceMessage();
    if (!message)
    {
        SetEffectsActive(bypass == 0.0 ? 1.0 : 0.0);
        UpdateControlAvailability();
        PullMappedParameters(ValueSource::Current);
    }
    else if (bypass != 1.0)
    {
        if (!message->empty() && origin == ChangeOrigin::Now)
            ShowMessageBox(*message, MB_ICONINFORMATION);
        ShowChoice(PARAM_VEXOAUDIO_ACTIVE, 1.0);
    }
}

// Why the effects cannot run on this device, when they cannot.
std::optional<std::wstring> CVexoAudioKaTAlg::FindDeviceMessage()
{
    if (m_audioProperties.AreEffectsDisabled())
        return LoadText(IDS_ENHANCEMENT_DISABLED, kMessageCapacity);
    if (!IsFormatSupported())
        return WithNumber(LoadText(IDS_STEREO_ONLY, kMessageCapacity),
                          m_audioProperties.GetMixFormat().Format.nChannels);
    if (!IsActiveModeEnabled())
        return LoadText(IDS_INTERNAL_SPEAKERS_ONLY, kMessageCapacity);
    return std::nullopt;
}

void CVexoAudioKaTAlg::RestoreFactorySettings()
{
    const std::wstring question = LoadText(IDS_RESET_QUESTION, kMessageCapacity);
    if (!question.empty() && ShowMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        RevertEffectiveMode();
}

void CVexoAudioKaTAlg::PullMappedParameters(ValueSource source)
{
    const Mode mode = GetShownMode();
    for (const auto& [parameter, effectId] : m_effectIds)
        PullParameter(source, parameter, effectId, mode);
}

void CVexoAudioKaTAlg::PullParameter(ValueSource source, uint32_t parameter, uint32_t effectId, Mode mode)
{
    // These follow the type bits: see PullTypeParameters.
    if (parameter == PARAM_VEXOAUDIO_ACTIVE || IsTypeParameter(parameter))
        return;

    if (const std::optional<double> value = ReadFromEffect(source, effectId, mode))
        ShowValue(parameter, *value);
}

// The bands' initial values are only placeholders: they end in a low-pass that lets nothing through.
void CVexoAudioKaTAlg::ShowDefaultsOfUnknownBands()
{
    const Mode mode = GetShownMode();
    for (const auto& [parameter, effectId] : m_effectIds)
    {
        if (IsBandParameter(parameter) && !ReadFromEffect(ValueSource::Current, effectId, mode))
            ShowValue(parameter, Param(parameter).defaultRealWorld);
    }
}

std::optional<double> CVexoAudioKaTAlg::ReadFromEffect(ValueSource source, uint32_t effectId, Mode mode) const
{
    const auto read =
        source == ValueSource::Defaults ? ZarvoFX_Preset_GetDefaultParameter : ZarvoFX_Preset_GetParameter;
    double value = 0.0;
    if (!read(m_mainEffect.Get(), effectId, &value, mode.output, mode.sound) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The host hears of the new value; the effect does not.
void CVexoAudioKaTAlg::ShowValue(uint32_t parameter, double value)
{
    if (value != ValueOf(parameter))
    {
        Param(parameter).SetRealWorldAndUpdate(value, m_activeSetup);
        Touch(parameter);
        NotifyParamValue(parameter);
        Release(parameter);
    }
    MarkChanged(parameter);
    if (IsBandParameter(parameter))
        OnBandChanged(parameter);
}
