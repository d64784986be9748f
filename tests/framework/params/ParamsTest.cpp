/*
 * Checks the reading of a parameter list from XML, the conversion between states and real-world
 * values, the meter extension and the biquad formulas behind a response graph. The fixture reads
 * the sample list afresh before each test, so a test may change its parameters freely. A text
 * first becomes an element tree and then parameters; a list that is refused at the second stage
 * must leave the held parameters as they were.
 */
#include "framework/core/Errors.h"
#include "framework/params/Filters.h"
#include "framework/params/ParameterList.h"
#include "framework/xml/XMLTreeBuilder.h"
#include "tests/framework/SampleParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

namespace
{

class Params : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(Read(kSampleParameters), kNoErr); }

    // A text that is not well-formed is recorded as a test failure at the parse, so the returned
    // code is that of the list reader alone.
    long Read(const std::string& text)
    {
        zvXML::CXMLElement list;
        EXPECT_EQ(zvXML::ParseXML(text, list), kNoErr) << text;
        return ReadParameterList(list, {}, params);
    }

    // What each parameter is, and what it holds.
    static auto Summary(const std::vector<sCONTROL_PARAM>& list)
    {
        std::vector<std::pair<std::tuple<unsigned long, EParamType, bool>,
                              std::tuple<std::string, std::string, std::string, std::string, ParamValue, ParamValue,
                                         double, double, long, unsigned long>>>
            entries;
        for (const sCONTROL_PARAM& param : list)
            entries.emplace_back(std::tuple(param.GetFlags().Bits(), param.GetType(), param.extension != nullptr),
                                 std::tuple(param.name, param.label, param.units, param.valueString,
                                            param.GetValue(kSetupA), param.GetValue(kSetupB), param.defaultState,
                                            param.defaultRealWorld, param.GetNumStates(), param.GetGraphSize(kSetupA)));
        return entries;
    }

    std::vector<sCONTROL_PARAM> params;
};

class Meter : public Params
{
protected:
    ZCParamExtensionMeter& TheMeter() { return *params[kMeter].GetMeter(); }

    void Feed(double seconds, double reading)
    {
        TheMeter().Elapse(seconds);
        TheMeter().SetValueFromProcess(reading);
    }
};

using Filters = Params;

TEST_F(Params, AreReadWithWhatTheirParentsGive)
{
    ASSERT_EQ(params.size(), 8u);
    const sCONTROL_PARAM& gain = params[kSecondGain];
    EXPECT_EQ(std::tuple(gain.name, gain.label, gain.units, gain.valueString),
              std::tuple("SecondGain", "Gain", "dB", "1.5"));
    // The gain runs from -6 to 6 over 1000 states, so state 625 is -6 + 625 * 12 / 1000 = 1.5. In
    // the same way the default state 250 is -3, and steps of 0.1 over a span of 12 give 121
    // states.
    EXPECT_EQ(gain.GetValue(kSetupA), (ParamValue{625, 1.5}));
    EXPECT_EQ(gain.GetValue(kSetupB), (ParamValue{625, 1.5}));
    EXPECT_EQ(std::tuple(gain.defaultState, gain.defaultRealWorld, gain.GetNumStates()), std::tuple(250, -3, 121));

    EXPECT_EQ(params[kFrequency].defaultRealWorld, 25);
    EXPECT_EQ(params[kSwitch].GetValue(kSetupA), (ParamValue{1, 1}));
    EXPECT_EQ(params[kAction].GetFlags().Bits(), 0x20u);
    EXPECT_EQ(params[kSignal].GetFlags().Bits(), 0x04u);
    EXPECT_EQ(params[kGraph].GetGraphSize(kSetupB), 20u);
    EXPECT_EQ(params[kMeter].valueString, "-inf");
}

TEST_F(Params, AFaultyListChangesNothing)
{
    const auto scale = [](std::string minimum, std::string maximum, std::string type) {
        return "<Parameter Name='B'><Scale><Minimum>" + minimum + "</Minimum><Maximum>" + maximum +
               "</Maximum><Resolution>1</Resolution><ScaleType>" + type + "</ScaleType></Scale></Parameter>";
    };
    // A sound parameter A precedes each of these, so a refusal must also drop what was read before
    // the fault. The second case repeats that name, and the seventh would start a logarithm at 0.
    const std::string cases[] = {
        "<Parameter/>",
        "<Parameter Name='A'/>",
        "<Parameter Name='B' Parent='B'/>",
        scale("0", "1", "cubic"),
        scale("0", "one", "linear"),
        scale("1", "1", "linear"),
        scale("0", "10", "logarithmic"),
        "<Parameter Name='B'><InitialValue Type='Text'>1</InitialValue></Parameter>",
        "<Parameter Name='B'><DisplayFunction>DisplayRoman</DisplayFunction></Parameter>",
        "<Parameter Name='B'><Flags><Secret/></Flags></Parameter>",
        "<Parameter Name='B'><DrawClass Points='-1'/></Parameter>",
        "<Parameter Name='B'><ExtensionClass Type='Dial'/></Parameter>",
    };
    for (const std::string& faulty : cases)
    {
        EXPECT_EQ(Read("<Parameter_List><Parameter Name='A'/>" + faulty + "</Parameter_List>"), kErrBadDescription)
            << faulty;
        EXPECT_EQ(params.size(), 8u);
    }
}

