// The equaliser as the panel models it: one section per band, and their summed response along the graph.
// The filtering itself is the effect's work.
#pragma once

#include "plugin/algorithm/PanelParameters.h"
#include "plugin/equaliser/FilterDesign.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kGraphPointCount = 100;

// The bands' sections and the combined section that follows them.
inline constexpr int kSectionCount = kBandCount + 1;

// The sections that a channel set has room for.
inline constexpr int kSectionCapacity = 11;

// Each section's place in a processor's cascade. A negative entry leaves the section out.
inline constexpr std::array<int16_t, kSectionCount> kBandOrder{3, 0, 1, 2, 4, 5};

// The curve stays within this many decibels of 0, far outside the graph.
inline constexpr float kResponseLimit = 120.0f;

enum class FilterKind
{
    Peaking = 0,
    LowPass = 3,
    HighPass = 4
};

struct BandSettings
{
    bool on = false;
    int type = 0;
    double frequency = 0.0;
    double gain = 0.0;
    double q = 0.0;
    int frequencyState = 0;
};

// z^-1 and z^-2 at the frequency of each graph point.
struct FrequencyAxis
{
    std::array<ZarvoComplex, kGraphPointCount> z1;
    std::array<ZarvoComplex, kGraphPointCount> z2;
};

// Decibels at each graph point.
using Response = std::array<float, kGraphPointCount>;

constexpr bool TakesPart(int section)
{
    return kBandOrder[section] >= 0;
}

constexpr bool IsFirstBand(int band)
{
    return band == 0;
}

constexpr bool IsLastBand(int band)
{
    return band == kBandCount - 1;
}

constexpr bool IsLowerBand(int band)
{
    return band < kBandCount / 2;
}

// Only the outer bands have a second type.
constexpr FilterKind KindOfBand(int band, int type)
{
    if (type != 0 && IsFirstBand(band))
        return FilterKind::HighPass;
    if (type != 0 && IsLastBand(band))
        return FilterKind::LowPass;
    return FilterKind::Peaking;
}

// Keeps a frequency within the two octaves that belong to a band; the outer bands are open-ended.
double LimitToBandRange(int band, double frequency);

// A shelf in place of a band's section. The Q of the settings is brought within a shelf's limits.
BIQUAD DesignBandShelf(int band, ShelfSide side, BandSettings& settings, double sampleRate);

// The graph point at which a section's tag, a state of the frequency scale, lies.
std::size_t PointOfTag(int32_t tag);

// One channel set in one setup. Every response is finite: where a section's is undefined, the section counts as flat.
class Equaliser
{
public:
    // Makes every section and response flat.
    void Reset(double sampleRate);

    // For a processor that is not native the sections are scaled to fit its fixed-point numbers.
    void SetBand(int band, const BandSettings& settings, double sampleRate, bool native);
    void SetShelf(int band, ShelfSide side, BandSettings& settings, double sampleRate, bool native);

    // Evaluates every section, and answers the total response.
    const Response& UpdateResponse(const FrequencyAxis& axis);

    // Replaces one section's share of the total. Answers the total's highest value, but at least 0.
    float UpdateSectionResponse(int section, const FrequencyAxis& axis);

    const Response& GetSectionResponse(int section) const { return m_sectionResponses.at(section); }
    double GetResponseAtOwnFrequency(int section) const;

    // What the sections were scaled down by, for a fixed-point processor to make up.
    int16_t GetShiftWord() const;

    // 0 until the next band is set.
    void ClearGainScale() { m_gainScale = 0.0; }
    double GetGainScale() const { return m_gainScale; }

private:
    void FinishBand(int band, bool native);
    float SumResponses(std::size_t point) const;

    std::array<BIQUAD, kSectionCapacity> m_sections;
    std::array<BIQUAD, 2> m_companions; // First-order parts of the outer bands; together the combined section.
    double m_gainScale = 0.0;
    std::array<Response, kSectionCount> m_sectionResponses{};
    Response m_totalResponse{};
};
