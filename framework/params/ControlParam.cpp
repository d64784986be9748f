/*
 * Converts, limits and stores the state and real-world value of one parameter. ValueFromState and
 * ValueFromRealWorld work out a pair without storing it; SetValue stores a pair exactly as given,
 * so unchecked input has to go through one of the former first. SetScale installs the two
 * converters and derives the state range, the number of states and the step, on which NearestState
 * and NormalizeState rely. The peak methods send a meter's held gain through the same conversion.
 */
#include "framework/params/ControlParam.h"

#include "framework/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace
{

// Keeps the step count plus one within a 32-bit long. Casting a double that does not fit would be
// undefined.
constexpr double kMaxSteps = 1e9;

// Unlike std::clamp it takes what is not a number to the low end.
double Limit(double value, double low, double high)
{
    return value > low ? std::min(value, high) : low;
}

// The number of intervals, one less than the number of states. A toggle's resolution is its count
// of states; otherwise it is the distance between neighbouring values, so 0 to 10 by 0.5 gives 20.
// SetScale limits the result, which may be negative or not a number.
double CountSteps(const std::string& scaleType, const sSCALE_INFO& scale)
{
    if (scaleType == kToggleScale)
        return std::round(scale.resolution) - 1.0;
    if (scaleType == kLogarithmicScale || scale.resolution <= 0.0)
        return kFullScaleState;
    return std::round((scale.maximum - scale.minimum) / scale.resolution);
}

} // namespace

sCONTROL_PARAM::sCONTROL_PARAM() = default;
sCONTROL_PARAM::sCONTROL_PARAM(const sCONTROL_PARAM&) = default;
sCONTROL_PARAM& sCONTROL_PARAM::operator=(const sCONTROL_PARAM&) = default;
sCONTROL_PARAM::~sCONTROL_PARAM() = default;

bool sCONTROL_PARAM::HasScale() const
{
    return stateToRealWorld && realWorldToState;
}

double sCONTROL_PARAM::StateToRealWorld(double stateValue) const
{
    return stateToRealWorld ? stateToRealWorld(stateValue, &scaleInfo) : 0.0;
}

double sCONTROL_PARAM::RealWorldToState(double value) const
{
    return realWorldToState ? realWorldToState(value, &scaleInfo) : 0.0;
}

bool sCONTROL_PARAM::ValidateRealWorld(double value) const
{
    return HasScale() ? value >= scaleInfo.minimum && value <= scaleInfo.maximum : std::isfinite(value);
}

double sCONTROL_PARAM::NearestState(double stateValue) const
{
    if (!HasScale())
        return stateValue;
    // A single state has no interval, and steps would be a divisor of zero below.
    if (numStates < 2)
        return scaleInfo.minState;
    const double steps = numStates - 1;
    // With five states, a state 30 percent up the range gives 0.3 * 4 = 1.2, which rounds to step
    // 1, a quarter of the range.
    const double step = std::round(NormalizeState(stateValue) * steps);
    return scaleInfo.minState + step * (scaleInfo.maxState - scaleInfo.minState) / steps;
}

ParamValue sCONTROL_PARAM::ValueFromState(double stateValue) const
{
    const double nearest = NearestState(stateValue);
    return WithinScale({nearest, HasScale() ? StateToRealWorld(nearest) : nearest});
}

ParamValue sCONTROL_PARAM::ValueFromRealWorld(double value) const
{
    // Unlike ValueFromState, this does not snap: the value is kept as entered, and its state may
    // fall between two steps.
    return WithinScale({HasScale() ? RealWorldToState(value) : value, value});
}

ParamValue sCONTROL_PARAM::WithinScale(ParamValue value) const
{
    // There are no limits to apply here, so a pair with an infinite half, or one that is not a
    // number, becomes two zeros.
    if (!HasScale())
        return std::isfinite(value.state) && std::isfinite(value.realWorld) ? value : ParamValue{};
    return {Limit(value.state, scaleInfo.minState, scaleInfo.maxState),
            Limit(value.realWorld, scaleInfo.minimum, scaleInfo.maximum)};
}

ParamValue sCONTROL_PARAM::GetValue(EPluginSetup setup) const
{
    return {state[setup], realWorld[setup]};
}

void sCONTROL_PARAM::SetValue(ParamValue value, EPluginSetup setup)
{
    state[setup] = value.state;
    realWorld[setup] = value.realWorld;
    updateState = kParamChanged;
}

double sCONTROL_PARAM::NormalizeState(double stateValue) const
{
    // If both ends of the state range coincide, the division yields an infinity or no number at
    // all, and Limit still turns that into 0 or 1.
    return Limit((stateValue - scaleInfo.minState) / (scaleInfo.maxState - scaleInfo.minState), 0.0, 1.0);
}

double sCONTROL_PARAM::GetNormalizedState(EPluginSetup setup) const
{
    return NormalizeState(state[setup]);
}

void sCONTROL_PARAM::SetRealWorldAndUpdate(double value, EPluginSetup setup)
{
    realWorld[setup] = value;
    UpdateStateFromRealWorld(setup);
    updateState = kParamChanged;
}

double sCONTROL_PARAM::UpdateRealWorldFromState(EPluginSetup setup)
{
    // Several values may share one state, so a value that already converts to this state is kept
    // rather than replaced by the one the state converts back to.
    if (stateToRealWorld && state[setup] != RealWorldToState(realWorld[setup]))
        realWorld[setup] = StateToRealWorld(state[setup]);
    return realWorld[setup];
}

