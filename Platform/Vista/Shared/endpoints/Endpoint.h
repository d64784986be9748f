// One audio endpoint as the registry records it, seen from one of its effect slots.
#pragma once

#include "Platform/Vista/Shared/endpoints/ApoList.h"

#include <cstdint>
#include <string>
#include <vector>

// Holds what the registry said at the last Refresh. What cannot be read counts as: not active, system effects
// enabled, the default processing modes.
class CMyEndpoint
{
public:
    // Reads what Refresh reads. The names, the id and the installed effect stay empty.
    CMyEndpoint(EAPOSlotType slotType, const std::string& guid);

    CMyEndpoint(std::string keyPath, std::string description, std::string name2, const std::string& effectClsid,
                EAPOSlotType slotType, bool sysFxEnabled, uint32_t deviceState, std::string endpointId, bool isDefault,
                uint32_t modes);

    virtual ~CMyEndpoint() = default;

    // Reads the device state, the system-effects switch and the slot's processing modes.
    void Refresh();

    const std::string& GetKeyPath() const { return m_keyPath; }
    const std::string& GetGuid() const { return m_guid; }
    const std::string& GetDescription() const { return m_description; }
    const std::string& GetName2() const { return m_name2; }
    const std::string& GetEndpointId() const { return m_endpointId; }
    CMyAPO& GetApo() { return m_apo; }
    const CMyAPO& GetApo() const { return m_apo; }
    EAPOSlotType GetSlotType() const { return m_slotType; }
    uint32_t GetDeviceState() const { return m_deviceState; }
    bool IsActive() const;
    bool IsDefault() const { return m_isDefault; }
    bool IsSysFxEnabled() const { return m_sysFxEnabled; }

    // Flags of ProcessingModeTable.
    uint32_t GetModes() const { return m_modes; }

    // Appends to the list.
    void GetModeGuidTexts(std::vector<std::string>& guidTexts) const;

    // The writers need an administrator process, and change this record only when the write succeeded.
    // The audio system sees a change when it next opens the endpoint.

    // Takes ownership of the endpoint's keys. A null or empty text deletes the slot's value.
    bool SetEffectClsid(const char* clsid);

    // Takes ownership of the endpoint's keys.
    bool EnableSysFx();

    // Takes no ownership. False for a slot type without processing modes.
    bool SetProcessingModes(uint32_t modes);

private:
    std::string FxKeyPath() const;
    uint32_t ReadModes() const;
    void TakeOwnership() const;

    CMyAPO m_apo;
    std::string m_keyPath;
    std::string m_guid;
    std::string m_description;
    std::string m_name2;
    std::string m_endpointId;
    EAPOSlotType m_slotType;
    bool m_sysFxEnabled = true;
    uint32_t m_deviceState = 0;
    bool m_isDefault = false;
    uint32_t m_modes = 0;
};
