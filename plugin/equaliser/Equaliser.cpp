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

constexpr std::array<double, kBandCount + 1> kBandEdges{
    std::numeric_limits<double>::lowest(), 128.0, 512.0, 2048.0, 8192.0, std::numeric_limits<double>::max()};

constexpr int kMaxShiftWord = 6;
constexpr double kFixedPointGainScale = 0.125;

void DesignSection(BIQUAD& section, int band, const BandSettings& settings, double sampleRate)
{
    if (!settings.on)
        return SetIdentity(section);

    switch (KindOfBand(band, settings.type))
    {
    case FilterKind::Peaking:
        section = DesignPeaking(sampleRate, settings.frequency, settings.gain, settings.q);
        break;
    case FilterKind::LowPass:
        section = DesignLowPass(sampleRate, settings.frequency);
        break;
    case FilterKind::HighPass:
        section = DesignHighPass(sampleRate, settings.frequency);
        break;
    }
    section.translatedFrequency = Translate_Frequency(settings.frequency, sampleRate);
    section.tag = settings.frequencyState;
}

double LimitResponse(double decibels)
{
    return std::isnan(decibels) ? 0.0 : std::clamp<double>(decibels, -kResponseLimit, kResponseLimit);
}

} // namespace

double LimitToBandRange(int band, double frequency)
{
    return std::clamp(frequency, kBandEdges.at(band), kBandEdges.at(band + 1));
}

BIQUAD DesignBandShelf(int band, ShelfSide side, BandSettings& settings, double sampleRate)
{
    settings.q = std::clamp(settings.q, kMinShelfQ, kMaxShelfQ);
    BIQUAD section = DesignShelf(side, sampleRate, settings.frequency, settings.gain, settings.q);
    section.translatedFrequency =
        Translate_Frequency(IsLowerBand(band) ? kLowEndFrequency : kHighEndFrequency, sampleRate);
    section.tag = IsLowerBand(band) ? kLowEndTag : kHighEndTag;
    return section;
}

void Equaliser::Reset(double sampleRate)
{
    m_companions.fill({});
    m_sections.fill({.translatedFrequency = Translate_Frequency(kLowEndFrequency, sampleRate), .tag = kLowEndTag});
}

void Equaliser::SetBand(int band, const BandSettings& settings, double sampleRate, bool native)
{
    if (IsFirstBand(band))
        SetIdentity(m_companions.front());
    if (IsLastBand(band))
        SetIdentity(m_companions.back());

    BIQUAD& section = m_sections.at(band);
    BIQUAD& combined = m_sections.back();
    DesignSection(section, band, settings, sampleRate);
    combined = DoubleOrd1(m_companions.front(), m_companions.back());

    if (!native)
    {
        Normalise_EqSec(section);
        Normalise_EqSec(combined);
    }
    m_gainScale = native ? 1.0 : kFixedPointGainScale;
}

Response Equaliser::ComputeResponse(const FrequencyAxis& axis) const
{
    Response response;
    for (std::size_t point = 0; point < response.size(); ++point)
    {
        double total = 0.0;
        for (const BIQUAD& section : m_sections)
            total += LimitResponse(10.0 * std::log10(BiquadSqMag(axis.z1[point], axis.z2[point], section)));
        response[point] = static_cast<float>(LimitResponse(total));
    }
    return response;
}

int16_t Equaliser::GetShiftWord() const
{
    int shifts = 0;
    for (int band = 0; band < kBandCount; ++band)
        shifts += m_sections[band].shift;
    return static_cast<int16_t>(std::min(shifts, kMaxShiftWord));
}
