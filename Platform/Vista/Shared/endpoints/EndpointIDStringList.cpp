#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/registry/ApoClsidTable.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

namespace
{

constexpr DWORD kMaxIdLength = MAX_PATH - 1;

std::string BindingValueName()
{
    return PropertyValueName(kEndpointIdProperty);
}

UniqueKey OpenSlotKey(EAPOType kind, uint32_t slot, REGSAM access)
{
    UniqueKey key;
    if (HasStreamKeys(kind))
        OpenRegistryKey(HKEY_LOCAL_MACHINE, GetGeneralKeyPath(kind, slot), access, key);
    return key;
}

// Empty when the slot has no binding, or one that is too long.
std::string ReadBinding(EAPOType kind, uint32_t slot)
{
    const UniqueKey key = OpenSlotKey(kind, slot, KEY_READ);
    char id[kMaxIdLength];
    DWORD size = sizeof id;
    if (!key || RegQueryValueExA(key.Get(), BindingValueName().c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(id),
                                 &size) != ERROR_SUCCESS)
        return {};
    return std::string{BoundedText({id, size})};
}

bool DeleteBinding(const UniqueKey& key)
{
    return key && RegDeleteValueA(key.Get(), BindingValueName().c_str()) == ERROR_SUCCESS;
}

} // namespace

CEndpointIDStringList::CEndpointIDStringList(EAPOType kind) : m_kind{kind}
{
    Load();
}

void CEndpointIDStringList::Load()
{
    m_entries.clear();
    for (uint32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const std::string id = ReadBinding(m_kind, slot);
        if (!EndpointExists(id))
            continue;
        m_entries[slot] = id;
        if (const uint32_t gap = LowestFreeSlot(); gap < slot)
            Move(id, slot, gap);
    }
}

std::string CEndpointIDStringList::GetAt(uint32_t slot) const
{
    const auto entry = m_entries.find(slot);
    return entry == m_entries.end() ? std::string{} : entry->second;
}

int32_t CEndpointIDStringList::Find(std::string_view id) const
{
    for (const auto& [slot, listedId] : m_entries)
    {
        if (listedId == id)
            return static_cast<int32_t>(slot);
    }
    return kNotListed;
}

bool CEndpointIDStringList::Add(const std::string& id)
{
    const int32_t slot = Find(id);
    return SetAt(id, slot == kNotListed ? LowestFreeSlot() : static_cast<uint32_t>(slot));
}

bool CEndpointIDStringList::SetAt(const std::string& id, uint32_t slot)
{
    if (id.empty() || slot >= kSlotCount)
        return false;
    const int32_t oldSlot = Find(id);
    if (oldSlot == kNotListed || static_cast<uint32_t>(oldSlot) == slot)
        return Write(id, slot);
    return Move(id, static_cast<uint32_t>(oldSlot), slot);
}

bool CEndpointIDStringList::Remove(std::string_view id)
{
    const int32_t slot = Find(id);
    if (slot == kNotListed || !DeleteBinding(OpenSlotKey(m_kind, static_cast<uint32_t>(slot), KEY_WRITE)))
        return false;
    m_entries.erase(static_cast<uint32_t>(slot));
    return true;
}

void CEndpointIDStringList::Clear()
{
    for (uint32_t slot = 0; slot < kSlotCount; ++slot)
        DeleteBinding(OpenSlotKey(m_kind, slot, KEY_WRITE));
    m_entries.clear();
}

bool CEndpointIDStringList::Equals(const CEndpointIDStringList& other) const
{
    return m_kind == other.m_kind && m_entries == other.m_entries;
}

// kSlotCount when the list is full.
uint32_t CEndpointIDStringList::LowestFreeSlot() const
{
    uint32_t slot = 0;
    while (m_entries.contains(slot))
        ++slot;
    return slot;
}

bool CEndpointIDStringList::Write(const std::string& id, uint32_t slot)
{
    UniqueKey key;
    if (!HasStreamKeys(m_kind) ||
        CreateRegistryKey(HKEY_LOCAL_MACHINE, GetGeneralKeyPath(m_kind, slot), kKeyReadWrite, key) != ERROR_SUCCESS ||
        RegSetValueExA(key.Get(), BindingValueName().c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(id.data()),
                       static_cast<DWORD>(id.size())) != ERROR_SUCCESS)
        return false;
    m_entries[slot] = id;
    return true;
}

// The old key is opened first and cleared last, so that a refusal neither loses the binding nor doubles it.
bool CEndpointIDStringList::Move(const std::string& id, uint32_t from, uint32_t to)
{
    const UniqueKey oldKey = OpenSlotKey(m_kind, from, KEY_WRITE);
    if (!oldKey || !Write(id, to))
        return false;
    DeleteBinding(oldKey);
    m_entries.erase(from);
    return true;
}

bool EndpointExists(std::string_view id)
{
    return FindDevice(id).Get() != nullptr;
}

std::string EndpointIDEntry::GetInitName() const
{
    return std::string{GetApoTypeName(apoType)} + ';' + id;
}

std::string EndpointIDEntry::GetTypeKeyName() const
{
    return GetApoTypeKeyName(apoType);
}

void CollectEndpointEntries(std::vector<EndpointIDEntry>& entries)
{
    entries.clear();
    for (const EAPOType kind : {EAPOType::RenderA, EAPOType::VoiceA, EAPOType::RenderDockA, EAPOType::VoiceDockA})
    {
        const CEndpointIDStringList list{kind};
        for (const auto& [slot, id] : list.Entries())
            entries.push_back({id, IsCaptureApoType(kind), kind, slot});
    }
}
