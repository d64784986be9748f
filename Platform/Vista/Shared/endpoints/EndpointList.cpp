#include "Platform/Vista/Shared/endpoints/EndpointList.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/endpoints/EndpointKeys.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <comdef.h>

#include <algorithm>

namespace
{

constexpr char kDescriptionValue[] = "{a45c254e-df1c-4efd-8020-67d146a850e0},2"; // PKEY_Device_DeviceDesc
constexpr char kName2Value[] = "{b3f8fa53-0004-438e-9003-51a46e139bfc},6";

// A property without a name is one that the slot type lacks.
std::string ReadText(const std::string& keyPath, const char* property)
{
    return *property == '\0' ? ""
                             : ReadRegistryString("", HKEY_LOCAL_MACHINE, keyPath, property, kEndpointRegistryView);
}

auto* FindFirst(auto& items, auto matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

CMyEndpointList::CMyEndpointList(EAPOSlotType slotType) : m_apoList{slotType}, m_slotType{slotType}
{
    BuildIdMap();
    Scan();
}

void CMyEndpointList::Scan()
{
    Clear();
    const EDataFlow flow = GetDataFlow(m_slotType);
    UniqueKey key;
    if (OpenRegistryKey(HKEY_LOCAL_MACHINE, GetEndpointsKeyPath(flow), KEY_READ | kEndpointRegistryView, key) !=
        ERROR_SUCCESS)
        return;
    StringList guids;
    EnumRegistrySubkeyNames(std::move(key), guids);

    const std::string defaultId = GetDefaultEndpointId(flow);
    for (const std::string& guid : guids)
    {
        m_endpoints.push_back(ReadEndpoint(guid, defaultId));
        if (const std::string& clsid = m_endpoints.back().GetApo().clsid; !clsid.empty())
            m_apoList.Append(clsid, true);
    }
}

CMyEndpoint* CMyEndpointList::GetAt(uint32_t index)
{
    if (index >= Count())
        throw _com_error{E_INVALIDARG};
    return &m_endpoints[index];
}

CMyEndpoint* CMyEndpointList::FindByClsid(std::string_view clsid)
{
    return FindFirst(m_endpoints,
                     [&](const CMyEndpoint& each) { return EqualsIgnoreCase(each.GetApo().clsid, clsid); });
}

CMyEndpoint* CMyEndpointList::FindDefault()
{
    return FindFirst(m_endpoints, &CMyEndpoint::IsDefault);
}

CMyEndpoint* CMyEndpointList::FindInactive()
{
    return FindFirst(m_endpoints, [](const CMyEndpoint& each) { return !each.IsActive(); });
}

bool CMyEndpointList::IsEffectOnFor(std::string_view endpointId) const
{
    const CMyEndpoint* endpoint = FindFirst(
        m_endpoints, [&](const CMyEndpoint& each) { return EqualsIgnoreCase(each.GetEndpointId(), endpointId); });
    return endpoint && endpoint->IsSysFxEnabled() && endpoint->IsActive();
}

void CMyEndpointList::BuildIdMap()
{
    for (const ComPtr<IMMDevice>& device : EnumerateDevices(eAll, DEVICE_STATEMASK_ALL))
    {
        KnownDevice known{ReadEndpointGuid(OpenProperties(device.Get()).Get()), GetEndpointId(device.Get())};
        if (!known.guid.empty() && !known.id.empty())
            m_idByGuid.push_back(std::move(known));
    }
}

std::string CMyEndpointList::FindEndpointId(std::string_view guid) const
{
    const KnownDevice* known =
        FindFirst(m_idByGuid, [&](const KnownDevice& each) { return EqualsIgnoreCase(each.guid, guid); });
    return known ? known->id : "";
}

CMyEndpoint CMyEndpointList::ReadEndpoint(const std::string& guid, const std::string& defaultId) const
{
    const CMyEndpoint state{m_slotType, guid};
    const std::string& keyPath = state.GetKeyPath();
    const std::string id = FindEndpointId(guid);
    return {keyPath,
            ReadText(keyPath + kPropertiesSubkey, kDescriptionValue),
            ReadText(keyPath + kPropertiesSubkey, kName2Value),
            ReadText(keyPath + kFxPropertiesSubkey, GetFxClsidPropertyName(m_slotType)),
            m_slotType,
            state.IsSysFxEnabled(),
            state.GetDeviceState(),
            id,
            !id.empty() && EqualsIgnoreCase(id, defaultId),
            state.GetModes()};
}
