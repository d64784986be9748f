// Typed settings below one base key: Software, then the company path.
#pragma once

#include "Platform/Win32/Handles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every operation, a read included, creates the keys that are missing, with no access list, so that every account
// may open them. No value's type is checked. A read that fails leaves its output untouched.
class CRegistryEx
{
public:
    struct MachineSettings
    {
    };

    // These two have no base key until SetRoot.
    CRegistryEx();
    explicit CRegistryEx(REGSAM access);

    // The product's machine-wide settings.
    explicit CRegistryEx(MachineSettings);

    virtual ~CRegistryEx() = default;

    // HKEY_CURRENT_USER means the user for whom the calling thread acts.
    void SetRoot(HKEY root, const std::string& companyPath);

    // Takes the company path from the string table of the process's program.
    void SetRootFromResource(UINT stringId, HKEY root);

    void ClearSubPath();

    // Empty on failure.
    UniqueKey OpenBaseKey() const;
    UniqueKey OpenSubKey(const char* subkey) const;

    // A value of another size than the number's is not read.
    bool GetDword(const char* subkey, const char* valueName, uint32_t& value) const;
    bool SetDword(const char* subkey, const char* valueName, uint32_t value) const;
    bool GetDouble(const char* subkey, const char* valueName, double& value) const;
    bool SetDouble(const char* subkey, const char* valueName, double value) const;

    bool GetBinary(const char* subkey, const char* valueName, std::vector<uint8_t>& data) const;
    bool SetBinary(const char* subkey, const char* valueName, const void* data, size_t size) const;

    // Always true and always terminated: a value that is missing or too long gives the default, cut to fit.
    bool GetString(const char* subkey, const char* valueName, const char* defaultText, char* buffer,
                   size_t bufferSize) const;
    bool GetStringValue(const char* subkey, const char* valueName, std::string& text) const;

    // A null text deletes the value. A null value name deletes the subkey, which must have no subkeys.
    bool SetString(const char* subkey, const char* valueName, const char* text) const;
    bool SetString(const char* subkey, const char* valueName, const std::string& text) const;

    // The product's option bits.
    bool GetOptions(uint32_t& options) const;

protected:
    // Further steps of the base key's path, each left out while it is empty.
    std::string m_subPath;
    std::string m_secondSubPath;

private:
    UniqueKey CreateKey(HKEY parent, const char* path) const;
    bool GetExactly(const char* subkey, const char* valueName, void* value, size_t size) const;
    bool SetValue(const char* subkey, const char* valueName, DWORD type, const void* data, size_t size) const;

    std::string m_companyPath;
    HKEY m_root = nullptr;
    REGSAM m_access;
};
