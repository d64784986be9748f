/*
 * Compares the equaliser's curve with filter formulas evaluated separately here in double
 * precision. Frequencies become points on the unit circle: MakeAxis tabulates them for the whole
 * graph, while CookbookResponse and GainAt take one at a time. The tests set bands first and then
 * ask for a response, because a band joins the total only when UpdateResponse or
 * UpdateSectionResponse runs. Unsound settings, shelves, first-order sections and the small
 * helpers have tests of their own.
 */
#include "plugin/equaliser/Equaliser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr double kRate = 48000;

// Radians per sample: 24000 Hz, half the rate, gives pi, and 12000 Hz gives pi / 2.
double AngleOf(double frequency)
{
    return 2 * std::numbers::pi * frequency / kRate;
}

// From 16 Hz up to half the sample rate, where a low-pass has its zero.
double FrequencyOf(std::size_t point)
{
    return 16 * std::pow(kRate / 2 / 16, static_cast<double>(point) / (kGraphPointCount - 1.0));
}

FrequencyAxis MakeAxis()
{
    FrequencyAxis axis;
    for (std::size_t point = 0; point < kGraphPointCount; ++point)
    {
        axis.z1[point] = std::polar(1.0, -AngleOf(FrequencyOf(point)));
        // Twice the angle makes z2 the square of z1, the two delays that a second-order section
        // needs.
        axis.z2[point] = std::polar(1.0, -2 * AngleOf(FrequencyOf(point)));
    }
    return axis;
}

// The Audio EQ Cookbook's filters, in its own terms of cosine and alpha.
double CookbookResponse(FilterKind kind, const BandSettings& band, double frequency)
{
    const double cosine = std::cos(AngleOf(band.frequency));
    const double alpha =
        std::sin(AngleOf(band.frequency)) / (2 * (kind == FilterKind::Peaking ? band.q : std::sqrt(0.5)));
    // At the band's own frequency zeros / poles comes to a * a, so 6 dB gives a = 1.4125, a ratio
    // of 1.995 and 6 dB again. With a = 1 the same poles serve the pass filters, which ignore the
    // band's gain and Q.
    const double a = kind == FilterKind::Peaking ? std::pow(10, band.gain / 40) : 1;
    const std::complex<double> z = std::polar(1.0, -AngleOf(frequency));

    const auto poles = (1 + alpha / a) - 2 * cosine * z + (1 - alpha / a) * z * z;
    const auto zeros = kind == FilterKind::Peaking   ? (1 + alpha * a) - 2 * cosine * z + (1 - alpha * a) * z * z
                       : kind == FilterKind::LowPass ? (1 - cosine) / 2 * (1.0 + z) * (1.0 + z)
                                                     : (1 + cosine) / 2 * (1.0 - z) * (1.0 - z);
    return 20 * std::log10(std::abs(zeros / poles));
}

double GainAt(const BIQUAD& section, double frequency)
{
    const double angle = AngleOf(frequency);
    // The squared magnitude is a power, hence 10 and not 20 before the logarithm.
    return 10 * std::log10(BiquadSqMag(std::polar(1.0, -angle), std::polar(1.0, -2 * angle), section));
}

TEST(Equaliser, TheCurveIsTheSumOfTheCookbookFilters)
{
    using enum FilterKind;
    struct Case
    {
        int type;
        std::array<FilterKind, kBandCount> kinds;
        double tolerance; // The pass filters are worked out in single precision.
    };
    const Case cases[] = {{0, {Peaking, Peaking, Peaking, Peaking, Peaking}, 1e-4},
                          {1, {HighPass, Peaking, Peaking, Peaking, LowPass}, 0.02}};

    for (const auto& [type, kinds, tolerance] : cases)
    {
        for (const bool native : {true, false})
        {
            // Type 1 turns only the first and last bands into pass filters; the middle three stay
            // peaking. The third band is off and must add nothing.
            const BandSettings bands[] = {{true, type, 120, 6, 1},
                                          {true, type, 300, -6, 3},
                                          {false, type, 1000, 6, 1},
                                          {true, type, 4000, 2.5, 1.7},
                                          {true, type, 15000, -4, 1}};
            Equaliser equaliser;
            for (int band = 0; band < kBandCount; ++band)
                equaliser.SetBand(band, bands[band], kRate, native);
            EXPECT_EQ(equaliser.GetShiftWord() == 0, native);

            const Response response = equaliser.UpdateResponse(MakeAxis());
            // The last point is left out: at half the rate the low-pass's expected value runs
            // towards minus infinity.
            for (std::size_t point = 0; point + 1 < kGraphPointCount; ++point)
            {
                double expected = 0;
                for (int band = 0; band < kBandCount; ++band)
                    expected += bands[band].on ? CookbookResponse(kinds[band], bands[band], FrequencyOf(point)) : 0;
                ASSERT_NEAR(response[point], expected, tolerance) << "type " << type << " at " << FrequencyOf(point);
            }
        }
    }
}

