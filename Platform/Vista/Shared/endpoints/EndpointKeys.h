// Where the Windows audio system records its endpoints, below HKEY_LOCAL_MACHINE.
#pragma once

#include "Platform/Vista/Shared/endpoints/EffectSlots.h"

#include <windows.h>

#include <mmdeviceapi.h>

#include <string>
#include <string_view>

// The records exist in the system's own registry view only, which a 32-bit process must ask for.
inline constexpr REGSAM kEndpointRegistryView = KEY_WOW64_64KEY;

inline constexpr char kPropertiesSubkey[] = "\\Properties";
inline constexpr char kFxPropertiesSubkey[] = "\\FxProperties";

inline EDataFlow GetDataFlow(EAPOSlotType slotType)
{
    return IsCaptureSlot(slotType) ? eCapture : eRender;
}

// The key that has one subkey for each endpoint of the data flow.
inline std::string GetEndpointsKeyPath(EDataFlow flow)
{
    return std::string{"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\MMDevices\\Audio\\"} +
           (flow == eCapture ? "Capture" : "Render");
}

inline std::string GetEndpointKeyPath(EDataFlow flow, std::string_view guid)
{
    return GetEndpointsKeyPath(flow).append("\\").append(guid);
}
