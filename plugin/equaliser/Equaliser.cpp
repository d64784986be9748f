/*
 * Designs the filter sections of the equaliser and computes their response curves in decibels for
 * the graph. SetBand and SetShelf write the section of one band, and FinishBand then rebuilds the
 * combined section, which sits behind the bands in the same array. Neither touches the curves, so
 * UpdateResponse or UpdateSectionResponse must follow before the graph shows a change. The total
 * is summed from the stored curves of the sections, each limited beforehand.
 */
#include "plugin/equaliser/Equaliser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The two ends of the graph, as frequencies and as tags.
constexpr double kLowEndFrequency = 15.625;
constexpr double kHighEndFrequency = 21357.4366798;
constexpr int32_t kLowEndTag = 0;
constexpr int32_t kHighEndTag = 1000;

// Band b reaches from entry b to entry b + 1, and neighbours share an edge. The extreme outer
// values leave the first band open downwards and the last one open upwards.
constexpr std::array<double, kBandCount + 1> kBandEdges{
    std::numeric_limits<double>::lowest(), 128.0, 512.0, 2048.0, 8192.0, std::numeric_limits<double>::max()};

constexpr int kCombinedSection = kBandCount;
constexpr int kMaxShiftWord = 6;
constexpr double kFixedPointGainScale = 0.125;

void DesignSection(BIQUAD& section, int band, const BandSettings& settings, double sampleRate)
{
    // A band that is off also skips the frequency and tag set at the end.
    if (!settings.on)
        return SetIdentity(section);

    switch (KindOfBand(band, settings.type))
    {
    case FilterKind::Peaking:
        section = DesignPeaking(sampleRate, settings.frequency, settings.gain, settings.q);
        break;
    // The two pass filters use the frequency alone; gain and q have no effect on them.
    case FilterKind::LowPass:
        section = DesignLowPass(sampleRate, settings.frequency);
        break;
    case FilterKind::HighPass:
        section = DesignHighPass(sampleRate, settings.frequency);
        break;
    }
    // These two fields must come after the switch, because each design replaces the whole section.
    section.translatedFrequency = Translate_Frequency(settings.frequency, sampleRate);
    section.tag = settings.frequencyState;
}

double LimitResponse(double decibels)
{
    // std::clamp would let a NaN through, since every comparison with it is false, so it is turned
    // into 0 dB first. An infinite value ends at the limit.
    return std::isnan(decibels) ? 0.0 : std::clamp<double>(decibels, -kResponseLimit, kResponseLimit);
}

double ResponseAt(const ZarvoComplex& z1, const ZarvoComplex& z2, const BIQUAD& section)
{
    // The factor is 10 and not 20 because the magnitude is already squared: 4 gives about 6.02 dB.
    // A zero gives minus infinity, which LimitResponse raises to -kResponseLimit.
    return LimitResponse(10.0 * std::log10(BiquadSqMag(z1, z2, section)));
}

} // namespace

double LimitToBandRange(int band, double frequency)
{
    // For band 1, 600 becomes 512 and 100 becomes 128. A band outside the table makes at() throw.
    return std::clamp(frequency, kBandEdges.at(band), kBandEdges.at(band + 1));
}

BIQUAD DesignBandShelf(int band, ShelfSide side, BandSettings& settings, double sampleRate)
{
    // The limited q is written back through the reference, so the caller's settings change too.
    settings.q = std::clamp(settings.q, kMinShelfQ, kMaxShelfQ);
    BIQUAD section = DesignShelf(side, sampleRate, settings.frequency, settings.gain, settings.q);
    // A shelf is placed at an end of the graph instead of at its set frequency. The band decides
    // which end, not the side.
    section.translatedFrequency =
        Translate_Frequency(IsLowerBand(band) ? kLowEndFrequency : kHighEndFrequency, sampleRate);
    section.tag = IsLowerBand(band) ? kLowEndTag : kHighEndTag;
    return section;
}

std::size_t PointOfTag(int32_t tag)
{
    // Dividing by a double keeps the fraction: tag 500 gives 0.5, the middle of the graph, where
    // integers would give 0. Tags beyond 1000 give the last point.
    const double fraction = std::clamp(tag, kLowEndTag, kHighEndTag) / double{kHighEndTag};
    return static_cast<std::size_t>(std::lround(fraction * (kGraphPointCount - 1)));
}

