// A key below HKEY_LOCAL_MACHINE whose values nobody may change while this lives.
// Use it inside a ScratchRegistry, or on a key of CleanProductKeys.
#pragma once

#include "Platform/Win32/Handles.h"

#include <sddl.h>

#include <gtest/gtest.h>

#include <string>

class ReadOnlyKey
{
public:
    // Creates the key when it is missing.
    explicit ReadOnlyKey(const std::string& path)
    {
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, m_key.Put(), nullptr);
        SetAccessList("D:(D;;0x2;;;WD)(A;;KA;;;WD)"); // denies KEY_SET_VALUE to everyone
    }

    ~ReadOnlyKey() { SetAccessList("D:(A;;KA;;;WD)"); }

private:
    void SetAccessList(const char* text)
    {
        UniqueLocal<void> descriptor;
        ConvertStringSecurityDescriptorToSecurityDescriptorA(text, SDDL_REVISION_1, descriptor.Put(), nullptr);
        EXPECT_EQ(RegSetKeySecurity(m_key.Get(), DACL_SECURITY_INFORMATION, descriptor.Get()), ERROR_SUCCESS);
    }

    UniqueKey m_key;
};
