// The filter sections that the equaliser's curve is drawn from. Frequencies are in hertz and gains in decibels.
// Nothing is validated: settings that make no sense give coefficients that are not numbers.
#pragma once

#include "framework/params/Filters.h"

#include <numbers>

// The side of its frequency on which a shelf has its gain.
enum class ShelfSide
{
    Below,
    Above
};

inline constexpr double kMinShelfQ = 1.0 / std::numbers::sqrt2;
inline constexpr double kMaxShelfQ = std::numbers::sqrt2;

BIQUAD DesignPeaking(double sampleRate, double frequency, double gain, double q);
BIQUAD DesignShelf(ShelfSide side, double sampleRate, double frequency, double gain, double q);

// Second-order Butterworth sections, worked out in single precision.
BIQUAD DesignLowPass(double sampleRate, double frequency);
BIQUAD DesignHighPass(double sampleRate, double frequency);

BIQUAD DesignFirstOrderLowPass(double sampleRate, double frequency);
BIQUAD DesignFirstOrderHighPass(double sampleRate, double frequency);

// Makes the coefficients those of a section that changes nothing.
void SetIdentity(BIQUAD& section);

// Makes a section flat by putting its zeros on its poles.
void CancelPoles(BIQUAD& section);

// The largest feed-forward coefficient, but at most 1.
double LargestFeedForward(const BIQUAD& section);
