// The numbering of the products by which the preset library finds their factory presets. Needs no Windows header.
#pragma once

#include "Platform/Vista/Shared/registry/ApoTypes.h"

#include <array>
#include <cstdint>

using ProductSlot = int32_t;

inline constexpr ProductSlot kNoProductSlot = -1;

// The APO type whose keys and type name stand for each slot's product.
inline constexpr std::array kProductSlotTable{
    EAPOType::RenderA,    EAPOType::VolumeRender, EAPOType::RenderA,  EAPOType::VoiceA,      EAPOType::None,
    EAPOType::Speech,     EAPOType::RenderB,      EAPOType::VoicePss, EAPOType::RenderDockA, EAPOType::RenderDockB,
    EAPOType::VoiceDockA, EAPOType::None,         EAPOType::VoiceB,   EAPOType::VoiceDockB,
};

// None for a number that names no product. GetDefaultPresetsKeyPath(type, 0) is the slot's key, and
// GetApoTypeInfo(type).typeName the name to give to ZarvoFX_Initialize.
constexpr EAPOType GetProductApoType(ProductSlot slot)
{
    const auto index = static_cast<uint32_t>(slot);
    return index < kProductSlotTable.size() ? kProductSlotTable[index] : EAPOType::None;
}
