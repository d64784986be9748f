#include "tests/support/CleanProductKeys.h"

#include "Platform/Win32/Handles.h"

#include <shlwapi.h>

#include <stdexcept>

namespace
{

constexpr char kProducts[] = "SOFTWARE\\Zarvo Audio";
constexpr char kAside[] = "SOFTWARE\\Zarvo Audio (set aside by a test)";
constexpr char kCopy[] = "SOFTWARE\\Zarvo Audio (set aside by a test)\\Keys";
// The product's keys are deleted only while this exists, which is while their copy is whole.
constexpr char kCopyIsWhole[] = "SOFTWARE\\Zarvo Audio (set aside by a test)\\Whole";

bool Exists(HKEY root, const char* path)
{
    UniqueKey key;
    return RegOpenKeyExA(root, path, 0, KEY_READ, key.Put()) == ERROR_SUCCESS;
}

UniqueKey Create(HKEY root, const char* path)
{
    UniqueKey key;
    RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Put(), nullptr);
    return key;
}

// A missing source is nothing to copy.
bool CopyTree(HKEY root, const char* from, const char* to)
{
    UniqueKey source;
    if (const LSTATUS status = RegOpenKeyExA(root, from, 0, KEY_READ, source.Put()); status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND;
    const UniqueKey target = Create(root, to);
    return target && RegCopyTreeW(source.Get(), nullptr, target.Get()) == ERROR_SUCCESS;
}

void SetAside(HKEY root)
{
    if (!Exists(root, kCopyIsWhole))
    {
        SHDeleteKeyA(root, kAside);
        if (!CopyTree(root, kProducts, kCopy) || !Create(root, kCopyIsWhole))
            throw std::runtime_error{"cannot set the product's keys aside, which takes an administrator's rights"};
    }
    SHDeleteKeyA(root, kProducts);
}

void PutBack(HKEY root)
{
    if (!Exists(root, kCopyIsWhole))
        return;
    SHDeleteKeyA(root, kProducts);
    if (CopyTree(root, kCopy, kProducts) && SHDeleteKeyA(root, kCopyIsWhole) == ERROR_SUCCESS)
        SHDeleteKeyA(root, kAside);
}

} // namespace

CleanProductKeys::CleanProductKeys()
{
    // The one that may be refused goes first, while nothing has been deleted.
    SetAside(HKEY_LOCAL_MACHINE);
    SetAside(HKEY_CURRENT_USER);
}

CleanProductKeys::~CleanProductKeys()
{
    PutBack(HKEY_CURRENT_USER);
    PutBack(HKEY_LOCAL_MACHINE);
}
