#include "plugin/system/RegistryEx.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/ipc/NamedObjects.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <cstring>

namespace
{

std::string_view TextOf(const std::vector<uint8_t>& data)
{
    return BoundedText({reinterpret_cast<const char*>(data.data()), data.size()});
}

} // namespace

CRegistryEx::CRegistryEx() : CRegistryEx{kKeyReadWrite} {}

CRegistryEx::CRegistryEx(REGSAM access) : m_access{access} {}

CRegistryEx::CRegistryEx(MachineSettings) : CRegistryEx{REGSAM{KEY_WRITE | KEY_QUERY_VALUE | KEY_NOTIFY}}
{
    SetRoot(HKEY_LOCAL_MACHINE, "Zarvo Audio\\VexoAudio");
}

void CRegistryEx::SetRoot(HKEY root, const std::string& companyPath)
{
    m_root = root;
    m_companyPath = companyPath;
}

void CRegistryEx::SetRootFromResource(UINT stringId, HKEY root)
{
    char companyPath[MAX_PATH] = "";
    LoadStringA(GetModuleHandleA(nullptr), stringId, companyPath, MAX_PATH);
    SetRoot(root, companyPath);
}

void CRegistryEx::ClearSubPath()
{
    m_subPath.clear();
    m_secondSubPath.clear();
}

UniqueKey CRegistryEx::OpenBaseKey() const
{
    std::string path = "Software\\" + m_companyPath;
    for (const std::string& step : {m_subPath, m_secondSubPath})
    {
        if (!step.empty())
            path += '\\' + step;
    }
    if (m_companyPath.empty() || path.size() >= MAX_PATH)
        return {};
    if (m_root != HKEY_CURRENT_USER)
        return CreateKey(m_root, path.c_str());

    // The predefined key stays with the process's first user, even on a thread that impersonates another.
    UniqueKey hive;
    return RegOpenCurrentUser(m_access, hive.Put()) == ERROR_SUCCESS ? CreateKey(hive.Get(), path.c_str())
                                                                     : UniqueKey{};
}

UniqueKey CRegistryEx::OpenSubKey(const char* subkey) const
{
    return CreateKey(OpenBaseKey().Get(), subkey);
}

bool CRegistryEx::GetDword(const char* subkey, const char* valueName, uint32_t& value) const
{
    return GetExactly(subkey, valueName, &value, sizeof value);
}

bool CRegistryEx::SetDword(const char* subkey, const char* valueName, uint32_t value) const
{
    return SetValue(subkey, valueName, REG_DWORD, &value, sizeof value);
}

bool CRegistryEx::GetDouble(const char* subkey, const char* valueName, double& value) const
{
    return GetExactly(subkey, valueName, &value, sizeof value);
}

bool CRegistryEx::SetDouble(const char* subkey, const char* valueName, double value) const
{
    return SetBinary(subkey, valueName, &value, sizeof value);
}

bool CRegistryEx::GetBinary(const char* subkey, const char* valueName, std::vector<uint8_t>& data) const
{
    const UniqueKey key = OpenSubKey(subkey);
    std::vector<uint8_t> stored;
    if (!key || ReadKeyValue(key.Get(), valueName, stored) != ERROR_SUCCESS)
        return false;
    data = std::move(stored);
    return true;
}

bool CRegistryEx::SetBinary(const char* subkey, const char* valueName, const void* data, size_t size) const
{
    return SetValue(subkey, valueName, REG_BINARY, data, size);
}

bool CRegistryEx::GetString(const char* subkey, const char* valueName, const char* defaultText, char* buffer,
                            size_t bufferSize) const
{
    std::vector<uint8_t> data;
    const bool fits = GetBinary(subkey, valueName, data) && data.size() <= bufferSize;
    if (buffer)
        CopyText({buffer, bufferSize}, fits ? TextOf(data) : OrEmpty(defaultText));
    return true;
}

bool CRegistryEx::GetStringValue(const char* subkey, const char* valueName, std::string& text) const
{
    std::vector<uint8_t> data;
    if (!GetBinary(subkey, valueName, data))
        return false;
    text = TextOf(data);
    return true;
}

bool CRegistryEx::SetString(const char* subkey, const char* valueName, const char* text) const
{
    if (valueName && text)
        return SetValue(subkey, valueName, REG_SZ, text, std::strlen(text) + 1);
    if (valueName)
    {
        const UniqueKey key = OpenSubKey(subkey);
        return key && RegDeleteValueA(key.Get(), valueName) == ERROR_SUCCESS;
    }
    const UniqueKey base = OpenBaseKey();
    return base && subkey && RegDeleteKeyA(base.Get(), subkey) == ERROR_SUCCESS;
}

bool CRegistryEx::SetString(const char* subkey, const char* valueName, const std::string& text) const
{
    return SetString(subkey, valueName, text.c_str());
}

bool CRegistryEx::GetOptions(uint32_t& options) const
{
    return GetDword("General", kOptionsValue, options);
}

UniqueKey CRegistryEx::CreateKey(HKEY parent, const char* path) const
{
    UniqueKey key;
    if (parent && path)
        RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, m_access, SharedSecurityAttributes(),
                        key.Put(), nullptr);
    return key;
}

bool CRegistryEx::GetExactly(const char* subkey, const char* valueName, void* value, size_t size) const
{
    std::vector<uint8_t> data;
    if (!GetBinary(subkey, valueName, data) || data.size() != size)
        return false;
    std::memcpy(value, data.data(), size);
    return true;
}

bool CRegistryEx::SetValue(const char* subkey, const char* valueName, DWORD type, const void* data, size_t size) const
{
    const UniqueKey key = OpenSubKey(subkey);
    return key && RegSetValueExA(key.Get(), valueName, 0, type, static_cast<const BYTE*>(data),
                                 static_cast<DWORD>(size)) == ERROR_SUCCESS;
}
