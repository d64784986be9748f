/*
 * Builds one control for each successful Build call, either the endpoint's master volume or a
 * named topology node, and passes reads and writes to the first in the list. Each write carries
 * this object's event context. When the audio service reports a change, the sink hands the context
 * that came with it to ReportChange, which drops the object's own and tells the listener of the
 * rest. SetListener reaches just the controls that exist at that moment, so it belongs after
 * Build.
 */
#include "plugin/system/SystemVolumeControl.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "plugin/system/VolumeEndpoint.h"

#include <algorithm>

namespace
{

// Indexed by the value of VolumePartKind, so both must keep the same order: Rear is 2 and gives
// L"Rear".
constexpr std::wstring_view kPartNames[] = {L"Speakers", L"Front", L"Rear", L"Side", L"Subwoofer", L"Center"};

std::wstring_view PartName(VolumePartKind kind)
{
    // A negative kind turns into a huge index, so the one comparison below covers both ends of the
    // range.
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kPartNames) ? kPartNames[index] : L"";
}

// When the activation fails, the result is a control without an interface rather than null, and
// Build still adds it.
std::unique_ptr<CSingleControl> MakeEndpointControl(IMMDevice& device)
{
    ComPtr<IAudioEndpointVolume> volume;
    device.Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr, &volume);
    auto control = std::make_unique<CVolumeEndpoint>();
    control->SetEndpointVolume(volume.Get());
    return control;
}

// Of several controls with the name, the last one found.
std::unique_ptr<CSingleControl> FindTopologyControl(IMMDevice& device, std::wstring_view name)
{
    ControlList controls;
    // The answer is not needed here: controls found before a walk broke off are searched all the
    // same.
    CollectTopologyControls(device, controls);
    const auto found =
        std::find_if(controls.rbegin(), controls.rend(), [&](const auto& each) { return each->GetName() == name; });
    return found == controls.rend() ? nullptr : std::move(*found);
}

} // namespace

// Topology parts report through this overload and the endpoint volume through the other; both only
// extract the event context.
HRESULT CVolumeComNotification::OnNotify(DWORD /*senderProcessId*/, const GUID* eventContext)
{
    return Forward(eventContext);
}

HRESULT CVolumeComNotification::OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data)
{
    return Forward(data ? &data->guidEventContext : nullptr);
}

HRESULT CVolumeComNotification::Forward(const GUID* eventContext) const
{
    return m_owner ? CallWithoutThrowing([&] { m_owner->ReportChange(eventContext); }) : E_FAIL;
}

CSystemVolumeControl::CSystemVolumeControl()
{
    // Each object has its own GUID, so a change made through one object still counts as foreign to
    // another.
    CoCreateGuid(&m_eventContext);
}

CSystemVolumeControl::~CSystemVolumeControl()
{
    // The sink is a member, so the controls have to let go of it before the members are destroyed.
    SetListener(nullptr);
}

int CSystemVolumeControl::Build(const char* deviceId, VolumePartKind kind)
{
    if (const ComPtr<IMMDevice> device = FindDeviceOrDefault(OrEmpty(deviceId), eRender))
    {
        std::unique_ptr<CSingleControl> control = kind == VolumePartKind::Speakers
                                                      ? MakeEndpointControl(*device.Get())
                                                      : FindTopologyControl(*device.Get(), PartName(kind));
        if (control)
            m_controls.push_back(std::move(control));
    }
    return 1;
}

void CSystemVolumeControl::SetListener(CVolumeNotification* listener)
{
    // Stored before the sink is registered, so that the first callback already finds the listener.
    m_listener = listener;
    for (const auto& control : m_controls)
    {
        // A sink that was registered twice would still be called after its one removal.
        control->UnregisterNotification(&m_sink);
        if (listener)
            control->RegisterNotification(&m_sink);
    }
}

bool CSystemVolumeControl::SetVolumePercent(uint32_t percent, int channel)
{
    return !m_controls.empty() && m_controls.front()->SetVolumePercent(percent, &m_eventContext, channel);
}

bool CSystemVolumeControl::SetVolumeDb(float levelDb, int channel)
{
    return !m_controls.empty() && m_controls.front()->SetVolumeDb(levelDb, &m_eventContext, channel);
}

int CSystemVolumeControl::GetVolumePercent(int channel) const
{
    return m_controls.empty() ? 0 : m_controls.front()->GetVolumePercent(channel);
}

float CSystemVolumeControl::GetVolumeDb() const
{
    return m_controls.empty() ? 0.0f : m_controls.front()->GetVolumeDb(kAllChannels);
}

bool CSystemVolumeControl::SetMute(BOOL mute)
{
    return !m_controls.empty() && m_controls.front()->SetMute(mute, &m_eventContext);
}

BOOL CSystemVolumeControl::GetMute() const
{
    return m_controls.empty() ? FALSE : m_controls.front()->GetMute();
}

// Other programs need not give an event context.
void CSystemVolumeControl::ReportChange(const GUID* eventContext) const
{
    // Read once, because another thread may set the member to null between the test and the call.
    CVolumeNotification* listener = m_listener;
    if (listener && (!eventContext || *eventContext != m_eventContext))
        listener->OnVolumeChange();
}
