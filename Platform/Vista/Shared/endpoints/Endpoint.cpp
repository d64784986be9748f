#include "Platform/Vista/Shared/endpoints/Endpoint.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/EndpointKeys.h"
#include "Platform/Vista/Shared/registry/FileSearch.h"
#include "Platform/Vista/Shared/registry/KeyOwnership.h"
#include "Platform/Vista/Shared/registry/ProcessingModes.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

namespace
{

constexpr char kDeviceStateValue[] = "DeviceState";
constexpr char kDisableSysFxValue[] = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5"; // PKEY_AudioEndpoint_Disable_SysFx

std::string LastComponent(const std::string& path)
{
    const std::optional<size_t> separator = FindLastPathSeparator(path);
    return separator ? path.substr(*separator + 1) : path;
}

} // namespace

CMyEndpoint::CMyEndpoint(EAPOSlotType slotType, const std::string& guid)
    : m_keyPath{GetEndpointKeyPath(GetDataFlow(slotType), guid)}, m_guid{guid}, m_slotType{slotType}
{
    Refresh();
}

CMyEndpoint::CMyEndpoint(std::string keyPath, std::string description, std::string name2,
                         const std::string& effectClsid, EAPOSlotType slotType, bool sysFxEnabled, uint32_t deviceState,
                         std::string endpointId, bool isDefault, uint32_t modes)
    : m_apo(effectClsid), m_keyPath(std::move(keyPath)), m_guid(LastComponent(m_keyPath)),
      m_description(std::move(description)), m_name2(std::move(name2)), m_endpointId(std::move(endpointId)),
      m_slotType(slotType), m_sysFxEnabled(sysFxEnabled), m_deviceState(deviceState), m_isDefault(isDefault),
      m_modes(modes)
{
}

void CMyEndpoint::Refresh()
{
    m_deviceState = ReadRegistryDword(m_keyPath, kDeviceStateValue, 0, kEndpointRegistryView);
    m_sysFxEnabled = ReadRegistryDword(FxKeyPath(), kDisableSysFxValue, ENDPOINT_SYSFX_ENABLED,
                                       kEndpointRegistryView) == ENDPOINT_SYSFX_ENABLED;
    m_modes = ReadModes();
}

bool CMyEndpoint::IsActive() const
{
    // The registry keeps flags of its own in the upper half.
    return LOWORD(m_deviceState) == DEVICE_STATE_ACTIVE;
}

void CMyEndpoint::GetModeGuidTexts(std::vector<std::string>& guidTexts) const
{
    AppendProcessingModeGuids(m_modes, guidTexts);
}

bool CMyEndpoint::SetEffectClsid(const char* clsid)
{
    const char* property = GetFxClsidPropertyName(m_slotType);
    if (*property == '\0')
        return false;

    const std::string text = OrEmpty(clsid);
    TakeOwnership();
    if (!WriteRegistryString(FxKeyPath(), property, text.empty() ? nullptr : text.c_str(), kEndpointRegistryView))
        return false;
    m_apo.Resolve(text);
    return true;
}

bool CMyEndpoint::EnableSysFx()
{
    TakeOwnership();
    if (!WriteRegistryDword(FxKeyPath(), kDisableSysFxValue, ENDPOINT_SYSFX_ENABLED, kEndpointRegistryView))
        return false;
    m_sysFxEnabled = true;
    return true;
}

bool CMyEndpoint::SetProcessingModes(uint32_t modes)
{
    const char* property = GetProcessingModesPropertyName(m_slotType);
    if (*property == '\0')
        return false;

    StringList guidTexts;
    AppendProcessingModeGuids(modes, guidTexts);
    if (WriteRegistryMultiString(FxKeyPath(), property, guidTexts, kEndpointRegistryView) != ERROR_SUCCESS)
        return false;
    m_modes = modes;
    return true;
}

std::string CMyEndpoint::FxKeyPath() const
{
    return m_keyPath + kFxPropertiesSubkey;
}

uint32_t CMyEndpoint::ReadModes() const
{
    const char* property = GetProcessingModesPropertyName(m_slotType);
    UniqueKey key;
    if (*property == '\0' ||
        OpenRegistryKey(HKEY_LOCAL_MACHINE, FxKeyPath(), KEY_READ | kEndpointRegistryView, key) != ERROR_SUCCESS ||
        !RegistryValueExists(key, property))
        return GetDefaultProcessingModes();

    StringList guidTexts;
    ReadRegistryMultiString(FxKeyPath(), property, guidTexts, kEndpointRegistryView);
    return GetProcessingModeMask(guidTexts);
}

// A refusal shows in the write that follows.
void CMyEndpoint::TakeOwnership() const
{
    TakeKeyOwnership(m_keyPath, kEndpointRegistryView);
    TakeKeyOwnership(FxKeyPath(), kEndpointRegistryView);
}
