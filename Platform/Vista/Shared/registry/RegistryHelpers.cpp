#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include "Platform/Common/Text.h"
#include "Platform/Win32/WideText.h"

#include <shlwapi.h>

#include <algorithm>

namespace
{

LSTATUS SetValue(HKEY key, const char* valueName, DWORD type, const void* data, size_t size)
{
    return RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
}

// Null data deletes the value, and a null name the key.
bool WriteOrDelete(const std::string& path, const char* valueName, DWORD type, const void* data, size_t size,
                   REGSAM view)
{
    if (!valueName)
        return RegDeleteKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), view, 0) == ERROR_SUCCESS;
    UniqueKey key;
    if (CreateRegistryKey(HKEY_LOCAL_MACHINE, path, kKeyReadWrite | view, key) != ERROR_SUCCESS)
        return false;
    return (data ? SetValue(key.Get(), valueName, type, data, size) : RegDeleteValueA(key.Get(), valueName)) ==
           ERROR_SUCCESS;
}

// A value's bytes as characters, zeros included; empty when it cannot be read.
std::string ReadCharacters(HKEY root, const std::string& path, const char* valueName, REGSAM view)
{
    UniqueKey key;
    std::vector<uint8_t> data;
    if (OpenRegistryKey(root, path, KEY_READ | view, key) == ERROR_SUCCESS)
        ReadKeyValue(key.Get(), valueName, data);
    return {data.begin(), data.end()};
}

template <typename ReadName>
void EnumerateNames(StringList& names, ReadName readName)
{
    // A key that was deleted or may not be listed fails at every index and never reports its end.
    constexpr int kMaxFailuresInARow = 1024;

    names.clear();
    int failures = 0;
    for (DWORD index = 0; failures < kMaxFailuresInARow; ++index)
    {
        char name[kMaxListedNameLength + 1];
        DWORD length = sizeof name;
        const LSTATUS status = readName(index, name, &length);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status == ERROR_SUCCESS)
            names.emplace_back(name, length);
        failures = status == ERROR_SUCCESS ? 0 : failures + 1;
    }
}

} // namespace

LSTATUS OpenRegistryKey(HKEY root, const std::string& path, REGSAM access, UniqueKey& key)
{
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(root, path.c_str(), 0, access, &opened);
    key.Reset(status == ERROR_SUCCESS ? opened : nullptr);
    return status;
}

LSTATUS CreateRegistryKey(HKEY root, const std::string& path, REGSAM access, UniqueKey& key)
{
    HKEY opened = nullptr;
    const LSTATUS status =
        RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &opened, nullptr);
    key.Reset(status == ERROR_SUCCESS ? opened : nullptr);
    return status;
}

LSTATUS ReadKeyValue(HKEY key, const char* valueName, std::vector<uint8_t>& data)
{
    DWORD size = 0;
    LSTATUS status = RegQueryValueExA(key, valueName, nullptr, nullptr, nullptr, &size);
    // Another process may make the value longer between any two calls.
    for (bool unread = status == ERROR_SUCCESS && size > 0; unread; unread = status == ERROR_MORE_DATA)
    {
        data.resize(size);
        status = RegQueryValueExA(key, valueName, nullptr, nullptr, data.data(), &size);
    }
    data.resize(status == ERROR_SUCCESS ? size : 0);
    return status;
}

std::string ReadRegistryString(const std::string& defaultText, HKEY root, const std::string& path,
                               const char* valueName, REGSAM view)
{
    const std::string characters = ReadCharacters(root, path, valueName, view);
    return characters.empty() ? defaultText : std::string{BoundedText(characters)};
}

uint32_t ReadRegistryDword(const std::string& path, const char* valueName, uint32_t defaultValue, REGSAM view)
{
    uint32_t value = 0;
    DWORD size = 0;
    const LSTATUS status = QueryRegistryValue(HKEY_LOCAL_MACHINE, path, view, valueName, &value, sizeof value, &size);
    return status == ERROR_SUCCESS && size == sizeof value ? value : defaultValue;
}

bool WriteRegistryString(const std::string& path, const char* valueName, const char* text, REGSAM view)
{
    return WriteOrDelete(path, valueName, REG_SZ, text, std::string_view{OrEmpty(text)}.size() + 1, view);
}

