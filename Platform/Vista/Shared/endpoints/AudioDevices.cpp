// The toolchain's libraries lack the endpoints' property keys, so this file defines them.
#include <initguid.h>

#include "Platform/Vista/Shared/endpoints/AudioDevices.h"

#include "Platform/Win32/WideText.h"

HRESULT CreateDeviceEnumerator(ComPtr<IMMDeviceEnumerator>& enumerator)
{
    return CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&enumerator));
}

ComPtr<IMMDevice> FindDevice(std::wstring_view id)
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDevice> device;
    if (!id.empty() && SUCCEEDED(CreateDeviceEnumerator(enumerator)))
        enumerator->GetDevice(std::wstring{id}.c_str(), &device);
    return device;
}

ComPtr<IMMDevice> FindDevice(std::string_view id)
{
    return FindDevice(ToWide(id, kEndpointCodePage));
}

bool IsPresentRenderEndpoint(std::string_view id)
{
    constexpr DWORD kPresentStates = DEVICE_STATE_ACTIVE | DEVICE_STATE_DISABLED | DEVICE_STATE_UNPLUGGED;
    const ComPtr<IMMDevice> device = FindDevice(id);
    ComPtr<IMMEndpoint> endpoint;
    DWORD state = 0;
    EDataFlow flow = eCapture;
    return device && SUCCEEDED(device->GetState(&state)) && (state & kPresentStates) != 0 &&
           SUCCEEDED(device->QueryInterface(IID_PPV_ARGS(&endpoint))) && SUCCEEDED(endpoint->GetDataFlow(&flow)) &&
           flow == eRender;
}

ComPtr<IMMDevice> FindDefaultDevice(EDataFlow flow)
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDevice> device;
    if (SUCCEEDED(CreateDeviceEnumerator(enumerator)))
        enumerator->GetDefaultAudioEndpoint(flow, eMultimedia, &device);
    return device;
}

ComPtr<IMMDevice> FindDeviceOrDefault(std::string_view id, EDataFlow flow)
{
    return id.empty() ? FindDefaultDevice(flow) : FindDevice(id);
}

std::string GetDefaultEndpointId(EDataFlow flow)
{
    return GetEndpointId(FindDefaultDevice(flow).Get());
}

std::vector<ComPtr<IMMDevice>> EnumerateDevices(EDataFlow flow, DWORD stateMask)
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDeviceCollection> collection;
    UINT count = 0;
    if (FAILED(CreateDeviceEnumerator(enumerator)) ||
        FAILED(enumerator->EnumAudioEndpoints(flow, stateMask, &collection)) || FAILED(collection->GetCount(&count)))
        return {};

    std::vector<ComPtr<IMMDevice>> devices(count);
    for (UINT index = 0; index < count; ++index)
        collection->Item(index, &devices[index]);
    return devices;
}

std::string GetEndpointId(IMMDevice* device)
{
    UniqueCoTaskMem<wchar_t> id;
    if (!device || FAILED(device->GetId(id.Put())) || !id)
        return {};
    return ToNarrow(id.Get(), kEndpointCodePage);
}

ComPtr<IPropertyStore> OpenProperties(IMMDevice* device)
{
    ComPtr<IPropertyStore> properties;
    if (device)
        device->OpenPropertyStore(STGM_READ, &properties);
    return properties;
}

std::optional<uint32_t> ReadDwordProperty(IPropertyStore* properties, const PROPERTYKEY& key)
{
    PropVariant value;
    if (!properties || FAILED(properties->GetValue(key, &value)) || value.vt != VT_UI4)
        return std::nullopt;
    return value.ulVal;
}

std::string ReadEndpointGuid(IPropertyStore* properties)
{
    PropVariant value;
    if (!properties || FAILED(properties->GetValue(PKEY_AudioEndpoint_GUID, &value)) || value.vt != VT_LPWSTR ||
        !value.pwszVal)
        return {};
    return ToNarrow(value.pwszVal, kEndpointCodePage);
}
