/*
 * Evaluates and combines second-order filter sections for drawing a response curve.
 * ZUInit_ZPlain_Axes prepares z^-1 and z^-2 for each point of the graph once, and BiquadSqMag can
 * then be applied to those arrays for one section after another.
 */
#include "framework/params/Filters.h"

#include "framework/params/ControlParam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// As a fraction of the sample rate. At one half exactly, a low-pass section's level is minus infinity.
constexpr double kHighestFrequency = 0.4999;

} // namespace

double BiquadSqMag(const ZarvoComplex& z1, const ZarvoComplex& z2, const BIQUAD& section)
{
    const double numerator = std::norm(section.c0 + section.c1 * z1 + section.c2 * z2);
    const double denominator = std::norm(1.0 + section.c3 * z1 + section.c4 * z2);
    // The shift scales the amplitude, so the squared magnitude takes it twice: a shift of 1
    // multiplies it by 4.
    return std::ldexp(numerator / denominator, 2 * section.shift);
}

double Translate_Frequency(double frequency, double sampleRate)
{
    return 2.0 * std::numbers::pi * frequency / sampleRate;
}

// Multiplies out the two numerators and the two denominators. With c3 of -0.5 and -0.25, the
// result has c3 = -0.75 and c4 = 0.125.
BIQUAD DoubleOrd1(const BIQUAD& first, const BIQUAD& second)
{
    return {
        .c0 = first.c0 * second.c0,
        .c1 = first.c0 * second.c1 + first.c1 * second.c0,
        .c2 = first.c1 * second.c1,
        .c3 = first.c3 + second.c3,
        .c4 = first.c3 * second.c3,
        .shift = static_cast<int16_t>(first.shift + second.shift),
    };
}

void Normalise_EqSec(BIQUAD& section)
{
    double largest = std::max({std::abs(section.c0), std::abs(section.c1), std::abs(section.c2)});
    // A largest coefficient of 3 goes to 1.5 and then 0.75, leaving the shift 2 higher. Infinity
    // would never shrink, so it ends the loop.
    for (; largest > 1.0 && std::isfinite(largest); largest /= 2.0)
    {
        section.c0 /= 2.0;
        section.c1 /= 2.0;
        section.c2 /= 2.0;
        ++section.shift;
    }
}

void ZUInit_ZPlain_Axes(long count, ZCPoint<short>* points, const sCONTROL_PARAM& axis, ZarvoComplex* z1,
                        ZarvoComplex* z2, double sampleRate, double y)
{
    // Rounded to whole hertz, the lowest points would be unevenly spaced.
    sCONTROL_PARAM exactAxis = axis;
    exactAxis.scaleInfo.resolution = 0.0;

    for (long i = 0; i < count; ++i)
    {
        // The divisor is at least 1, so a single point lands on state 0.
        const double x = std::round(kFullScaleState * i / std::max(count - 1, 1L));
        const double frequency = std::min(exactAxis.StateToRealWorld(x), kHighestFrequency * sampleRate);
        const double omega = Translate_Frequency(frequency, sampleRate);
        points[i].Set(static_cast<short>(x), static_cast<short>(y));
        z1[i] = std::polar(1.0, -omega);
        z2[i] = std::polar(1.0, -2.0 * omega);
    }
}
