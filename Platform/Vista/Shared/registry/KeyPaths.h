// Where the effects' state stands below HKEY_LOCAL_MACHINE, and what its values are called.
// Needs no Windows header. docs/effect-protocol.md shows the layout.
#pragma once

#include "Platform/Vista/Shared/registry/ApoTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char kProductsKeyPath[] = "SOFTWARE\\Zarvo Audio\\";
inline constexpr char kDefaultPresetsSubkey[] = "\\Presets\\Default";

// The main product's General key, which also holds the settings that all products share.
inline constexpr char kSharedSettingsKeyPath[] = "SOFTWARE\\Zarvo Audio\\VexoAudio\\General";

inline constexpr char kOptionsValue[] = "VexoAudioOptions";
inline constexpr char kGuiTypeValue[] = "VexoAudioGUIType";
inline constexpr char kActiveOutputModeValue[] = "ActiveOutputMode";
inline constexpr char kActiveSoundModeValue[] = "ActiveSoundMode";
inline constexpr char kPresetTypeValue[] = "Type";
inline constexpr char kDefaultPresetPrefix[] = "DefaultPreset";

// The property that holds the id of the endpoint which a stream serves.
inline constexpr uint32_t kEndpointIdProperty = 1;

// Stream 0 gives the type's own keys, any other number those of a further endpoint.
// Empty for a type that has no streams.
std::string GetGeneralKeyPath(EAPOType type, uint32_t stream);
std::string GetUserPresetsKeyPath(EAPOType type, uint32_t stream);
std::string GetDefaultPresetsKeyPath(EAPOType type, uint32_t stream);

// The keys of one effect, for every layout. A key that the type lacks has an empty path.
struct EffectKeyPaths
{
    std::string general;
    std::string userPresets;
    std::string defaultPresets;

    std::string ModeKey(int32_t outputMode, int32_t soundMode) const;
};

EffectKeyPaths GetEffectKeyPaths(EAPOType type, uint32_t stream);

std::string ParamValueName(uint32_t id);
std::string ChunkValueName(uint32_t id);
std::string PropertyValueName(uint32_t id);
std::string SoundModeOnOutputValueName(int32_t outputMode);

constexpr bool HasDefaultPresetPrefix(std::string_view valueName)
{
    return valueName.starts_with(kDefaultPresetPrefix);
}
