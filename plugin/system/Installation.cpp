#include "plugin/system/Installation.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <shlobj.h>

namespace
{

constexpr char kControlProgramValue[] = "VexoAudioControl";

constexpr char kPardoKeyPath[] = "Software\\Pardo";
constexpr char kPardoFolder[] = "\\Pardo\\VexoAudio\\";
constexpr char kGedroKeyPath[] = "SOFTWARE\\Gedro\\Audio\\GUI_INFORMATION";
constexpr char kGedroFolderValue[] = "CplDirectory";

struct StoredValue
{
    DWORD type = REG_NONE; // also for a value that is missing or longer than a path
    DWORD size = MAX_PATH;
    char data[MAX_PATH] = {};
};

StoredValue ReadValue(const UniqueKey& key, const char* name)
{
    StoredValue value;
    if (!key || RegQueryValueExA(key.Get(), name, nullptr, &value.type, reinterpret_cast<BYTE*>(value.data),
                                 &value.size) != ERROR_SUCCESS)
        return {};
    return value;
}

// Empty unless the value is a terminated text.
std::string ReadPath(const UniqueKey& key, const char* name)
{
    const StoredValue value = ReadValue(key, name);
    const bool isText = value.type == REG_SZ || value.type == REG_EXPAND_SZ;
    return isText && value.size > 0 && value.data[value.size - 1] == '\0' ? value.data : "";
}

UniqueKey OpenOrCreate(const char* path)
{
    UniqueKey key;
    CreateRegistryKey(HKEY_LOCAL_MACHINE, path, KEY_READ, key);
    return key;
}

std::string ReadConfiguredControlProgram()
{
    return ReadPath(OpenOrCreate(kSharedSettingsKeyPath), kControlProgramValue);
}

bool CopyPath(std::span<char> out, std::string_view path)
{
    return !path.empty() && path.size() < out.size() && CopyText(out, path);
}

} // namespace

bool GetControlProgramPath(PathBuffer& out)
{
    if (CopyPath(out, ReadConfiguredControlProgram()))
        return true;

    PathBuffer folder = "";
    GetGedroPanelFolder(folder);
    const char* fileName = IsProcessor64Bit() ? "VexoAudioControl64.exe" : "VexoAudioControl.exe";
    return folder[0] != '\0' && CopyPath(out, std::string{folder} + fileName);
}

bool GetControlProgramFolder(char* out)
{
    std::string path = ReadConfiguredControlProgram();
    if (!out || path.empty())
        return false;
    std::erase(path, '"');
    return CopyText({out, MAX_PATH}, path.substr(0, FindLastPathSeparator(path).value_or(path.size())));
}

void GetGedroPanelFolder(PathBuffer& out)
{
    UniqueKey key;
    OpenRegistryKey(HKEY_LOCAL_MACHINE, kGedroKeyPath, KEY_READ, key);
    if (const std::string folder = ReadPath(key, kGedroFolderValue); !folder.empty())
        CopyPath(out, folder + '\\');
}

void GetVendorFolder(CodecVendor vendor, LaunchMode mode, PathBuffer& out)
{
    if (mode != LaunchMode::ControlProgram && mode != LaunchMode::VendorPanel)
        return;
    if (vendor == CodecVendor::Pardo)
        CopyPath(out, InProgramFiles(kPardoFolder));
    else if (vendor == CodecVendor::Gedro)
        GetGedroPanelFolder(out);
}

std::string InProgramFiles(const char* relativePath)
{
    PathBuffer folder = "";
    if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_PROGRAM_FILES, FALSE))
        return {};
    const std::string path = std::string{folder} + relativePath;
    return path.size() < MAX_PATH ? path : "";
}

bool FindModuleFile(const char* fileName, PathBuffer& out)
{
    return FindFileInFolder(SearchFolder::Host, fileName, out) || FindFileInFolder(SearchFolder::System, fileName, out);
}

bool ReadGuiType(uint8_t& group, uint8_t& byte1, uint8_t& byte2, uint8_t& index)
{
    for (const char* keyPath : {kSharedSettingsKeyPath, kPardoKeyPath})
    {
        const StoredValue value = ReadValue(OpenOrCreate(keyPath), kGuiTypeValue);
        if (value.type != REG_DWORD || value.size != sizeof(DWORD))
            continue;
        group = value.data[0];
        byte1 = value.data[1];
        byte2 = value.data[2];
        index = value.data[3];
        return true;
    }
    return false;
}

bool IsProcessor64Bit()
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}
