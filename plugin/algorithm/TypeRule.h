// A mode's type mask says which of its sub-presets are in force. The panel owns the low six bits and derives them from
// four effect parameters; the upper bits belong to others and are kept.
#pragma once

#include "Platform/Vista/Shared/control/PresetTypes.h"

#include <cstdint>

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
