// Where a preset belongs: an output mode, a sound mode within it, and a type mask.
#pragma once

#include <compare>
#include <cstdint>

using OutputMode = int32_t;
using SoundMode = int32_t;

// The mode of a preset that nothing has placed.
inline constexpr int32_t kUnplacedMode = -1;

// The type mask of a mode's main preset. Sub-preset k has only bit k set.
inline constexpr uint32_t kMainPresetMask = 0;

// Keys order by output mode, then sound mode, then type mask.
struct PresetKey
{
    OutputMode outputMode = kUnplacedMode;
    SoundMode soundMode = kUnplacedMode;
    uint32_t typeMask = kMainPresetMask;

    auto operator<=>(const PresetKey&) const = default;
};