TEST_F(Params, ANameOrTextThatTheFormatDoesNotHaveChangesNothing)
{
    const auto list = [](const std::string& parameter) {
        return "<Parameter_List><Parameter Name='A'/>" + parameter + "<Parameter Name='C'/></Parameter_List>";
    };
    const auto meter = [&](const std::string& inside) {
        return list("<Parameter Name='B'><ExtensionClass Type='MeterWithClip'>" + inside +
                    "</ExtensionClass></Parameter>");
    };
    // These are well-formed XML, so the refusal has to come from the list reader. Even
    // '=NotSavable/>' parses, as a bare > is legal in character data; it arrives as text inside
    // Flags.
    const std::string cases[] = {
        "<Parameter_List Version='1'><Parameter Name='A'/></Parameter_List>",
        list("<Paraleter Name='B'/>"),
        list("<Parameter Name='B' Pasent='A'/>"),
        list("<Parameter Name='B'><Lacel>Gain</Lacel></Parameter>"),
        list("<Parameter Name='B'><Scale><Minimum>0</Minimum><Maximum>1</Maximum><Resolution>1</Resolution>"
             "<ScaleType>linear</ScaleType><ScaleTypd>toggle</ScaleTypd></Scale></Parameter>"),
        list("<Parameter Name='B'><InitialValue Type='RealWorld' Units='dB'>0</InitialValue></Parameter>"),
        list("<Parameter Name='B'><Flaks><NotSavable/></Flaks></Parameter>"),
        list("<Parameter Name='B'><Flags>=NotSavable/></Flags></Parameter>"),
        list("<Parameter Name='B'><DrawClass Type='DrawLineStrip' Pnints='4'/></Parameter>"),
        list("<Parameter Name='B'><DrawClass Type='DrawLineStrip' Points='4' Thickmess='2'/></Parameter>"),
        list("<Parameter Name='B'><DsawClass Type='DrawLineStrip' Points='4'/></Parameter>"),
        meter("<Cmip ClipLevel='0.9'/>"),
        meter("<Description Orientation='TopRight' MeterTyqe='Input'/>"),
        meter("<Dsp><ReadResetVam Type='DSP'>0.5</ReadResetVam></Dsp>"),
    };
    const auto before = Summary(params);
    for (const std::string& faulty : cases)
    {
        EXPECT_EQ(Read(faulty), kErrBadDescription) << faulty;
        EXPECT_EQ(Summary(params), before) << faulty;
    }
}