double sCONTROL_PARAM::UpdateStateFromRealWorld(EPluginSetup setup)
{
    // The state stays as it was without a converter. Unlike SetRealWorldAndUpdate, this does not
    // mark the parameter changed.
    if (realWorldToState)
        state[setup] = RealWorldToState(realWorld[setup]);
    return state[setup];
}

void sCONTROL_PARAM::SetScale(const std::string& scaleName, sUserScaleFunctions functions, double minimum,
                              double maximum, double resolution)
{
    scaleType = scaleName;
    stateToRealWorld = functions.stateToRealWorld;
    realWorldToState = functions.realWorldToState;
    scaleInfo.minimum = minimum;
    scaleInfo.maximum = maximum;
    scaleInfo.resolution = resolution;

    const bool isToggle = scaleType == kToggleScale;
    const double steps = Limit(CountSteps(scaleType, scaleInfo), 0.0, kMaxSteps);
    type = isToggle ? EParamType::Toggle : EParamType::Continuous;
    // A toggle's states are the choice numbers themselves, one apart. Any other scale spreads its
    // steps over the full range.
    scaleInfo.maxState = isToggle ? steps : kFullScaleState;
    numStates = static_cast<long>(steps) + 1;
    stateStep = steps > 0.0 ? scaleInfo.maxState / steps : 1.0;
}

void sCONTROL_PARAM::SetScaleToggle(long count)
{
    const double states = std::max(count, 1L);
    // Four choices give the limits 0 and 3 and a resolution of 4, from which SetScale derives 3
    // steps, 4 states and a step of 1. A count below 1 is taken as 1.
    SetScale(kToggleScale, StandardScaleFunctions().at(kToggleScale), 0.0, states - 1.0, states);
}

void sCONTROL_PARAM::UpdateValueString(EPluginSetup setup)
{
    if (displayFunc)
        displayFunc(state[setup], realWorld[setup], valueString);
}

// Gives the text for a state that need not be the current one, and leaves valueString alone.
// Without a converter the display function receives 0 as the value.
void sCONTROL_PARAM::TranslateValueString(double stateValue, std::string& text) const
{
    if (displayFunc)
        displayFunc(stateValue, StateToRealWorld(stateValue), text);
}

void sCONTROL_PARAM::GetValueString(std::string& text) const
{
    text = valueString;
}

void sCONTROL_PARAM::SetDisplayFunc(DisplayFunction function)
{
    displayFunc = function;
}

void sCONTROL_PARAM::SetLabelString(const std::string& text)
{
    label = text;
    updateState = kParamChanged;
}

void sCONTROL_PARAM::UpdateDisabledMode(bool disabled, EPluginSetup setup)
{
    disabledMode[setup] = disabled;
    updateState = kParamChanged;
}

long sCONTROL_PARAM::GetDisabledMode(EPluginSetup setup) const
{
    return disabledMode[setup];
}

long sCONTROL_PARAM::GetCurrentImageIndex() const
{
    return currentImageIndex;
}

void sCONTROL_PARAM::SetCurrentImage(long index)
{
    currentImageIndex = index;
}

long sCONTROL_PARAM::GetNumStates() const
{
    return numStates;
}

double sCONTROL_PARAM::GetStateStep() const
{
    return stateStep;
}

std::string& sCONTROL_PARAM::GetScaleType()
{
    return scaleType;
}

EParamType sCONTROL_PARAM::GetType() const
{
    return type;
}

TBitVector<unsigned long> sCONTROL_PARAM::GetFlags() const
{
    return flags;
}

bool sCONTROL_PARAM::IsSavable() const
{
    return !flags.Any(kParamNotSavable | kParamDontSaveToPreset);
}

std::vector<uint8_t>::iterator sCONTROL_PARAM::GetGraph(EPluginSetup setup)
{
    return graph[setup].begin();
}

unsigned long sCONTROL_PARAM::GetGraphSize(EPluginSetup setup) const
{
    return static_cast<unsigned long>(graph[setup].size());
}

std::span<ZCPoint<short>> sCONTROL_PARAM::GetGraphPoints(EPluginSetup setup)
{
    // Bytes at the end that do not fill a whole point are left out. The span refers to the
    // vector's own storage, so resizing the graph invalidates it.
    return {reinterpret_cast<ZCPoint<short>*>(graph[setup].data()), graph[setup].size() / sizeof(ZCPoint<short>)};
}

std::span<const ZCPoint<short>> sCONTROL_PARAM::GetGraphPoints(EPluginSetup setup) const
{
    return const_cast<sCONTROL_PARAM*>(this)->GetGraphPoints(setup);
}

ZCParamExtensionMeter* sCONTROL_PARAM::GetMeter() const
{
    return dynamic_cast<ZCParamExtensionMeter*>(extension.get());
}

double sCONTROL_PARAM::GetPeakState() const
{
    const ZCParamExtensionMeter* meter = GetMeter();
    // The held peak is a linear gain while the scale is in decibels, hence the conversion. A
    // parameter that is no meter rests at the bottom of the scale.
    return meter ? ValueFromRealWorld(GainToDb(meter->GetPeakValue())).state : scaleInfo.minState;
}

double sCONTROL_PARAM::GetNormalizedPeak() const
{
    return NormalizeState(GetPeakState());
}
