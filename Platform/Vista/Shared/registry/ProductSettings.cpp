#include "Platform/Vista/Shared/registry/ProductSettings.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/ProcessingModes.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <cstdlib>

namespace
{

constexpr int32_t kWindows81Build = 9600;
constexpr uint32_t kExternalModuleOptions = 0x3100;
constexpr int32_t kNoSoundMode = -1;

// Empty for a flag that names no processing mode.
std::string SoundModeValueName(bool render, uint32_t flag)
{
    const char* mode = GetProcessingModeNameByFlag(flag);
    return mode ? FormatText("SoundMode_%s_%s", mode, render ? "Render" : "Capture") : std::string{};
}

} // namespace

int32_t GetWindowsBuildNumber()
{
    const std::string build = ReadRegistryString(
        {}, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentBuildNumber");
    return build.empty() ? -1 : std::strtol(build.c_str(), nullptr, 10);
}

bool IsWindows81OrLater()
{
    return GetWindowsBuildNumber() >= kWindows81Build;
}

EAPOSlotType GetApoSlotType(EAPOType type)
{
    const ApoTypeInfo& info = GetApoTypeInfo(type);
    return IsWindows81OrLater() ? info.slot : info.slotBeforeWindows81;
}

std::optional<int32_t> ReadTraceLevelSetting()
{
    int32_t level = 0;
    DWORD size = sizeof level;
    const LSTATUS status =
        RegGetValueA(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, "Debug", RRF_RT_REG_DWORD, nullptr, &level, &size);
    return status == ERROR_SUCCESS && size == sizeof level ? std::optional{level} : std::nullopt;
}

bool UsesExternalModules()
{
    return (ReadRegistryDword(kSharedSettingsKeyPath, kOptionsValue, 0) & kExternalModuleOptions) != 0;
}

int32_t ReadSoundModeForProcessingMode(bool render, uint32_t flag)
{
    const std::string name = SoundModeValueName(render, flag);
    if (name.empty())
        return kNoSoundMode;
    // The value is stored as the mode's 32 bits, so that -1 reads back as -1.
    return static_cast<int32_t>(
        ReadRegistryDword(kSharedSettingsKeyPath, name.c_str(), static_cast<uint32_t>(kNoSoundMode)));
}

bool WriteSoundModeForProcessingMode(bool render, int32_t soundMode, uint32_t flag)
{
    const std::string name = SoundModeValueName(render, flag);
    return !name.empty() && WriteRegistryDword(kSharedSettingsKeyPath, name.c_str(), soundMode);
}

bool DeleteKeyValue(HKEY key, const char* name)
{
    return RegDeleteValueA(key, name) == ERROR_SUCCESS;
}

std::string ReadKeyText(HKEY key, const char* name)
{
    char text[MAX_PATH];
    DWORD size = sizeof text;
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
        return {};
    return std::string{BoundedText({text, size})};
}

bool WriteKeyText(HKEY key, const char* name, const std::string& text)
{
    const auto size = static_cast<DWORD>(text.size() + 1);
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size) == ERROR_SUCCESS;
}