TEST_F(Params, ADamagedListIsReadWholeOrNotAtAll)
{
    // Damage to a parent reaches the parameters that take what it gives.
    constexpr std::pair<SampleParameter, SampleParameter> kHeirs[] = {
        {kGain, kSecondGain}, {kSwitch, kAction}, {kFrequency, kGraph}};
    // For a byte before the first element, damaged equals the number of parameters. That matches
    // no index and no heir, so then no parameter may differ.
    const auto mayDiffer = [&](std::size_t damaged, std::size_t param) {
        return param == damaged || std::ranges::any_of(kHeirs, [&](const auto& heir) {
                   return heir.first == damaged && heir.second == param;
               });
    };

    const auto before = Summary(params);
    const std::string sound = kSampleParameters;
    int wellFormed = 0;
    int read = 0;
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        // The parameter whose element holds byte i; none before the first one.
        std::size_t opened = 0;
        // The space in the search text keeps <Parameter_List> from counting. If the first element
        // starts at byte 20, byte 19 gives opened 0 and byte 20 gives 1, hence index 0. The loop
        // ends when find returns npos, which exceeds i.
        for (std::size_t at = sound.find("<Parameter "); at <= i; at = sound.find("<Parameter ", at + 1))
            ++opened;
        const std::size_t damaged = opened > 0 ? opened - 1 : params.size();

        std::string flipped = sound;
        // Flipping the lowest bit turns 1 into 0, m into l and < into =. A digit thus gives
        // another valid number, while a changed name has to be refused.
        flipped[i] ^= 0x01;
        for (const std::string& text : {sound.substr(0, i), flipped})
        {
            zvXML::CXMLElement list;
            if (zvXML::ParseXML(text, list) != kNoErr)
                continue;
            ++wellFormed;
            std::vector<sCONTROL_PARAM> damagedParams = params;
            if (ReadParameterList(list, {}, damagedParams) != kNoErr)
            {
                ASSERT_EQ(Summary(damagedParams), before) << "byte " << i;
                continue;
            }
            ++read;
            const auto after = Summary(damagedParams);
            ASSERT_EQ(after.size(), before.size()) << "byte " << i;
            for (std::size_t param = 0; param < after.size(); ++param)
            {
                // This holds for the damaged parameter too: damage may alter a value, but a change
                // of flags, type or extension must have led to a refusal.
                EXPECT_EQ(after[param].first, before[param].first) << "byte " << i << ", parameter " << param;
                if (!mayDiffer(damaged, param))
                {
                    EXPECT_EQ(after[param].second, before[param].second) << "byte " << i << ", parameter " << param;
                }
            }
        }
    }
    // These guard the loop itself: at least one damaged list must have been read and one refused,
    // or the checks above proved nothing.
    EXPECT_GT(read, 0);
    EXPECT_GT(wellFormed, read);
}

TEST_F(Params, ScalesConvertBothWaysWithoutClamping)
{
    // State 525 of the gain is -6 + 525 * 0.012 = 0.3. State -500 gives -12, beyond the end of the
    // scale, as these conversions do not limit their input.
    const std::tuple<SampleParameter, double, double> cases[] = {
        {kGain, 0, -6},      {kGain, 525, 0.3},         {kGain, 1000, 6}, {kGain, -500, -12},
        {kFrequency, 0, 16}, {kFrequency, 1000, 22000}, {kSwitch, 0, 0},  {kSwitch, 1, 1},
    };
    for (const auto& [param, state, value] : cases)
    {
        EXPECT_EQ(params[param].StateToRealWorld(state), value);
        EXPECT_DOUBLE_EQ(params[param].RealWorldToState(value), state);
    }

    const sCONTROL_PARAM& frequency = params[kFrequency];
    // Halfway along a logarithmic scale lies the geometric mean, sqrt(16 * 22000) = 593.296, which
    // comes out rounded. The way back needs the unrounded mean to land on 500.
    EXPECT_EQ(frequency.StateToRealWorld(500), 593);
    EXPECT_NEAR(frequency.RealWorldToState(std::sqrt(16.0 * 22000.0)), 500, 1e-9);
    EXPECT_TRUE(std::isfinite(frequency.RealWorldToState(-1)));
    EXPECT_FALSE(frequency.ValidateRealWorld(15.9));
    // Comparisons with NaN are false, so a check that only looks for values outside the bounds
    // would let it pass.
    EXPECT_FALSE(frequency.ValidateRealWorld(NAN));
}

TEST_F(Params, EveryStepOfALinearScaleIsATidyNumber)
{
    // 120 steps over 1000 states are about 8.33 states each, so an offset of 3 is under half a
    // step and must snap back. Step 61 gives state 511.33, or 0.136, which has to come out as
    // exactly 0.1.
    for (int step = 0; step <= 120; ++step)
        EXPECT_EQ(params[kGain].ValueFromState(step * params[kGain].GetStateStep() + 3).realWorld, (step - 60) / 10.0);
}

TEST_F(Params, AToggleScaleCountsItsChoices)
{
    sCONTROL_PARAM& choice = params[kSignal];
    // Four choices are the states 0 to 3. Unlike StateToRealWorld, ValueFromState rounds and
    // limits: 1.7 becomes 2, and 9 becomes 3.
    choice.SetScaleToggle(4);
    EXPECT_EQ(choice.GetNumStates(), 4);
    EXPECT_EQ(choice.ValueFromState(1.7), (ParamValue{2, 2}));
    EXPECT_EQ(choice.ValueFromState(9), (ParamValue{3, 3}));

    choice.SetScaleToggle(0);
    EXPECT_EQ(choice.ValueFromState(1), (ParamValue{0, 0}));
    EXPECT_EQ(choice.RealWorldToState(0), 0);
}

