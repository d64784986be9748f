// Lets an administrator write keys below HKEY_LOCAL_MACHINE that the audio system owns.
// A key that is missing is created. A status is a Win32 error code or kNoRegistryCall.
// A view is a KEY_WOW64 flag, or 0 for that of the process.
#pragma once

#include <windows.h>

#include <string>

// False also when the token does not hold the privilege.
bool SetTokenPrivilege(HANDLE token, LUID privilege, bool enable);

LSTATUS SetKeyOwnerToAdministrators(const std::string& path, REGSAM view = 0);

// Adds an inheritable full-control entry behind the key's deny entries. A key without an access list is
// open to everyone already and stays as it is.
LSTATUS GrantAdministratorsFullControl(const std::string& path, REGSAM view = 0);

// Both of the above, with the take-ownership privilege enabled for their duration.
LSTATUS TakeKeyOwnership(const std::string& path, REGSAM view = 0);