void Equaliser::Reset(double sampleRate)
{
    m_companions.fill({});
    // With the low end's tag every section, the combined one included, starts its update at point
    // 0.
    m_sections.fill({.translatedFrequency = Translate_Frequency(kLowEndFrequency, sampleRate), .tag = kLowEndTag});
    m_sectionResponses.fill({});
    m_totalResponse = {};
}

void Equaliser::SetBand(int band, const BandSettings& settings, double sampleRate, bool native)
{
    // at() throws for an index outside the array before FinishBand uses the same index unchecked.
    DesignSection(m_sections.at(band), band, settings, sampleRate);
    FinishBand(band, native);
}

void Equaliser::SetShelf(int band, ShelfSide side, BandSettings& settings, double sampleRate, bool native)
{
    if (settings.on)
        m_sections.at(band) = DesignBandShelf(band, side, settings, sampleRate);
    else
        SetIdentity(m_sections.at(band));
    FinishBand(band, native);
}

void Equaliser::FinishBand(int band, bool native)
{
    // The first companion belongs to the first band and the last one to the last band. Setting a
    // band in between leaves both as they are.
    if (IsFirstBand(band))
        SetIdentity(m_companions.front());
    if (IsLastBand(band))
        SetIdentity(m_companions.back());
    m_sections[kCombinedSection] = DoubleOrd1(m_companions.front(), m_companions.back());

    if (!native)
    {
        // Both sections were written anew just before, so neither is normalised a second time.
        Normalise_EqSec(m_sections[band]);
        Normalise_EqSec(m_sections[kCombinedSection]);
    }
    // One scale serves all sections, so the bands must all be set with the same value of native.
    m_gainScale = native ? 1.0 : kFixedPointGainScale;
}

const Response& Equaliser::UpdateResponse(const FrequencyAxis& axis)
{
    // Each pass also renews the total, which at first still contains old curves of later sections.
    // It is right after the last pass.
    for (int section = 0; section < kSectionCount; ++section)
        UpdateSectionResponse(section, axis);
    return m_totalResponse;
}

float Equaliser::UpdateSectionResponse(int section, const FrequencyAxis& axis)
{
    Response& response = m_sectionResponses.at(section);
    const auto update = [&](std::size_t point) {
        response[point] = static_cast<float>(ResponseAt(axis.z1[point], axis.z2[point], m_sections[section]));
        m_totalResponse[point] = SumResponses(point);
    };

    // Outwards from the section's own frequency.
    const std::size_t start = PointOfTag(m_sections[section].tag);
    // With start 3 the points run 3, 2, 1, 0 and then from 4 upwards. Counting the distance keeps
    // the unsigned index from having to pass below 0.
    for (std::size_t distance = 0; distance <= start; ++distance)
        update(start - distance);
    for (std::size_t point = start + 1; point < kGraphPointCount; ++point)
        update(point);
    // The result is the peak of the total curve, but at least 0: a curve that peaks at -3 dB gives
    // 0.
    return std::max(std::ranges::max(m_totalResponse), 0.0f);
}

// A running total would collect the rounding errors of every change.
float Equaliser::SumResponses(std::size_t point) const
{
    double total = 0.0;
    // A section that takes no part adds 0, while its own curve stays stored.
    for (int section = 0; section < kSectionCount; ++section)
        total += TakesPart(section) ? m_sectionResponses[section][point] : 0.0f;
    // Several curves within the limit can add up to more than it, so the sum is limited again.
    return static_cast<float>(LimitResponse(total));
}

double Equaliser::GetResponseAtOwnFrequency(int section) const
{
    // This is the point on the unit circle at the section's exact frequency, so the result depends
    // neither on the axis nor on the stored curves.
    const ZarvoComplex z1 = std::polar(1.0, -m_sections.at(section).translatedFrequency);
    return ResponseAt(z1, z1 * z1, m_sections[section]);
}

int16_t Equaliser::GetShiftWord() const
{
    // Only the bands count, not the combined section. Shifts of 3, 2 and 2 add up to 7 and are cut
    // to 6.
    int shifts = 0;
    for (int band = 0; band < kBandCount; ++band)
        shifts += TakesPart(band) ? m_sections[band].shift : 0;
    return static_cast<int16_t>(std::min(shifts, kMaxShiftWord));
}
