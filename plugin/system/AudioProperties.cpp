/*
 * Follows one endpoint through its property store. The first Refresh looks the endpoint up from
 * the device id, or takes the default one, and later calls read the format again from the same
 * store. IsFormatSupported judges the stored format without reading it anew, so a Refresh has to
 * come first. Notifications run beside this: the callbacks only pass events on to the listener and
 * change neither the format nor the endpoint.
 */
#include "plugin/system/AudioProperties.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/endpoints/EndpointSelection.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(WAVEFORMATEXTENSIBLE) == 40, "formats are compared byte for byte");

namespace
{

constexpr DWORD kLowestRate = 32000;
constexpr DWORD kStandardRateLimit = 96000;
constexpr DWORD kHighRateLimit = 192000;
constexpr WORD kStereo = 2;
constexpr WORD kSurround = 8;
constexpr WORD kSampleSizes[] = {8, 16, 24, 32};

// The lowest format level that has each ability.
constexpr int32_t kHighRateLevel = 3;
constexpr int32_t kStrictHighRateLevel = 4;
constexpr int32_t kSurroundLevel = 5;

// Any slot of the endpoint's data flow leads to its record.
EAPOSlotType SlotTypeOf(IMMDevice& device)
{
    ComPtr<IMMEndpoint> endpoint;
    // Stays at render when the device does not reveal its flow.
    EDataFlow flow = eRender;
    if (SUCCEEDED(device.QueryInterface(IID_PPV_ARGS(&endpoint))))
        endpoint->GetDataFlow(&flow);
    return flow == eRender ? EAPOSlotType::RenderLfx : EAPOSlotType::CaptureLfx;
}

// A shorter format is filled up with zeros.
std::optional<WAVEFORMATEXTENSIBLE> ReadDeviceFormat(IPropertyStore* properties)
{
    PropVariant value;
    if (!properties || FAILED(properties->GetValue(PKEY_AudioEngine_DeviceFormat, &value)) || value.vt != VT_BLOB)
        return std::nullopt;
    // Zeroed first because Refresh compares all 40 bytes: a plain WAVEFORMATEX fills 18 of them,
    // and the other 22 must not vary between reads. A longer blob is cut at 40.
    WAVEFORMATEXTENSIBLE format{};
    std::copy_n(value.blob.pBlobData, std::min<size_t>(value.blob.cbSize, sizeof format),
                reinterpret_cast<BYTE*>(&format));
    return format;
}

HRESULT Tell(CPropChangeEvent* listener, auto notify)
{
    // The atomic member is loaded once, to make the argument, so the null test and the call see
    // the same pointer even if the listener is replaced meanwhile. Having no listener counts as
    // success.
    return listener ? CallWithoutThrowing([&] { notify(*listener); }) : S_OK;
}

} // namespace

bool IsWithinFormatLimits(const WAVEFORMATEX& format, int32_t formatLevel, bool strictRate)
{
    const WORD channelLimit = formatLevel >= kSurroundLevel ? kSurround : kStereo;
    // At level 3, 192000 Hz passes without strictRate, but with it the limit stays at 96000 until
    // level 4.
    const bool highRates = formatLevel >= (strictRate ? kStrictHighRateLevel : kHighRateLevel);
    return format.nChannels <= channelLimit && format.nSamplesPerSec >= kLowestRate &&
           format.nSamplesPerSec <= (highRates ? kHighRateLimit : kStandardRateLimit) &&
           std::ranges::count(kSampleSizes, WORD{format.wBitsPerSample}) != 0;
}

HRESULT CAudioProperties::OnDeviceStateChanged(const wchar_t* deviceId, DWORD state)
{
    return Tell(m_listener, [&](CPropChangeEvent& listener) { listener.OnDeviceStateChanged(deviceId, state); });
}

HRESULT CAudioProperties::OnDeviceAdded(const wchar_t* /*deviceId*/)
{
    return S_OK;
}

HRESULT CAudioProperties::OnDeviceRemoved(const wchar_t* /*deviceId*/)
{
    return S_OK;
}

HRESULT CAudioProperties::OnDefaultDeviceChanged(EDataFlow flow, ERole role, const wchar_t* deviceId)
{
    return Tell(m_listener, [&](CPropChangeEvent& listener) { listener.OnDefaultDeviceChanged(flow, role, deviceId); });
}

HRESULT CAudioProperties::OnPropertyValueChanged(const wchar_t* deviceId, PROPERTYKEY key)
{
    return Tell(m_listener, [&](CPropChangeEvent& listener) {
        // The general notice goes first. Both share one guarded call, so an exception from the
        // first skips the second.
        listener.OnPropChange();
        listener.OnPropertyValueChanged(deviceId, key);
    });
}

