#include "tests/support/ScratchRegistry.h"

#include "Platform/Common/Text.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

namespace
{

// Opened before any root is overridden, so that it always means the real one.
HKEY RealUserRoot()
{
    static const UniqueKey root = [] {
        UniqueKey key;
        RegOpenCurrentUser(KEY_ALL_ACCESS, key.Put());
        return key;
    }();
    return root.Get();
}

UniqueKey CreateKey(HKEY root, const std::string& path)
{
    UniqueKey key;
    EXPECT_EQ(RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Put(), nullptr),
              ERROR_SUCCESS)
        << path;
    return key;
}

} // namespace

ScratchRegistry::ScratchRegistry(HKEY root)
    : m_root{root}, m_path{
                        FormatText("Software\\VexoAudioTests\\%lu-%p", GetCurrentProcessId(), static_cast<void*>(root))}
{
    SHDeleteKeyA(RealUserRoot(), m_path.c_str());
    m_key = CreateKey(RealUserRoot(), m_path);
    EXPECT_EQ(RegOverridePredefKey(m_root, m_key.Get()), ERROR_SUCCESS);
}

ScratchRegistry::~ScratchRegistry()
{
    RegOverridePredefKey(m_root, nullptr);
    SHDeleteKeyA(RealUserRoot(), m_path.c_str());
}

void PrintTo(const RawValue& value, std::ostream* out)
{
    *out << "type " << value.type << ' ' << testing::PrintToString(value.bytes);
}

void PutRawValue(const std::string& path, const std::string& name, const RawValue& value, HKEY root)
{
    EXPECT_EQ(RegSetValueExA(CreateKey(root, path).Get(), name.c_str(), 0, value.type,
                             reinterpret_cast<const BYTE*>(value.bytes.data()), static_cast<DWORD>(value.bytes.size())),
              ERROR_SUCCESS)
        << path << ": " << name;
}

std::optional<RawValue> GetRawValue(const std::string& path, const std::string& name, HKEY root)
{
    UniqueKey key;
    RawValue value;
    DWORD size = 0;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, key.Put()) != ERROR_SUCCESS ||
        RegQueryValueExA(key.Get(), name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.bytes.resize(size);
    RegQueryValueExA(key.Get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value.bytes.data()), &size);
    value.bytes.resize(size);
    return value;
}

bool KeyExists(const std::string& path, HKEY root)
{
    UniqueKey key;
    return RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, key.Put()) == ERROR_SUCCESS;
}
