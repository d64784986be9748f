// What the stress tests share. They run in a short form, unless VEXO_STRESS is "long". VEXO_STRESS_SEED gives
// them another series of random numbers. Timers fire when they will, so two runs of one series can still part ways.
#pragma once

#include "tests/plugin/PanelFixture.h"

#include <cstdlib>
#include <random>
#include <string_view>

inline int Repeats(int shortForm, int longForm)
{
    const char* const form = std::getenv("VEXO_STRESS");
    return form && std::string_view{form} == "long" ? longForm : shortForm;
}

inline constexpr const char* kGuiCodes[] = {"TMAA", "TMBD", "TMAC", "TMCA", "TML1", "TMRA"};

// The same numbers in both widths and with any C++ library, which the standard distributions do not promise.
class Dice
{
public:
    uint32_t Bits() { return m_engine(); }
    uint32_t Below(std::size_t limit) { return Bits() % limit; }
    bool OneIn(uint32_t count) { return Below(count) == 0; }

    template <typename Value, std::size_t count>
    Value Pick(const Value (&values)[count])
    {
        return values[Below(count)];
    }

    std::string Bytes(std::size_t count)
    {
        std::string bytes(count, '\0');
        for (char& each : bytes)
            each = static_cast<char>(Bits());
        return bytes;
    }

private:
    static uint32_t Seed()
    {
        const char* const text = std::getenv("VEXO_STRESS_SEED");
        return text ? std::strtoul(text, nullptr, 10) : 1;
    }

    std::mt19937 m_engine{Seed()};
};

class StressFixture : public PanelFixture
{
protected:
    // A user can switch the effects on and take the bass to both ends, and the effect follows.
    void ExpectUsable(TestPanel& panel, const std::string& when = "")
    {
        panel.Set(PARAM_VEXOAUDIO_ACTIVE, 0);
        panel.Set(PARAM_BASS_ACTIVE, 1);
        for (const double end : {0.0, 1.0})
        {
            panel.Drag(PARAM_BASS_INTENSITY, end);
            EXPECT_EQ(panel.Value(PARAM_BASS_INTENSITY), 100 * end) << when;
            EXPECT_EQ(effect.Value(VAAP_VEXO_BASS_EFFECT), 100 * end) << when;
        }
    }

    Dice dice;
};