CAudioProperties::~CAudioProperties()
{
    Reset();
}

bool CAudioProperties::Refresh()
{
    // A lookup that failed is tried again on each call, so an endpoint that appears later is still
    // found.
    if (!m_properties)
        OpenEndpoint();

    const std::optional<WAVEFORMATEXTENSIBLE> format = ReadDeviceFormat(m_properties.Get());
    // A failed read keeps the old format and does not count as a change.
    if (!format || std::memcmp(&*format, &m_format, sizeof m_format) == 0)
        return false;
    m_format = *format;
    return true;
}

void CAudioProperties::Reset()
{
    Unregister();
    m_properties.Reset();
    // With the format zeroed, the next successful Refresh reports a change even if it finds the
    // same endpoint and format.
    m_format = {};
    m_endpoint.reset();
}

void CAudioProperties::SetDeviceId(const char* deviceId)
{
    CopyText(m_deviceId, OrEmpty(deviceId));
}

const WAVEFORMATEXTENSIBLE& CAudioProperties::GetMixFormat()
{
    Refresh();
    return m_format;
}

bool CAudioProperties::AreEffectsDisabled()
{
    if (!m_endpoint)
        return false;
    m_endpoint->Refresh();
    return !m_endpoint->IsSysFxEnabled();
}

bool CAudioProperties::IsFormatSupported(int32_t formatLevel, bool strictRate)
{
    // The format is tested first, so the endpoint is read again only for a format within the
    // limits. Before any format is known the rate is 0, below kLowestRate, and the answer is
    // false.
    return IsWithinFormatLimits(m_format.Format, formatLevel, strictRate) && !AreEffectsDisabled();
}

bool CAudioProperties::Register(CPropChangeEvent* listener)
{
    // One registration serves every listener; a later call only swaps the pointer.
    if (!m_registeredWith)
    {
        ComPtr<IMMDeviceEnumerator> enumerator;
        if (FAILED(CreateDeviceEnumerator(enumerator)) ||
            FAILED(enumerator->RegisterEndpointNotificationCallback(this)))
            return false;
        m_registeredWith = enumerator;
        m_registration = this;
    }
    // On a first registration, a notification that arrives before this line finds no listener and
    // is dropped.
    m_listener = listener;
    return true;
}

bool CAudioProperties::Unregister()
{
    // When the enumerator refuses, the registration and the listener are both kept, so that the
    // call can be repeated.
    if (!m_registeredWith || FAILED(m_registeredWith->UnregisterEndpointNotificationCallback(this)))
        return false;
    m_registeredWith.Reset();
    m_registration.Reset();
    m_listener = nullptr;
    return true;
}

void CAudioProperties::SelectSpeakerEndpoint(int32_t select)
{
    if (select != 0)
        return;
    // Cleared first, so that the default endpoint is used when no speaker matches.
    SetDeviceId("");
    for (const ComPtr<IMMDevice>& device : EnumerateDevices(eRender, DEVICE_STATE_ACTIVE))
    {
        const ComPtr<IPropertyStore> properties = OpenProperties(device.Get());
        const std::string id = GetEndpointId(device.Get());
        if (!properties || id.empty())
            break;
        // The loop goes on after a match, so the last matching speaker wins.
        if (IsInternalSpeaker(properties.Get()))
            SetDeviceId(id.c_str());
    }
}

HRESULT CAudioProperties::GetFormFactor(const wchar_t* deviceId, uint32_t* formFactor)
{
    if (!formFactor)
        return E_POINTER;
    const ComPtr<IMMDevice> device = FindDevice(deviceId ? deviceId : L"");
    // S_FALSE passes a SUCCEEDED test, so a caller must compare with S_OK before using the form
    // factor.
    if (!device)
        return S_FALSE;

    ComPtr<IPropertyStore> properties;
    if (const HRESULT opened = device->OpenPropertyStore(STGM_READ, &properties); FAILED(opened))
        return opened;
    PropVariant value;
    const HRESULT result = properties->GetValue(PKEY_AudioEndpoint_FormFactor, &value);
    *formFactor = value.uiVal;
    return result;
}

std::string CAudioProperties::GetDefaultDeviceId() const
{
    return GetDefaultEndpointId(m_flow);
}

void CAudioProperties::OpenEndpoint()
{
    const ComPtr<IMMDevice> device = FindDeviceOrDefault(m_deviceId, m_flow);
    m_properties = OpenProperties(device.Get());
    // Without a GUID no endpoint record is made. The format can still be followed, and
    // AreEffectsDisabled then answers false.
    if (const std::string guid = ReadEndpointGuid(m_properties.Get()); !guid.empty())
        m_endpoint.emplace(SlotTypeOf(*device.Get()), guid);
}
