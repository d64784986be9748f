// The algorithm connects to the effects when the panel is first shown, and from then on follows the endpoint's format.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"
#include "Platform/Vista/Shared/registry/ApoTypes.h"
#include "plugin/HostMessages.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace
{

constexpr UINT kTimerIntervalMs = 1000;
constexpr std::size_t kMaxEndpointIdLength = 260;

// Only decimal digits, and nothing after them, make a slot number.
std::optional<uint32_t> ReadSlotNumber(std::string_view text)
{
    uint32_t slot = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return slot;
}

// The host names the endpoint by its id, or by the number of its slot in the list. An id names a render endpoint that
// is there, if unplugged or disabled; one that the host kept for a device that has gone since, or that the system keeps
// as not present, names none, as does that of a capture endpoint.
std::string EndpointNamedBy(const char* hostText, const CEndpointIDStringList& endpoints)
{
    if (!hostText)
        return {};

    const std::string_view text{hostText, strnlen(hostText, kMaxEndpointIdLength + 1)};
    std::string id;
    if (text.starts_with('{'))
        id = text;
    else if (const std::optional<uint32_t> slot = ReadSlotNumber(text))
        id = endpoints.GetAt(*slot);
    if (id.size() > kMaxEndpointIdLength)
        return {};

    // The list keeps endpoints of any state and either flow, so a listed id is looked up too.
    if (!id.empty() && !IsPresentRenderEndpoint(id))
        return {};
    return id;
}

ZARVOFX OpenEffect(EAPOType type, const std::string& endpointId)
{
    std::string name = GetApoTypeInfo(type).typeName;
    if (!endpointId.empty())
        name += ';' + endpointId;
    return ZarvoFX_Initialize(name.c_str());
}

} // namespace

void CVexoAudioKaTAlg::OnFirstActivate()
{
    if (std::exchange(m_guiActivated, true))
        return;

    TakeOverWindow();
    if (!std::exchange(m_connected, true))
    {
        ConnectToEffects();
        ReadEffectState();
    }
    StartTimer();
    AttachHitTesters();

    ShowProductText();
    RebuildSoundModeMenuInEnglish();
    UpdateControlAvailability();
    SetGraphColour();
    AddSpeechTooltip();
}

void CVexoAudioKaTAlg::BuildEffectIdMap()
{
    m_effectIds = MakeEffectIdMap();
}

void CVexoAudioKaTAlg::ConnectToEffects()
{
    BuildEffectIdMap();
    FindEndpoint();
    OpenMeterBlockIfWanted();

    m_mainEffect.Reset(OpenEffect(EAPOType::RenderA, m_endpointId));
    m_secondEffect.Reset(OpenEffect(EAPOType::RenderB, m_endpointId));

    m_audioProperties.SetDeviceId(m_endpointId.c_str());
    m_audioProperties.Refresh();
    m_effectsDisabled = m_audioProperties.AreEffectsDisabled();
    m_systemVolume.Build(m_endpointId.c_str(), VolumePartKind::Speakers);
}

void CVexoAudioKaTAlg::FindEndpoint()
{
    if (!m_parentWindow)
        return;

    const CEndpointIDStringList endpoints{EAPOType::RenderA};
    const auto* hostText = reinterpret_cast<const char*>(GetWindowLongPtrA(m_parentWindow, GWLP_USERDATA));
    m_endpointId = EndpointNamedBy(hostText, endpoints);
    m_streamSlot = endpoints.Find(m_endpointId.c_str());
}

void CVexoAudioKaTAlg::ReadEffectState()
{
    BuildPresetNameList();
    m_modeEnabled = IsActiveModeEnabled();
    m_storedOutputMode = GetActiveOutputMode();
    m_storedSoundMode = GetEffectiveSoundMode();
    StoreTypeMask(GetShownMode());

    InitTypeMasks();
    WriteRestoredValues();
    PullMappedParameters(ValueSource::Current);
    ShowDefaultsOfUnknownBands();
    RedrawEqualiser();
}

void CVexoAudioKaTAlg::DoIdle(short visible)
{
    const bool panelVisible = IsWindowVisible(m_panelWindow);
    if (std::exchange(m_panelVisible, panelVisible) != panelVisible)
        AttachHitTesters();

    // The timer stopped while the panel was hidden, and the format may have changed since.
    if (m_parentWindow && !m_timerRunning && panelVisible)
    {
        m_audioProperties.Refresh();
        UpdateControlAvailability();
        StartTimer();
    }

    cALGORITHM::DoIdle(visible);
    ServeWindowRequest();
}

void CVexoAudioKaTAlg::ServeWindowRequest()
{
    const WindowRequest request = std::exchange(m_windowRequest, WindowRequest::None);
    if (request == WindowRequest::None)
        return;
    if (const HWND host = GetTopLevelWindow())
        PostMessageA(host, request == WindowRequest::Minimize ? kMinimizeHostMessage : WM_CLOSE, 0, 0);
}

// Only a timer of a window keeps the id that it is given.
void CVexoAudioKaTAlg::StartTimer()
{
    m_timerRunning =
        m_parentWindow && SetTimer(m_parentWindow, reinterpret_cast<UINT_PTR>(this), kTimerIntervalMs, &PanelTimerProc);
}

void CVexoAudioKaTAlg::StopTimer()
{
    if (std::exchange(m_timerRunning, false))
        KillTimer(m_parentWindow, reinterpret_cast<UINT_PTR>(this));
}

void CALLBACK CVexoAudioKaTAlg::PanelTimerProc(HWND, UINT, UINT_PTR timerId, DWORD) noexcept
try
{
    if (timerId != 0)
        reinterpret_cast<CVexoAudioKaTAlg*>(timerId)->OnPanelTimer();
}
catch (...)
{
    // The next tick tries again.
}

void CVexoAudioKaTAlg::OnPanelTimer()
{
    if (!IsWindowVisible(m_parentWindow))
        return StopTimer();

    // What a change could not send while another client held the effects is made once they are free.
    ZarvoFX_MakeOwedEnds(m_mainEffect.Get());
    ZarvoFX_MakeOwedEnds(m_secondEffect.Get());

    // Starting afresh is what notices a new default endpoint.
    m_audioProperties.Reset();
    if (!m_audioProperties.Refresh())
        return;

    const bool effectsDisabled = m_audioProperties.AreEffectsDisabled();
    const WAVEFORMATEXTENSIBLE& format = m_audioProperties.GetMixFormat();
    if (std::memcmp(&format, &m_mixFormat, sizeof format) == 0 && effectsDisabled == m_effectsDisabled)
        return;

    m_mixFormat = format;
    m_effectsDisabled = effectsDisabled;
    UpdateControlAvailability();
}

void CVexoAudioKaTAlg::ReleaseGUI()
{
    // The hit-tester subclassed the panel window after the tooltip did, so it must let go first.
    DetachHitTesters();
    m_tooltip.Destroy();
    StopTimer();

    m_parentWindow = nullptr;
    m_panelWindow = nullptr;
    m_panelVisible = false;
    m_guiActivated = false;
    SetGUI(nullptr);
}

void CVexoAudioKaTAlg::DisposeSelf()
{
    ReleaseGUI();
    m_audioProperties.Reset();
}