TEST_F(Params, AValueThatBelongsToItsStateIsKept)
{
    sCONTROL_PARAM& frequency = params[kFrequency];
    // The scale itself yields rounded values, so 15996.8 survives only while the stored state
    // still belongs to it. Once the state is set to 500 by hand, the value is computed anew.
    frequency.SetRealWorldAndUpdate(15996.8, kSetupB);
    EXPECT_EQ(frequency.updateState, 3);
    EXPECT_EQ(frequency.UpdateRealWorldFromState(kSetupB), 15996.8);
    frequency.state[kSetupB] = 500;
    EXPECT_EQ(frequency.UpdateRealWorldFromState(kSetupB), 593);
    EXPECT_EQ(frequency.GetValue(kSetupA), (ParamValue{63, 25}));
}

TEST(BareParam, ConvertsAndShowsNothing)
{
    sCONTROL_PARAM param;
    param.state[kSetupB] = 7;
    param.valueString = "kept";
    param.SetRealWorldAndUpdate(0.5, kSetupB);
    param.UpdateValueString(kSetupB);
    EXPECT_EQ(param.UpdateStateFromRealWorld(kSetupB), 7);
    EXPECT_EQ(param.UpdateRealWorldFromState(kSetupB), 0.5);
    EXPECT_EQ(param.StateToRealWorld(7), 0);
    EXPECT_EQ(std::tuple(param.updateState, param.valueString), std::tuple(3, "kept"));
}

TEST_F(Meter, RisesAtOnceFallsGraduallyAndHoldsItsPeak)
{
    Feed(0.0, 0.5);
    // Half a second lets the shown value fall by a factor of ten, from 0.5 to 0.05, while
    // GetReading gives the raw reading.
    Feed(0.5, 0.001);
    EXPECT_NEAR(TheMeter().GetStateValue(), 0.05, 1e-12);
    EXPECT_EQ(TheMeter().GetReading(), 0.001);

    // The peak is now 1.4 seconds old and still held. At 1.6 seconds it gives way to the current
    // value, so the hold ends in between.
    Feed(0.9, 0.02);
    EXPECT_EQ(TheMeter().GetPeakValue(), 0.5);
    Feed(0.2, 0.02);
    EXPECT_EQ(TheMeter().GetPeakValue(), 0.02);

    Feed(0.0, 0.0);
    EXPECT_EQ(TheMeter().GetStateValue(), 0.0);
}

TEST_F(Meter, IgnoresWhatIsNoReading)
{
    Feed(0.0, 0.5);
    // Clearing the mark first lets the last check see only what the three refused readings did.
    // The value stays at 0.5 although 0.3 seconds pass, as the fall waits for a valid reading.
    TheMeter().ClearRefresh();
    for (const double reading : {-1.0, double{NAN}, double{INFINITY}})
        Feed(0.1, reading);
    EXPECT_EQ(TheMeter().GetStateValue(), 0.5);
    EXPECT_FALSE(TheMeter().NeedsRefresh() || TheMeter().IsClipped());
}

TEST_F(Meter, StaysClippedUntilItIsReset)
{
    Feed(0.0, 0.89);
    EXPECT_FALSE(TheMeter().IsClipped());
    Feed(0.0, 0.9);
    TheMeter().ResetValue();
    EXPECT_TRUE(TheMeter().IsClipped());

    Feed(0.0, 2.0);
    TheMeter().ResetClip();
    // The shown value has fallen only from 2.0 to about 1.91, still above the clip level. The mark
    // must stay off because clipping is judged by the reading, here 0.1.
    Feed(0.01, 0.1);
    EXPECT_FALSE(TheMeter().IsClipped());
    Feed(0.01, 1.0);
    EXPECT_TRUE(TheMeter().IsClipped());
}

TEST_F(Meter, WritesTheDescriptionThatItRead)
{
    EXPECT_EQ(std::tuple(TheMeter().GetReadResetValue(true), TheMeter().GetReadResetValue(false)), std::tuple(-2, 0.5));

    zvXML::CXMLElement list;
    zvXML::ParseXML(kSampleParameters, list);
    zvXML::CXMLElement written{"ExtensionClass"};
    written.SetAttrib("Type", "MeterWithClip");
    const std::unique_ptr<ZCParamExtension> copy{TheMeter().CreateCopy()};
    EXPECT_TRUE(IsSameElement(copy->WriteToXML(&written), list.GetChildren()[kMeter]->FindChild("ExtensionClass")));
}

