// What a product's preset set consists of: how many modes it has, and what the sub-presets of a mode stand for.
#pragma once

#include "presets/model/PresetKey.h"

#include <cstdint>

inline constexpr uint32_t kMainProductType = 0;
inline constexpr uint32_t kVoiceProductType = 3;

constexpr uint32_t SubPresetMask(int32_t bit)
{
    return 1u << (static_cast<uint32_t>(bit) % 32);
}

// The three sub-presets of the fixed 3.x layout.
inline constexpr uint32_t kOffMask = SubPresetMask(0);
inline constexpr uint32_t kNormalMask = SubPresetMask(1);
inline constexpr uint32_t kMidnightMask = SubPresetMask(2);

// The six sub-presets of the other 3.x layouts and of 4.x. The first turns the effects off.
inline constexpr uint32_t kFirstSubPresetMask = SubPresetMask(0);
inline constexpr uint32_t kVolumeOffMask = SubPresetMask(1);
inline constexpr uint32_t kLevelerOffMask = SubPresetMask(2);
inline constexpr uint32_t kLevelerNormalMask = SubPresetMask(3);
inline constexpr uint32_t kLevelerMidnightMask = SubPresetMask(4);
inline constexpr uint32_t kPeq2Mask = SubPresetMask(5);

inline constexpr SoundMode kNoDefaultSoundMode = -1;

// The variant is the second layout of the voice products. An unknown product type has no modes at all.
int32_t ExpectedOutputModeCount(uint32_t productType, int32_t majorVersion);
int32_t ExpectedSoundModeCount(uint32_t productType, int32_t majorVersion);
int32_t ExpectedSubTypeCount(uint32_t productType, bool variant);
SoundMode ExpectedDefaultSoundMode(uint32_t productType, int32_t majorVersion, bool variant);