TEST(Equaliser, TheCurveStaysFiniteAndRecoversWithTheNextSoundValue)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The first entry is an ordinary low-pass, here for its zero at the graph's last point. The
    // others have a zero Q, a zero or infinite frequency, or a huge gain.
    const BandSettings unsound[] = {{true, 1, 5000, 0, 1},     {true, 0, 1000, 6, 0}, {true, 0, 0, 6, 0},
                                    {true, 0, 1000, 1e300, 1}, {true, 1, 0, 0, 1},    {true, 0, -kInfinity, 6, 1}};
    const FrequencyAxis axis = MakeAxis();
    for (const BandSettings& settings : unsound)
    {
        Equaliser equaliser;
        equaliser.SetBand(4, settings, kRate, true);
        // A NaN fails this too, since it compares false with any limit.
        for (const float decibels : equaliser.UpdateResponse(axis))
            ASSERT_LE(std::abs(decibels), kResponseLimit);

        // The same equaliser is used again, so anything not finite left in its total would show
        // here.
        equaliser.SetBand(4, {true, 0, FrequencyOf(50), 6, 1}, kRate, true);
        EXPECT_NEAR(equaliser.UpdateResponse(axis)[50], 6, 1e-4);
    }
}

TEST(Equaliser, ShelvesAndFirstOrderSectionsHaveTheirGainsWhereTheyShould)
{
    BandSettings settings{true, 0, 1000, 6, 9};
    const BIQUAD below = DesignBandShelf(0, ShelfSide::Below, settings, kRate);
    const BIQUAD above = DesignBandShelf(4, ShelfSide::Above, settings, kRate);
    // Both designs take the settings by reference, and the Q of 9 has been replaced.
    EXPECT_DOUBLE_EQ(settings.q, std::sqrt(2.0));
    EXPECT_NEAR(GainAt(below, 0), 6, 1e-6);
    EXPECT_NEAR(GainAt(below, kRate / 2), 0, 1e-6);
    EXPECT_NEAR(GainAt(above, 0), 0, 1e-6);
    EXPECT_NEAR(GainAt(above, kRate / 2), 6, 1e-6);

    const BIQUAD both = DoubleOrd1(DesignFirstOrderLowPass(kRate, 1000), DesignFirstOrderHighPass(kRate, 1000));
    // Each first-order section is at half power at its corner, about -3 dB, so the pair gives
    // -6.02 dB.
    EXPECT_NEAR(GainAt(both, 1000), 20 * std::log10(0.5), 1e-6);
}

TEST(Equaliser, ASectionReplacesOnlyItsOwnShareOfTheTotal)
{
    const FrequencyAxis axis = MakeAxis();
    Equaliser equaliser;
    equaliser.SetBand(1, {true, 0, FrequencyOf(50), -4, 1, 505}, kRate, true);
    equaliser.SetBand(2, {true, 0, FrequencyOf(50), 6, 1, 5000}, kRate, true);
    EXPECT_NEAR(equaliser.GetResponseAtOwnFrequency(1), -4, 1e-6);
    EXPECT_EQ(equaliser.UpdateSectionResponse(1, axis), 0) << "the other band is not in the total yet";
    // Both peaks sit on point 50, so the total there is -4 + 6 = 2 dB.
    EXPECT_NEAR(equaliser.UpdateSectionResponse(2, axis), 2, 1e-4);

    equaliser.SetBand(1, {}, kRate, true);
    EXPECT_NEAR(equaliser.UpdateSectionResponse(1, axis), 6, 1e-4);
    EXPECT_EQ(equaliser.GetSectionResponse(1), Response{});
}

TEST(Equaliser, TheHelpersKeepToTheirLimits)
{
    EXPECT_EQ(LimitToBandRange(0, 5), 5);
    EXPECT_EQ(LimitToBandRange(0, 200), 128);
    EXPECT_EQ(LimitToBandRange(2, 200), 512);
    EXPECT_EQ(LimitToBandRange(3, 30000), 8192);
    EXPECT_EQ(LimitToBandRange(4, 30000), 30000);

    BIQUAD section = DesignPeaking(kRate, 1000, 6, 1);
    EXPECT_EQ(LargestFeedForward(section), 1);
    // The -2 has the largest magnitude and still does not win.
    EXPECT_EQ(LargestFeedForward({.c0 = 0.25, .c1 = -2, .c2 = 0.5}), 0.5);
    CancelPoles(section);
    EXPECT_NEAR(GainAt(section, 1000), 0, 1e-9);
}

} // namespace
