// Short ways to Core Audio's endpoints and their properties. The calling thread has COM initialised.
// Every failure gives an empty result, and a null argument counts as a failure, so that calls can be chained.
#pragma once

#include "Platform/Win32/Com.h"

#include <mmdeviceapi.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Endpoint ids and GUIDs are kept as narrow text in this code page.
inline constexpr UINT kEndpointCodePage = CP_THREAD_ACP;

HRESULT CreateDeviceEnumerator(ComPtr<IMMDeviceEnumerator>& enumerator);

ComPtr<IMMDevice> FindDevice(std::wstring_view id);
ComPtr<IMMDevice> FindDevice(std::string_view id);

// A render endpoint that is there to be served: active, disabled or unplugged, but not one that the system keeps only
// as not present.
bool IsPresentRenderEndpoint(std::string_view id);

// The default endpoint is that of the multimedia role.
ComPtr<IMMDevice> FindDefaultDevice(EDataFlow flow);
ComPtr<IMMDevice> FindDeviceOrDefault(std::string_view id, EDataFlow flow);
std::string GetDefaultEndpointId(EDataFlow flow);

// In the enumerator's order; a device that cannot be had is null.
std::vector<ComPtr<IMMDevice>> EnumerateDevices(EDataFlow flow, DWORD stateMask);

std::string GetEndpointId(IMMDevice* device);

// Opened for reading.
ComPtr<IPropertyStore> OpenProperties(IMMDevice* device);

// A property of another type than VT_UI4 counts as absent.
std::optional<uint32_t> ReadDwordProperty(IPropertyStore* properties, const PROPERTYKEY& key);

// The GUID text under which the registry records the endpoint.
std::string ReadEndpointGuid(IPropertyStore* properties);
