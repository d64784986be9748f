// Every render or capture endpoint that the registry records, seen from one effect slot.
#pragma once

#include "Platform/Vista/Shared/endpoints/Endpoint.h"
#include "Platform/Win32/Com.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Belongs to the thread that made it, and keeps COM initialised there. Texts are compared ignoring letter case.
// The endpoints that it hands out live until the next Scan or Clear.
class CMyEndpointList
{
public:
    // Runs Scan.
    explicit CMyEndpointList(EAPOSlotType slotType);
    virtual ~CMyEndpointList() = default;

    void Clear() { m_endpoints.clear(); }

    // Reads the endpoints anew. The effects found on them join the APO list, which is then saved.
    void Scan();

    const CMyAPOList& GetApoList() const { return m_apoList; }
    uint32_t Count() const { return static_cast<uint32_t>(m_endpoints.size()); }

    // Throws _com_error with E_INVALIDARG for an index beyond the list.
    CMyEndpoint* GetAt(uint32_t index);

    // The first that matches, or null.
    CMyEndpoint* FindByClsid(std::string_view clsid);
    CMyEndpoint* FindDefault();
    CMyEndpoint* FindInactive();

    // True when the endpoint is active and has system effects enabled.
    bool IsEffectOnFor(std::string_view endpointId) const;

private:
    struct KnownDevice
    {
        std::string guid;
        std::string id;
    };

    void BuildIdMap();
    std::string FindEndpointId(std::string_view guid) const;
    CMyEndpoint ReadEndpoint(const std::string& guid, const std::string& defaultId) const;

    ComApartment m_apartment;
    CMyAPOList m_apoList;
    std::vector<CMyEndpoint> m_endpoints;
    EAPOSlotType m_slotType;
    std::vector<KnownDevice> m_idByGuid;
};