TEST_F(Meter, KeepsItsOwnDataWhenAssigned)
{
    struct Data : ZCParamExtension::Data
    {
        void Reset() override {}
    } data;
    ZCParamExtensionMeter target;
    target.SetDataPtr(&data);
    Feed(0.0, 0.5);
    // Assignment takes over the value but keeps the target's own data pointer, whereas copy
    // construction carries the pointer along.
    target = TheMeter();
    EXPECT_EQ(target.GetStateValue(), 0.5);
    EXPECT_EQ(target.GetDataPtr(), &data);
    EXPECT_EQ(ZCParamExtensionMeter(target).GetDataPtr(), &data);
}

TEST_F(Meter, IsSharedByCopiesOfItsParameterThatOutliveEachOther)
{
    std::vector<sCONTROL_PARAM> copies = params;
    params.clear();
    ZCParamExtensionMeter& meter = *copies[kMeter].GetMeter();
    // The parameters share one extension, and meter refers into it. After both vectors are
    // cleared, second alone keeps it alive, so it must be taken before the last clear.
    const sCONTROL_PARAM second = copies[kMeter];
    copies.clear();
    meter.SetValueFromProcess(0.5);
    EXPECT_EQ(second.GetMeter()->GetStateValue(), 0.5);
}

// The spectrum of the section's impulse response, which is run sample by sample.
double MeasuredSquaredMagnitude(const BIQUAD& section, double omega)
{
    ZarvoComplex sum;
    double y1 = 0.0;
    double y2 = 0.0;
    // Cutting the sum at 500 samples needs poles well inside the unit circle. With c4 = 0.6 they
    // have a magnitude of 0.77, whose 500th power is negligible.
    for (int n = 0; n < 500; ++n)
    {
        const double fed = n == 0 ? section.c0 : n == 1 ? section.c1 : n == 2 ? section.c2 : 0.0;
        // The new output is computed from the old y1 and y2 before it is stored; exchange then
        // returns the old y1, which becomes y2.
        y2 = std::exchange(y1, fed - section.c3 * y1 - section.c4 * y2);
        sum += y1 * std::polar(1.0, -omega * n);
    }
    return std::norm(sum);
}

double SquaredMagnitude(const BIQUAD& section, double omega)
{
    return BiquadSqMag(std::polar(1.0, -omega), std::polar(1.0, -2.0 * omega), section);
}

TEST_F(Filters, AgreeWithTheResponseOfTheRunningSection)
{
    const BIQUAD section{1.3, -2.1, 0.9, -1.2, 0.6};
    const BIQUAD first{0.7, 0.2, 0.0, -0.4, 0.0};
    const BIQUAD second{1.1, -0.9, 0.0, 0.3, 0.0};
    BIQUAD normalised = section;
    // The largest coefficient, -2.1, needs two halvings to come within 1, so shift is 2 and -2.1 /
    // 4 = -0.525. BiquadSqMag must allow for shift, as the response has to stay the same.
    Normalise_EqSec(normalised);
    EXPECT_EQ(std::tuple(normalised.shift, normalised.c1), std::tuple(2, -0.525));

    for (const double omega : {0.0, 0.1, 0.7, 2.0, std::numbers::pi})
    {
        const double measured = MeasuredSquaredMagnitude(section, omega);
        EXPECT_NEAR(SquaredMagnitude(section, omega), measured, 1e-9);
        EXPECT_NEAR(SquaredMagnitude(normalised, omega), measured, 1e-9);
        EXPECT_NEAR(SquaredMagnitude(DoubleOrd1(first, second), omega),
                    MeasuredSquaredMagnitude(first, omega) * MeasuredSquaredMagnitude(second, omega), 1e-9);
    }
}

TEST_F(Filters, AnAxisIsLogarithmicAndStopsBelowHalfTheSampleRate)
{
    const std::span<ZCPoint<short>> points = params[kGraph].GetGraphPoints(kSetupA);
    ZarvoComplex z1[5];
    ZarvoComplex z2[5];
    // The scale ends at 22000, but at a sample rate of 32000 the last point stops at 15996.8, just
    // under 16000. The others follow the full scale: point 1 is 16 * 1375^(1/4) = 97.43.
    ZUInit_ZPlain_Axes(5, points.data(), params[kGraph], z1, z2, 32000, 500);

    const double frequencies[] = {16.0, 97.43, 593.30, 3612.83, 15996.8};
    for (short i = 0; i < 5; ++i)
    {
        EXPECT_EQ(points[i], ZCPoint<short>(250 * i, 500));
        EXPECT_NEAR(-std::arg(z1[i]) * 16000 / std::numbers::pi, frequencies[i], 0.01);
        EXPECT_NEAR(std::abs(z1[i] * z1[i] - z2[i]), 0.0, 1e-12);
    }
}

} // namespace
