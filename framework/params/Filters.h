// Second-order filter sections, and their response along the axis of a graph.
#pragma once

#include "framework/core/Geometry.h"

#include <complex>
#include <cstdint>

struct sCONTROL_PARAM;

using ZarvoComplex = std::complex<double>;

// y = 2^shift (c0 x + c1 x1 + c2 x2) - c3 y1 - c4 y2. The default is the identity.
struct BIQUAD
{
    double c0 = 1.0;
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
    double c4 = 0.0;
    int16_t mode = 0;
    int16_t shift = 0;
    double translatedFrequency = 0.0;
    int32_t tag = 0;
};

// The squared magnitude of the section at the point whose z^-1 and z^-2 are given.
ZARVO_API double BiquadSqMag(const ZarvoComplex& z1, const ZarvoComplex& z2, const BIQUAD& section);

// Hertz to radians per sample.
ZARVO_API double Translate_Frequency(double frequency, double sampleRate);

// The cascade of two first-order sections (c0, c1 and c3 of each) as one section.
ZARVO_API BIQUAD DoubleOrd1(const BIQUAD& first, const BIQUAD& second);

// Halves the feed-forward coefficients until none exceeds 1, as a fixed-point processor needs, and counts
// the halvings in the shift. The response stays the same.
ZARVO_API void Normalise_EqSec(BIQUAD& section);

// Spreads count points evenly over the states of the axis parameter, all at the height y, and gives z^-1 and
// z^-2 at each one's frequency. Points above half the sample rate are taken just below it.
ZARVO_API void ZUInit_ZPlain_Axes(long count, ZCPoint<short>* points, const sCONTROL_PARAM& axis, ZarvoComplex* z1,
                                  ZarvoComplex* z2, double sampleRate, double y);
