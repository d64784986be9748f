/*
 * Turns a frequency, with a gain and a Q where the shape needs them, into the coefficients of one
 * section. The second-order designs write their transfer function as two polynomials in K, the
 * tangent from Prewarp, and Bilinear turns the pair into coefficients. The first-order designs
 * fill in their coefficients directly. The functions at the end work on finished sections, and
 * nothing is remembered between calls.
 */
#include "plugin/equaliser/FilterDesign.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kButterworthQ = 0.70710677f;

// A steeper shelf than this would ring at the lowest frequencies.
constexpr double kLowShelfFrequency = 101.594;
constexpr double kMaxLowShelfQ = 1.019;

// One side of an analogue transfer function, each term already multiplied by its power of K.
template <typename Real>
struct Polynomial
{
    Real low;
    Real middle;
    Real high;
};

// K of the bilinear transform.
template <typename Real = double>
Real Prewarp(double sampleRate, double frequency)
{
    // A frequency above half the sample rate is designed as if it lay there: 30000 at 48000 gives
    // 0.625, which is cut to 0.5.
    return std::tan(std::numbers::pi_v<Real> * static_cast<Real>(std::min(frequency / sampleRate, 0.5)));
}

template <typename Real>
BIQUAD Bilinear(const Polynomial<Real>& numerator, const Polynomial<Real>& denominator)
{
    // Dividing by a0 makes the leading denominator coefficient 1, which is why it is not stored.
    // The low terms alone decide the gain at 0 Hz, and the high terms alone the gain at half the
    // sample rate.
    const Real a0 = denominator.low + denominator.middle + denominator.high;
    return {.c0 = (numerator.low + numerator.middle + numerator.high) / a0,
            .c1 = 2 * (numerator.low - numerator.high) / a0,
            .c2 = (numerator.low - numerator.middle + numerator.high) / a0,
            .c3 = 2 * (denominator.low - denominator.high) / a0,
            .c4 = (denominator.low - denominator.middle + denominator.high) / a0};
}

Polynomial<float> ButterworthPoles(double sampleRate, double frequency)
{
    const float k = Prewarp<float>(sampleRate, frequency);
    // K * K + K / Q + 1, multiplied through by Q. The numerators reuse these terms, so the factor
    // cancels.
    return {k * k * kButterworthQ, k, kButterworthQ};
}

// The square root of a gain as a factor.
double HalfGain(double decibels)
{
    // Divided by 40, not 20, because the designs multiply the numerator by the factor and divide
    // the denominator by it: 12 dB gives about 1.995, and its square is the full 3.98.
    return std::pow(10.0, decibels / 40.0);
}

} // namespace

BIQUAD DesignPeaking(double sampleRate, double frequency, double gain, double q)
{
    const double k = Prewarp(sampleRate, frequency);
    const double a = HalfGain(gain);
    // Only the middle terms differ, so both ends of the spectrum stay at 0 dB and the centre gets
    // a * a.
    return Bilinear<double>({k * k * q, k * a, q}, {k * k * q, k / a, q});
}

BIQUAD DesignShelf(ShelfSide side, double sampleRate, double frequency, double gain, double q)
{
    if (frequency < kLowShelfFrequency)
        q = std::min(q, kMaxLowShelfQ);

    const double k = Prewarp(sampleRate, frequency);
    const double s = HalfGain(gain);
    const double r = std::sqrt(s);
    // The low terms differ by s * s, which is the full gain at 0 Hz, while equal high terms leave
    // the top flat. Above mirrors this. At its own frequency either shelf reaches half its
    // decibels.
    if (side == ShelfSide::Below)
        return Bilinear<double>({k * k * q * s, k * r, q}, {k * k * q / s, k / r, q});
    return Bilinear<double>({k * k * q, k * r, q * s}, {k * k * q, k / r, q / s});
}

BIQUAD DesignLowPass(double sampleRate, double frequency)
{
    const Polynomial<float> poles = ButterworthPoles(sampleRate, frequency);
    return Bilinear<float>({poles.low, 0, 0}, poles);
}

BIQUAD DesignHighPass(double sampleRate, double frequency)
{
    const Polynomial<float> poles = ButterworthPoles(sampleRate, frequency);
    return Bilinear<float>({0, 0, poles.high}, poles);
}

BIQUAD DesignFirstOrderLowPass(double sampleRate, double frequency)
{
    const double k = Prewarp(sampleRate, frequency);
    return {.c0 = k / (k + 1), .c1 = k / (k + 1), .c3 = (k - 1) / (k + 1)};
}

BIQUAD DesignFirstOrderHighPass(double sampleRate, double frequency)
{
    const double k = Prewarp(sampleRate, frequency);
    return {.c0 = 1 / (k + 1), .c1 = -1 / (k + 1), .c3 = (k - 1) / (k + 1)};
}

void SetIdentity(BIQUAD& section)
{
    // Members not named here return to their defaults, so the two that are not coefficients must
    // be carried over.
    section = {.translatedFrequency = section.translatedFrequency, .tag = section.tag};
}

void CancelPoles(BIQUAD& section)
{
    // The numerator becomes 1, c3, c4, the same as the denominator, while the feedback
    // coefficients keep their values.
    section.c0 = 1.0;
    section.c1 = section.c3;
    section.c2 = section.c4;
}

double LargestFeedForward(const BIQUAD& section)
{
    return std::min(std::max({section.c0, section.c1, section.c2}), 1.0);
}
