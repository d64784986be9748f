// The endpoints that the effect of one APO type serves, one for each stream slot, as the registry binds them.
// The calling thread has COM initialised; otherwise no endpoint seems to exist.
#pragma once

#include "Platform/Vista/Shared/registry/ApoTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A list is made for one operation and then dropped: it sees no later change and takes no lock. Every change
// goes to the registry at once, and one that fails leaves both the registry and the list as they were.
class CEndpointIDStringList
{
public:
    static constexpr uint32_t kSlotCount = 10;
    static constexpr int32_t kNotListed = -1;

    // Runs Load, which may rewrite the registry.
    explicit CEndpointIDStringList(EAPOType kind);

    // Leaves out the ids of endpoints that no longer exist, and moves the others down to close the gaps.
    void Load();

    EAPOType Kind() const { return m_kind; }
    const std::map<uint32_t, std::string>& Entries() const { return m_entries; }
    uint32_t Count() const { return static_cast<uint32_t>(m_entries.size()); }

    // Empty for an unused slot.
    std::string GetAt(uint32_t slot) const;

    // The first slot with exactly this id, or kNotListed.
    int32_t Find(std::string_view id) const;

    // A new id takes the lowest free slot; a listed one is written again where it is.
    bool Add(const std::string& id);

    // Replaces what the slot holds, and takes the id out of the slot it had.
    bool SetAt(const std::string& id, uint32_t slot);

    // Leaves the slot empty.
    bool Remove(std::string_view id);

    // Deletes the bindings of all slots as far as it may, stale ones included. The list is empty afterwards.
    void Clear();

    // The same kind, and the same ids in the same slots.
    bool Equals(const CEndpointIDStringList& other) const;

private:
    uint32_t LowestFreeSlot() const;
    bool Write(const std::string& id, uint32_t slot);
    bool Move(const std::string& id, uint32_t from, uint32_t to);

    std::map<uint32_t, std::string> m_entries;
    EAPOType m_kind;
};

// True for a device of any state that the system knows.
bool EndpointExists(std::string_view id);

struct EndpointIDEntry
{
    std::string id;
    bool isCapture = false;
    EAPOType apoType = EAPOType::RenderA;
    uint32_t slot = 0;

    // The name to give to ZarvoFX_Initialize.
    std::string GetInitName() const;
    std::string GetTypeKeyName() const;
};

// Replaces the entries by the bindings of the main and docking positions, render and capture.
void CollectEndpointEntries(std::vector<EndpointIDEntry>& entries);
