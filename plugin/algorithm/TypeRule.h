// A mode's type mask says which of its sub-presets are in force. The panel owns the low six bits and derives them from
// four effect parameters; the upper bits belong to others and are kept.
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

// The effect parameters of one mode that its type depends on.
struct TypeSnapshot
{
    double bypass = 0.0;
    double volumeActive = 0.0;
    double levelerActive = 0.0;
    double levelerMode = 0.0;
};

constexpr uint32_t DeriveTypeBits(const TypeSnapshot& mode)
{
    if (mode.bypass != 0.0)
        return kTypeBypassed;

    const uint32_t volume = mode.volumeActive == 0.0 ? kTypeVolumeOff : 0;
    if (mode.levelerActive == 0.0)
        return volume | kTypeLevelerOff;
    return volume | (mode.levelerMode == kLevelerNormal ? kTypeLevelerNormal : kTypeLevelerMidnight);
}

constexpr uint32_t WithPanelTypeBits(uint32_t mask, uint32_t bits)
{
    return (mask & ~kPanelTypeBits) | bits;
}
