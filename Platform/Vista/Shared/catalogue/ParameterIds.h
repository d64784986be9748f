// Named constants for every parameter id of the effects.
#pragma once

#include "Platform/Vista/Shared/catalogue/MainParameterIds.h"
#include "Platform/Vista/Shared/catalogue/VoiceParameterIds.h"

#include <cstdint>

inline constexpr int kEqualiserBandCount = 10;

// In every equaliser a parameter's id grows by this much from one band to the next.
inline constexpr uint32_t kEqualiserBandIdStep = 10;

// The id of a band parameter, from its id in the equaliser's first band and the band's index, counted from 0:
// BandParameterId(VAAP_PEQ2_BAND1_GAIN, 2) is VAAP_PEQ2_BAND3_GAIN.
constexpr uint32_t BandParameterId(uint32_t firstBandId, int bandIndex)
{
    return firstBandId + kEqualiserBandIdStep * static_cast<uint32_t>(bandIndex);
}
