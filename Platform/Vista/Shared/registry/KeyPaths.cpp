#include "Platform/Vista/Shared/registry/KeyPaths.h"

#include "Platform/Common/Text.h"

namespace
{

std::string StreamRoot(EAPOType type, uint32_t stream)
{
    const std::string product = std::string{kProductsKeyPath} + GetApoTypeInfo(type).productKey;
    return stream == 0 ? product : product + FormatText("\\Stream%u", stream);
}

std::string StreamKeyPath(EAPOType type, uint32_t stream, const char* subkey)
{
    return HasStreamKeys(type) ? StreamRoot(type, stream) + subkey : std::string{};
}

} // namespace

std::string GetGeneralKeyPath(EAPOType type, uint32_t stream)
{
    // A further stream keeps its running values in the stream key itself.
    return StreamKeyPath(type, stream, stream == 0 ? "\\General" : "");
}

std::string GetUserPresetsKeyPath(EAPOType type, uint32_t stream)
{
    return StreamKeyPath(type, stream, "\\Presets\\User");
}

std::string GetDefaultPresetsKeyPath(EAPOType type, uint32_t stream)
{
    return StreamKeyPath(type, stream, kDefaultPresetsSubkey);
}

std::string EffectKeyPaths::ModeKey(int32_t outputMode, int32_t soundMode) const
{
    constexpr uint32_t kMainPreset = 0;
    if (userPresets.empty())
        return {};
    return userPresets + FormatText("\\Mode %d,%d,%u", outputMode, soundMode, kMainPreset);
}

EffectKeyPaths GetEffectKeyPaths(EAPOType type, uint32_t stream)
{
    if (GetApoTypeInfo(type).keyLayout == ApoKeyLayout::Fixed)
    {
        const std::string product = StreamRoot(type, 0);
        return {product + "\\Capture", {}, product + kDefaultPresetsSubkey};
    }
    return {GetGeneralKeyPath(type, stream), GetUserPresetsKeyPath(type, stream),
            GetDefaultPresetsKeyPath(type, stream)};
}

std::string ParamValueName(uint32_t id)
{
    return "Param" + std::to_string(id);
}

std::string ChunkValueName(uint32_t id)
{
    return "Chunk" + std::to_string(id);
}

std::string PropertyValueName(uint32_t id)
{
    return "Property" + std::to_string(id);
}

std::string SoundModeOnOutputValueName(int32_t outputMode)
{
    return "SoundModeOnOutput" + std::to_string(outputMode);
}
