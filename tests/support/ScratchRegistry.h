// An empty registry for one test.
#pragma once

#include "Platform/Win32/Handles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// While it lives, the given root is an empty scratch key of the real registry, in this process only.
// COM finds its classes through HKEY_CLASSES_ROOT, so create the objects a test needs before hiding that root.
class ScratchRegistry
{
public:
    explicit ScratchRegistry(HKEY root = HKEY_LOCAL_MACHINE);
    ~ScratchRegistry();

private:
    HKEY m_root;
    std::string m_path;
    UniqueKey m_key;
};

// A value as it is stored, read and written with plain Win32 calls and not by the code under test.
struct RawValue
{
    DWORD type = REG_BINARY;
    std::string bytes;

    bool operator==(const RawValue&) const = default;

    static RawValue Text(std::string_view text) { return {REG_SZ, std::string{text} + '\0'}; }
    static RawValue Dword(uint32_t value) { return {REG_DWORD, {reinterpret_cast<char*>(&value), sizeof value}}; }
    static RawValue Double(double value) { return {REG_BINARY, {reinterpret_cast<char*>(&value), sizeof value}}; }
};

void PrintTo(const RawValue& value, std::ostream* out);

// Creates the key when it is missing.
void PutRawValue(const std::string& path, const std::string& name, const RawValue& value,
                 HKEY root = HKEY_LOCAL_MACHINE);
std::optional<RawValue> GetRawValue(const std::string& path, const std::string& name, HKEY root = HKEY_LOCAL_MACHINE);
bool KeyExists(const std::string& path, HKEY root = HKEY_LOCAL_MACHINE);