bool WriteRegistryDword(const std::string& path, const char* valueName, uint32_t value, REGSAM view)
{
    return WriteOrDelete(path, valueName, REG_DWORD, &value, sizeof value, view);
}

LSTATUS QueryRegistryValue(HKEY root, const std::string& path, REGSAM extraAccess, const char* valueName, void* buffer,
                           DWORD bufferSize, DWORD* sizeRead)
{
    UniqueKey key;
    if (const LSTATUS status = OpenRegistryKey(root, path, KEY_READ | extraAccess, key); status != ERROR_SUCCESS)
        return status;

    auto* bytes = static_cast<BYTE*>(buffer);
    if (bytes && bufferSize > 0)
        bytes[0] = 0;
    DWORD size = bufferSize;
    const LSTATUS status = RegQueryValueExA(key.Get(), valueName, nullptr, nullptr, bytes, &size);
    if (sizeRead)
        *sizeRead = size;
    return status;
}

LSTATUS ReadRegistryValueAlloc(const std::string& path, const char* valueName, std::vector<uint8_t>& data)
{
    UniqueKey key;
    const LSTATUS status = OpenRegistryKey(HKEY_LOCAL_MACHINE, path, KEY_READ, key);
    return status == ERROR_SUCCESS ? ReadKeyValue(key.Get(), valueName, data) : status;
}

LSTATUS ReadRegistryMultiString(const std::string& path, const char* valueName, StringList& strings, REGSAM view)
{
    strings.clear();
    const std::string characters = ReadCharacters(HKEY_LOCAL_MACHINE, path, valueName, view);
    for (size_t at = 0; at < characters.size() && characters[at] != '\0'; at += strings.back().size() + 1)
        strings.emplace_back(characters.c_str() + at);
    return ERROR_SUCCESS;
}

LSTATUS WriteRegistryMultiString(const std::string& path, const char* valueName, const StringList& strings, REGSAM view)
{
    UniqueKey key;
    if (CreateRegistryKey(HKEY_LOCAL_MACHINE, path, kKeyReadWrite | view, key) != ERROR_SUCCESS)
        return kNoRegistryCall;

    std::string data;
    for (const std::string& text : strings)
        data.append(text).push_back('\0');
    data.push_back('\0');
    return SetValue(key.Get(), valueName, REG_MULTI_SZ, data.data(), data.size());
}

bool EnumRegistrySubkeyNames(UniqueKey key, StringList& names)
{
    EnumerateNames(names, [&](DWORD index, char* name, DWORD* length) {
        return RegEnumKeyExA(key.Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
    return true;
}

bool EnumRegistryValueNames(UniqueKey key, StringList& names)
{
    EnumerateNames(names, [&](DWORD index, char* name, DWORD* length) {
        return RegEnumValueA(key.Get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
    return true;
}

std::optional<std::string> FindStoredValueName(UniqueKey key, const std::string& valueName)
{
    StringList names;
    EnumRegistryValueNames(std::move(key), names);
    // Names are kept in UTF-16 and folded by the system's own table, as the file system folds them.
    const std::wstring wanted = ToWide(valueName);
    const auto found = std::ranges::find_if(names, [&](const std::string& name) {
        const std::wstring wide = ToWide(name);
        return CompareStringOrdinal(wide.c_str(), static_cast<int>(wide.size()), wanted.c_str(),
                                    static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL;
    });
    return found == names.end() ? std::nullopt : std::optional{*found};
}

bool RegistryValueExists(UniqueKey& key, const char* valueName)
{
    DWORD size = 0;
    const LSTATUS status = RegQueryValueExA(key.Get(), valueName, nullptr, nullptr, nullptr, &size);
    key.Reset();
    return status != ERROR_FILE_NOT_FOUND;
}

LSTATUS DeleteRegistryKeyTree(HKEY root, const std::string& path, const std::string& subkeyName, REGSAM extraAccess)
{
    UniqueKey key;
    LSTATUS status = CreateRegistryKey(root, path, kKeyReadWrite | extraAccess, key);
    if (status != ERROR_SUCCESS)
        return status;

    status = static_cast<LSTATUS>(SHDeleteKeyA(key.Get(), subkeyName.c_str()));
    key.Reset();
    RegDeleteKeyExA(root, path.c_str(), extraAccess & KEY_WOW64_RES, 0);
    return status;
}
