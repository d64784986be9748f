// One-shot registry reads and writes: each function opens the keys it needs and closes them again.
// Paths are relative to HKEY_LOCAL_MACHINE unless a root is given. A status is a Win32 error code.
// A view is KEY_WOW64_64KEY or KEY_WOW64_32KEY, or 0 for that of the process.
#pragma once

#include "Platform/Win32/Handles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using StringList = std::vector<std::string>;

inline constexpr REGSAM kKeyReadWrite = KEY_READ | KEY_WRITE;

// The status where no registry call could be made.
inline constexpr LSTATUS kNoRegistryCall = E_FAIL;

// On failure the key is left empty.
LSTATUS OpenRegistryKey(HKEY root, const std::string& path, REGSAM access, UniqueKey& key);
LSTATUS CreateRegistryKey(HKEY root, const std::string& path, REGSAM access, UniqueKey& key);

// All bytes of an open key's value, of any type. On failure the data is left empty.
LSTATUS ReadKeyValue(HKEY key, const char* valueName, std::vector<uint8_t>& data);

// The value's bytes up to their first zero, whatever its type; the default when it is missing or has no data.
std::string ReadRegistryString(const std::string& defaultText, HKEY root, const std::string& path,
                               const char* valueName, REGSAM view = 0);

// A value of any type that is exactly 4 bytes long, else the default.
uint32_t ReadRegistryDword(const std::string& path, const char* valueName, uint32_t defaultValue, REGSAM view = 0);

// A null text deletes the value. In both, a null value name deletes the key, which must have no subkeys.
bool WriteRegistryString(const std::string& path, const char* valueName, const char* text, REGSAM view = 0);
bool WriteRegistryDword(const std::string& path, const char* valueName, uint32_t value, REGSAM view = 0);

// Reads into the caller's buffer. When the key cannot be opened, neither the buffer nor the size is touched.
LSTATUS QueryRegistryValue(HKEY root, const std::string& path, REGSAM extraAccess, const char* valueName, void* buffer,
                           DWORD bufferSize, DWORD* sizeRead);

// When the key cannot be opened the data stays as it was; after any other failure it is empty.
LSTATUS ReadRegistryValueAlloc(const std::string& path, const char* valueName, std::vector<uint8_t>& data);

// A missing value is an empty list, so the answer is always ERROR_SUCCESS.
LSTATUS ReadRegistryMultiString(const std::string& path, const char* valueName, StringList& strings, REGSAM view = 0);
LSTATUS WriteRegistryMultiString(const std::string& path, const char* valueName, const StringList& strings,
                                 REGSAM view = 0);

// The longest name that the listings below take.
inline constexpr size_t kMaxListedNameLength = MAX_PATH - 1;

// These take the key over and close it. Names that cannot be read, or are longer than kMaxListedNameLength, are
// skipped, so the answer is always true.
bool EnumRegistrySubkeyNames(UniqueKey key, StringList& names);
bool EnumRegistryValueNames(UniqueKey key, StringList& names);

// The registry matches a value's name without regard to case, and a write keeps the spelling that the value already
// has. This is that spelling, or nothing when the key has no such value. Takes the key over and closes it.
std::optional<std::string> FindStoredValueName(UniqueKey key, const std::string& valueName);

// Closes the key.
bool RegistryValueExists(UniqueKey& key, const char* valueName);

// Deletes the subkey with all below it, then the key at the path too if it has no subkey left.
LSTATUS DeleteRegistryKeyTree(HKEY root, const std::string& path, const std::string& subkeyName, REGSAM extraAccess);
