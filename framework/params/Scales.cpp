/*
 * Converts between control states and real-world values, and formats values as text. Two maps hand
 * these functions out by name, pairing each scale's conversion with its inverse. The linear and
 * logarithmic values are rounded to the resolution, while states are left unrounded.
 */
#include "framework/params/Scales.h"

#include "framework/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// With resolution 0.1, 0.34 is 3.4 steps, which rounds to 3 and gives 3 / 10 = 0.3. A resolution
// of 0 means no rounding.
double RoundToResolution(double value, double resolution)
{
    if (resolution <= 0.0)
        return value;
    // Dividing by 10 gives the double nearest to 0.3; multiplying by 0.1 does not. Adding 0 clears a minus zero.
    const double steps = std::round(value / resolution);
    return (resolution < 1.0 ? steps / (1.0 / resolution) : steps * resolution) + 0.0;
}

double ProportionalValue(double state, sSCALE_INFO* scale)
{
    // A toggle with a single state has 0 as its highest, which must not become a divisor.
    if (scale->maxState == 0.0)
        return scale->minimum;
    return scale->minimum + state * (scale->maximum - scale->minimum) / scale->maxState;
}

double ProportionalState(double value, sSCALE_INFO* scale)
{
    // A toggle may have equal ends, which would make the divisor 0.
    if (scale->maximum == scale->minimum)
        return 0.0;
    return (value - scale->minimum) * scale->maxState / (scale->maximum - scale->minimum);
}

double LinearValue(double state, sSCALE_INFO* scale)
{
    return RoundToResolution(ProportionalValue(state, scale), scale->resolution);
}

// Equal steps of state multiply the value by equal factors: from 20 to 20000 over 1000 states,
// state 500 gives about 632.
double LogarithmicValue(double state, sSCALE_INFO* scale)
{
    const double value = scale->minimum * std::pow(scale->maximum / scale->minimum, state / scale->maxState);
    return RoundToResolution(value, scale->resolution);
}

double LogarithmicState(double value, sSCALE_INFO* scale)
{
    // Zero and less lie far below the scale, but not infinitely far.
    const double ratio = std::max(value / scale->minimum, std::numeric_limits<double>::min());
    return scale->maxState * (std::log(ratio) / std::log(scale->maximum / scale->minimum));
}

template <int Decimals>
void DisplayFloat(double, double realWorld, std::string& text)
{
    text = FormatFixed(realWorld, Decimals);
}

void DisplayIgnore(double, double, std::string& text)
{
    text.clear();
}

void DisplayState(double state, double, std::string& text)
{
    text = FormatFixed(state, 0);
}

void DisplayVuHold(double state, double decibels, std::string& text)
{
    text = state > 0.0 ? FormatFixed(decibels, 1) : "-inf";
}

} // namespace

sSCALE_INFO::sSCALE_INFO() = default;
sSCALE_INFO::sSCALE_INFO(const sSCALE_INFO&) = default;
sSCALE_INFO& sSCALE_INFO::operator=(const sSCALE_INFO&) = default;
sSCALE_INFO::~sSCALE_INFO() = default;

ScaleFunctionsMap StandardScaleFunctions()
{
    // The toggle takes the unrounded function because its resolution counts states. Rounding by it
    // would turn the value 1 of a two-state toggle into 2.
    return {
        {kLinearScale, {LinearValue, ProportionalState}},
        {kLogarithmicScale, {LogarithmicValue, LogarithmicState}},
        {kToggleScale, {ProportionalValue, ProportionalState}},
    };
}

DisplayFunctionsMap StandardDisplayFunctions()
{
    return {
        {"DisplayFloat0", DisplayFloat<0>}, {"DisplayFloat1", DisplayFloat<1>}, {"DisplayFloat2", DisplayFloat<2>},
        {"DisplayIgnore", DisplayIgnore},   {"DisplayState", DisplayState},     {"DisplayVuHold", DisplayVuHold},
    };
}
