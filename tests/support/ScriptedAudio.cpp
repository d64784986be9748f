// Defines the endpoints' property keys, which the toolchain's libraries lack.
#include <initguid.h>

#include "tests/support/ScriptedAudio.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Win32/WideText.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/scripted_audio/Objects.h"

#include <mmreg.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

PROPERTYKEY FirstKeyOf(const char* guidText)
{
    PROPERTYKEY key{};
    EXPECT_EQ(IIDFromString(ToWide(guidText).c_str(), &key.fmtid), S_OK);
    return key;
}

bool HasClients(const ScriptedPart& part)
{
    return !part.clients.empty() || std::ranges::any_of(part.sources, HasClients);
}

} // namespace

ScriptedLevel ScriptedLevel::FromScalar(float scalar)
{
    return {scalar, 20.0f * std::log10(scalar)};
}

ScriptedLevel ScriptedLevel::FromDb(float db)
{
    return {std::pow(10.0f, db / 20.0f), db};
}

void ScriptedEndpointVolume::Notify(const GUID* eventContext) const
{
    AUDIO_VOLUME_NOTIFICATION_DATA data{eventContext ? *eventContext : GUID{}, mute, master.scalar, 0, {}};
    for (IAudioEndpointVolumeCallback* client : clients)
        client->OnNotify(&data);
}

void ScriptedPart::Notify(const GUID* eventContext) const
{
    for (IControlChangeNotify* client : clients)
        client->OnNotify(GetCurrentProcessId(), eventContext);
}

ScriptedProperty ScriptedDevice::GetProperty(const PROPERTYKEY& key) const
{
    for (const auto& [storedKey, value] : properties)
    {
        if (storedKey == key)
            return value;
    }
    return {};
}

void ScriptedDevice::SetProperty(const PROPERTYKEY& key, ScriptedProperty value)
{
    properties.remove_if([&](const auto& each) { return each.first == key; });
    properties.emplace_back(key, std::move(value));
    for (IMMNotificationClient* client : audio.clients)
        client->OnPropertyValueChanged(ToWide(id).c_str(), key);
}

void ScriptedDevice::SetMixFormat(WORD channels, DWORD rate, WORD bits)
{
    const auto frameSize = static_cast<WORD>(channels * ((bits + 7) / 8));
    WAVEFORMATEXTENSIBLE format{};
    format.Format = {WAVE_FORMAT_EXTENSIBLE,
                     channels,
                     rate,
                     rate * frameSize,
                     frameSize,
                     bits,
                     sizeof format - sizeof format.Format};
    format.Samples.wValidBitsPerSample = bits;
    format.dwChannelMask = (1u << channels) - 1;
    format.SubFormat = GUID{STATIC_KSDATAFORMAT_SUBTYPE_PCM};
    const auto* bytes = reinterpret_cast<const BYTE*>(&format);
    SetProperty(PKEY_AudioEngine_DeviceFormat, std::vector<BYTE>(bytes, bytes + sizeof format));
}

void ScriptedDevice::SetVendorMark(ScriptedProperty mark)
{
    SetProperty(FirstKeyOf(edition::kVendorMarkGuid), std::move(mark));
}

void ScriptedDevice::SetVendorCaptureMark(ScriptedProperty mark)
{
    SetProperty(FirstKeyOf(edition::kVendorCaptureGuid), std::move(mark));
}

void ScriptedDevice::SetState(DWORD newState)
{
    state = newState;
    for (IMMNotificationClient* client : audio.clients)
        client->OnDeviceStateChanged(ToWide(id).c_str(), state);
}

std::string ScriptedDevice::KeyPath() const
{
    return FormatText("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\MMDevices\\Audio\\%s\\%s",
                      flow == eRender ? "Render" : "Capture", guid.c_str());
}

void ScriptedDevice::SetEffectsDisabled(bool disabled) const
{
    PutRawValue(KeyPath() + "\\FxProperties", "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5", RawValue::Dword(disabled));
}

ScriptedAudio::ScriptedAudio()
{
    EXPECT_EQ(CoRegisterClassObject(__uuidof(MMDeviceEnumerator), scripted::MakeEnumeratorFactory(*this).Get(),
                                    CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_registration),
              S_OK);
}

ScriptedAudio::~ScriptedAudio()
{
    CoRevokeClassObject(m_registration);
    EXPECT_EQ(scripted::liveObjects.exchange(0), 0) << "Core Audio interfaces were not released";
    EXPECT_TRUE(clients.empty()) << "a client is still registered with the enumerator";
    for (const ScriptedDevice& device : m_everAdded)
    {
        EXPECT_FALSE((device.volume && !device.volume->clients.empty()) || (device.jack && HasClients(*device.jack)))
            << "a volume client is still registered with " << device.id;
    }
}

ScriptedDevice& ScriptedAudio::AddDevice(EDataFlow flow)
{
    // Rising GUIDs, so that the registry lists the devices in the order in which they were added.
    const std::string guid =
        FormatText("{abcdef%02x-1111-4222-8333-444444444444}", static_cast<int>(m_everAdded.size()));
    ScriptedDevice& device = m_everAdded.emplace_back(
        ScriptedDevice{*this, flow, guid, FormatText("{0.0.%d.00000000}.%s", flow == eCapture, guid.c_str())});
    device.SetProperty(PKEY_AudioEndpoint_GUID, ToWide(guid));
    device.SetMixFormat(2, 48000, 16);

    devices.push_back(&device);
    for (IMMNotificationClient* client : clients)
        client->OnDeviceAdded(ToWide(device.id).c_str());
    if (!defaults[flow])
        SetDefault(flow, &device);
    return device;
}

void ScriptedAudio::RemoveDevice(const ScriptedDevice& device)
{
    std::erase(devices, &device);
    for (IMMNotificationClient* client : clients)
        client->OnDeviceRemoved(ToWide(device.id).c_str());
    if (defaults[device.flow] == &device)
        SetDefault(device.flow, nullptr);
}

void ScriptedAudio::SetDefault(EDataFlow flow, ScriptedDevice* device)
{
    defaults[flow] = device;
    for (IMMNotificationClient* client : clients)
        client->OnDefaultDeviceChanged(flow, eMultimedia, device ? ToWide(device->id).c_str() : nullptr);
}
