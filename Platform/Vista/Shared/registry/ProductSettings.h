// The machine-wide settings that all effects share, and the Windows build, which decides where they run.
// Every call reads the registry afresh.
#pragma once

#include "Platform/Vista/Shared/registry/ApoTypes.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// -1 when the registry does not say.
int32_t GetWindowsBuildNumber();
bool IsWindows81OrLater();
EAPOSlotType GetApoSlotType(EAPOType type);

// Empty unless the setting is a REG_DWORD.
std::optional<int32_t> ReadTraceLevelSetting();

// Whether the product's options ask for the external-module classes in place of the ordinary ones.
bool UsesExternalModules();

// The sound mode that goes with a processing mode, given by its flag; -1 when there is none.
int32_t ReadSoundModeForProcessingMode(bool render, uint32_t flag);
bool WriteSoundModeForProcessingMode(bool render, int32_t soundMode, uint32_t flag);

bool DeleteKeyValue(HKEY key, const char* name);
// Empty for a value that is missing or longer than 260 bytes.
std::string ReadKeyText(HKEY key, const char* name);
bool WriteKeyText(HKEY key, const char* name, const std::string& text);
