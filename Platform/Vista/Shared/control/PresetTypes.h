// The sub-presets that the low six bits of a mode's type mask stand for in the render effects.
#pragma once

#include <cstdint>

inline constexpr uint32_t kTypeBypassed = 0x01;
inline constexpr uint32_t kTypeVolumeOff = 0x02;
inline constexpr uint32_t kTypeLevelerOff = 0x04;
inline constexpr uint32_t kTypeLevelerNormal = 0x08;
inline constexpr uint32_t kTypeLevelerMidnight = 0x10;
inline constexpr uint32_t kTypeBit5 = 0x20; // The panel never sets it, and a factory reset clears it.
inline constexpr uint32_t kPanelTypeBits = 0x3F;

// The values of the leveler-mode parameter.
inline constexpr double kLevelerNormal = 0.0;
inline constexpr double kLevelerMidnight = 1.0;

constexpr uint32_t WithPanelTypeBits(uint32_t mask, uint32_t bits)
{
    return (mask & ~kPanelTypeBits) | bits;
}
