#include "presets/store/VexoAudioRegistryPreset.h"

#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

constexpr REGSAM kStoreAccess = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_NOTIFY | READ_CONTROL;
constexpr REGSAM kEmptyingAccess = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS | DELETE;

template <typename Number>
bool ReadNumber(HKEY key, const char* name, Number* result)
{
    Number number{};
    DWORD size = sizeof number;
    if (!result ||
        RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
        size != sizeof number)
        return false;
    *result = number;
    return true;
}

// size is the capacity on entry; a null buffer takes only the length.
bool CopyOut(const ByteBuffer& bytes, void* buffer, uint32_t* size)
{
    if (buffer && bytes.size() > *size)
        return false;
    if (buffer)
        std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
    *size = static_cast<uint32_t>(bytes.size());
    return true;
}

} // namespace

bool CVexoAudioRegistryPreset::Open(REGSAM extraAccess, const char* path, bool create)
{
    if (m_key)
        Close();
    m_extraAccess = extraAccess;
    const auto open = create ? CreateRegistryKey : OpenRegistryKey;
    return path && open(HKEY_LOCAL_MACHINE, path, kStoreAccess | extraAccess, m_key) == ERROR_SUCCESS;
}

void CVexoAudioRegistryPreset::Close()
{
    m_key.Reset();
    m_fallback = nullptr;
}

bool CVexoAudioRegistryPreset::DeleteKey()
{
    // The store's own handle may neither list subkeys nor delete.
    UniqueKey key;
    return m_key && OpenRegistryKey(m_key.Get(), "", kEmptyingAccess | m_extraAccess, key) == ERROR_SUCCESS &&
           RegDeleteTreeA(key.Get(), nullptr) == ERROR_SUCCESS;
}

bool CVexoAudioRegistryPreset::SetParam(uint32_t id, double value)
{
    return SetDouble(ParamValueName(id).c_str(), value);
}

bool CVexoAudioRegistryPreset::GetParam(uint32_t id, double* value) const
{
    return value && (GetDouble(ParamValueName(id).c_str(), value) || (m_fallback && m_fallback->GetParam(id, value)));
}

bool CVexoAudioRegistryPreset::DeleteParam(uint32_t id)
{
    return RegDeleteValueA(m_key.Get(), ParamValueName(id).c_str()) == ERROR_SUCCESS;
}

bool CVexoAudioRegistryPreset::DeleteValue(const char* name)
{
    if (!m_key || !name)
        return false;
    const LSTATUS status = RegDeleteValueA(m_key.Get(), name);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

bool CVexoAudioRegistryPreset::SetChunk(uint32_t id, const void* data, uint32_t size)
{
    return SetBinary(ChunkValueName(id).c_str(), data, size);
}

bool CVexoAudioRegistryPreset::GetChunk(uint32_t id, void* buffer, uint32_t* size) const
{
    if (!buffer || !size || *size == 0)
        return false;
    if (uint32_t length = *size; QueryValue(ChunkValueName(id).c_str(), buffer, &length))
    {
        *size = length;
        return true;
    }
    ByteBuffer chunk;
    return m_fallback && m_fallback->GetChunkAt(static_cast<int32_t>(id), chunk) && CopyOut(chunk, buffer, size);
}

bool CVexoAudioRegistryPreset::SetDword(const char* name, uint32_t value)
{
    return Write(name, REG_DWORD, &value, sizeof value);
}

bool CVexoAudioRegistryPreset::GetDword(const char* name, uint32_t* value) const
{
    return ReadNumber(m_key.Get(), name, value);
}

bool CVexoAudioRegistryPreset::SetDouble(const char* name, double value)
{
    return Write(name, REG_BINARY, &value, sizeof value);
}

bool CVexoAudioRegistryPreset::GetDouble(const char* name, double* value) const
{
    return ReadNumber(m_key.Get(), name, value);
}

bool CVexoAudioRegistryPreset::SetBinary(const char* name, const void* data, uint32_t size)
{
    return Write(name, REG_BINARY, data, size);
}

bool CVexoAudioRegistryPreset::GetBinary(const char* name, void* buffer, uint32_t capacity) const
{
    ByteBuffer value;
    return buffer && ReadKeyValue(m_key.Get(), name, value) == ERROR_SUCCESS && CopyOut(value, buffer, &capacity);
}

bool CVexoAudioRegistryPreset::SetString(const char* name, const char* text)
{
    return text && Write(name, REG_SZ, text, std::strlen(text) + 1);
}

bool CVexoAudioRegistryPreset::QueryValue(const char* name, void* buffer, uint32_t* size) const
{
    if (!size)
        return false;
    const ByteBuffer value = ReadValue(name);
    uint32_t capacity = std::exchange(*size, static_cast<uint32_t>(value.size()));
    return !value.empty() && CopyOut(value, buffer, &capacity);
}

ByteBuffer CVexoAudioRegistryPreset::ReadValue(const char* name) const
{
    ByteBuffer value;
    ReadKeyValue(m_key.Get(), name, value);
    return value;
}

bool CVexoAudioRegistryPreset::EnumValue(uint32_t index, char* name, uint32_t* nameCapacity, uint32_t* dataSize) const
{
    if (!name || !nameCapacity || !dataSize)
        return false;
    DWORD length = *nameCapacity;
    DWORD size = 0;
    const LSTATUS status = RegEnumValueA(m_key.Get(), index, name, &length, nullptr, nullptr, nullptr, &size);
    *nameCapacity = length;
    *dataSize = size;
    return status == ERROR_SUCCESS && size != 0;
}

bool CVexoAudioRegistryPreset::Write(const char* name, DWORD type, const void* data, size_t size)
{
    return (data || size == 0) && RegSetValueExA(m_key.Get(), name, 0, type, static_cast<const BYTE*>(data),
                                                 static_cast<DWORD>(size)) == ERROR_SUCCESS;
}
