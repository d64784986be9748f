#include "Platform/Vista/Shared/registry/KeyOwnership.h"

#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

namespace
{

constexpr DWORD kDescriptorBufferSize = 100000;

struct SidBuffer
{
    alignas(SID) BYTE bytes[SECURITY_MAX_SID_SIZE];
};

// The first steps of both security changes: the key with the given right, and the Administrators group's SID.
LSTATUS OpenForAdministrators(const std::string& path, REGSAM right, UniqueKey& key, SidBuffer& administrators)
{
    LSTATUS status = CreateRegistryKey(HKEY_LOCAL_MACHINE, path, GENERIC_READ | right, key);
    // A key that nobody may read still yields its security to its owner, or to the take-ownership privilege.
    if (status == ERROR_ACCESS_DENIED)
        status = OpenRegistryKey(HKEY_LOCAL_MACHINE, path, right, key);

    DWORD size = sizeof administrators.bytes;
    if (status == ERROR_SUCCESS && !CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, &administrators, &size))
        return static_cast<LSTATUS>(GetLastError());
    return status;
}

bool IsDenyEntry(const ACE_HEADER& entry)
{
    return entry.AceType == ACCESS_DENIED_ACE_TYPE || entry.AceType == ACCESS_DENIED_OBJECT_ACE_TYPE ||
           entry.AceType == ACCESS_DENIED_CALLBACK_ACE_TYPE || entry.AceType == ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE;
}

// Appends either the source's deny entries or all its others, in their order.
bool CopyEntries(ACL* source, bool denyEntries, ACL* target)
{
    for (DWORD index = 0; index < source->AceCount; ++index)
    {
        void* entry = nullptr;
        if (!GetAce(source, index, &entry))
            return false;
        const auto& header = *static_cast<const ACE_HEADER*>(entry);
        // The source's revision, since Windows refuses an object entry at the plain one.
        if (IsDenyEntry(header) == denyEntries && !AddAce(target, source->AclRevision, MAXDWORD, entry, header.AceSize))
            return false;
    }
    return true;
}

// The old list with a full-control entry for the SID; empty when it cannot be built whole.
UniqueLocal<ACL> WithFullControl(ACL* oldList, PSID sid)
{
    ACL_SIZE_INFORMATION sizes{};
    if (!GetAclInformation(oldList, &sizes, sizeof sizes, AclSizeInformation))
        return {};

    // The entry's header and mask, then the SID in place of its SidStart member.
    const DWORD size = sizes.AclBytesInUse + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid);
    UniqueLocal<ACL> list{static_cast<ACL*>(LocalAlloc(LPTR, size))};
    if (!list || !InitializeAcl(list.Get(), size, ACL_REVISION) || !CopyEntries(oldList, true, list.Get()) ||
        !AddAccessAllowedAceEx(list.Get(), ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, KEY_ALL_ACCESS,
                               sid) ||
        !CopyEntries(oldList, false, list.Get()))
        return {};
    return list;
}

class ScopedPrivilege
{
public:
    explicit ScopedPrivilege(const char* name)
    {
        if (LookupPrivilegeValueA(nullptr, name, &m_privilege) &&
            OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, m_token.Put()))
            SetTokenPrivilege(m_token.Get(), m_privilege, true);
    }

    ~ScopedPrivilege()
    {
        if (m_token)
            SetTokenPrivilege(m_token.Get(), m_privilege, false);
    }

private:
    UniqueHandle m_token;
    LUID m_privilege{};
};

} // namespace

bool SetTokenPrivilege(HANDLE token, LUID privilege, bool enable)
{
    const DWORD attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    TOKEN_PRIVILEGES privileges{1, {{privilege, attributes}}};
    return AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
           GetLastError() != ERROR_NOT_ALL_ASSIGNED;
}

LSTATUS SetKeyOwnerToAdministrators(const std::string& path, REGSAM view)
{
    UniqueKey key;
    SidBuffer administrators;
    if (const LSTATUS status = OpenForAdministrators(path, WRITE_OWNER | view, key, administrators);
        status != ERROR_SUCCESS)
        return status;

    SECURITY_DESCRIPTOR descriptor;
    if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorOwner(&descriptor, &administrators, FALSE))
        return kNoRegistryCall;
    return RegSetKeySecurity(key.Get(), OWNER_SECURITY_INFORMATION, &descriptor);
}

LSTATUS GrantAdministratorsFullControl(const std::string& path, REGSAM view)
{
    UniqueKey key;
    SidBuffer administrators;
    if (const LSTATUS status = OpenForAdministrators(path, READ_CONTROL | WRITE_DAC | view, key, administrators);
        status != ERROR_SUCCESS)
        return status;

    std::vector<BYTE> oldDescriptor(kDescriptorBufferSize);
    DWORD size = kDescriptorBufferSize;
    if (const LSTATUS status = RegGetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, oldDescriptor.data(), &size);
        status != ERROR_SUCCESS)
        return status;

    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* oldList = nullptr;
    if (!GetSecurityDescriptorDacl(oldDescriptor.data(), &present, &oldList, &defaulted))
        return kNoRegistryCall;
    if (!present || !oldList)
        return ERROR_SUCCESS;

    const UniqueLocal<ACL> list = WithFullControl(oldList, &administrators);
    SECURITY_DESCRIPTOR descriptor;
    if (!list || !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, list.Get(), FALSE))
        return kNoRegistryCall;
    return RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &descriptor);
}

LSTATUS TakeKeyOwnership(const std::string& path, REGSAM view)
{
    const ScopedPrivilege privilege{"SeTakeOwnershipPrivilege"};
    const LSTATUS status = SetKeyOwnerToAdministrators(path, view);
    return status == ERROR_SUCCESS ? GrantAdministratorsFullControl(path, view) : status;
}
