// The input and the repainting of the controls that show a continuous value: sliders in both orientations, meters and
// the graph.
#include "framework/graphics/GraphDrawings.h"
#include "tests/framework/gui/GuiFixture.h"

namespace
{

using SliderInput = GuiFixture;
using MeterAndGraph = GuiFixture;

// Both handles travel 100 pixels. The one across, over LEVEL (0 to 100), has its centre at x = 15 + level and y = 20;
// the one upwards, over GAIN (-5 to 5 in 100 states), at x = 160 and y = 115 - 10 x (gain + 5).
constexpr char kTwoSliders[] = R"(<Slider Rect="10 10 110 20" Parameter="LEVEL" HandleSize="10" Step="5"
        Track="#404040" HandleColour="#101010 #202020 #303030 #505050"/>
    <Slider Rect="150 10 20 110" Parameter="GAIN" HandleSize="10" Step="5"
        Track="#404040" HandleColour="#101010 #202020 #303030 #505050"/>)";

// Must equal the Track colour in kTwoSliders, because the tests compare painted pixels with it to
// see that a handle has left a spot.
constexpr uint32_t kTrack = 0x404040;
// The first of the four HandleColour entries, shown by a handle at rest. A held handle shows the
// third, 0x303030, so a pixel check against this value also says that the handle is not pressed.
constexpr uint32_t kHandle = 0x101010;

TEST_F(SliderInput, APressBesideTheHandleBringsItThereAndAPressOnItChangesNothing)
{
    Open(kTwoSliders);
    struct Case
    {
        // The parameter whose value is checked. The press lands on its slider by position alone,
        // so x and y have to lie inside that slider's rectangle.
        Param param;
        int x;
        int y;
        double expected;
    };
    // Both handles start in the middle: the one across from x = 60 to 70, the one upwards from y = 60 to 70.
    const Case cases[] = {
        {kLevel, 30, 20, 15},   {kLevel, 95, 20, 80},  {kLevel, 60, 20, 50},   {kLevel, 69, 20, 50},
        {kLevel, 70, 20, 55},   {kLevel, 59, 20, 44},  {kLevel, 119, 20, 100}, {kLevel, 10, 20, 0},
        {kGain, 160, 35, 3},    {kGain, 160, 95, -3},  {kGain, 160, 60, 0},    {kGain, 160, 69, 0},
        {kGain, 160, 70, -0.5}, {kGain, 160, 59, 0.6}, {kGain, 160, 11, 5},    {kGain, 160, 119, -5},
    };
    // The rows cover the edges of the handle. At x = 69 the press is still on it and LEVEL stays
    // 50, while x = 70 is one pixel past and gives 70 - 15 = 55. Near the ends the result is
    // clamped: x = 119 would be 104 and becomes 100, and y = 119 would be -5.4 on GAIN and becomes
    // -5.
    for (const Case& press : cases)
    {
        // Both values go back to the middle before each press, since the rows count on the handles
        // covering 60 to 69. Without it the previous press would decide whether this one hits a
        // handle.
        algorithm.UpdateParamRealWorld(kLevel, 50);
        algorithm.UpdateParamRealWorld(kGain, 0);
        gui->DoIdle();

        Press(press.x, press.y);
        Release(press.x, press.y);
        EXPECT_NEAR(algorithm.Value(press.param), press.expected, 1e-9) << press.x << "," << press.y;
    }
}

TEST_F(SliderInput, ADragMovesAHandleAlongItsOwnAxisOnly)
{
    Open(kTwoSliders);
    struct Case
    {
        Param param;
        int dx;
        int dy;
        // Shift makes the drag five times finer: 50 pixels across move LEVEL by 10 instead of 50,
        // and 50 pixels up move GAIN by 1 instead of 5.
        bool shift;
        double expected;
    };
    // Movement across a slider's axis must leave the value alone, as in the rows with dy = -30 for
    // LEVEL and dx = 30 for GAIN. Upwards is negative dy, so -20 raises GAIN by 2. A drag past the
    // end stops there: 50 + 90 gives 100.
    const Case cases[] = {
        {kLevel, 20, 0, false, 70}, {kLevel, -20, 0, false, 30}, {kLevel, 0, -30, false, 50},
        {kLevel, 50, 0, true, 60},  {kLevel, 90, 0, false, 100}, {kGain, 0, -20, false, 2},
        {kGain, 0, 20, false, -2},  {kGain, 30, 0, false, 0},    {kGain, 0, -50, true, 1},
        {kGain, 0, 90, false, -5},
    };
    for (const Case& drag : cases)
    {
        algorithm.UpdateParamRealWorld(kLevel, 50);
        algorithm.UpdateParamRealWorld(kGain, 0);
        gui->DoIdle();

        // On the handle's centre, which takes hold of it where it is.
        const int x = drag.param == kLevel ? 65 : 160;
        const int y = drag.param == kLevel ? 20 : 65;
        Press(x, y);
        // The offset counts from the point of the press. As that is the handle's centre, the value
        // changes by the pixels travelled and there is no jump at the start.
        MoveTo(x + drag.dx, y + drag.dy, drag.shift);
        // Released far away: a slider has nothing to do on release.
        Release(190, 190);
        EXPECT_NEAR(algorithm.Value(drag.param), drag.expected, 1e-9) << drag.dx << "," << drag.dy;
    }
}

TEST_F(SliderInput, EachKeyAndTheWheelStepTheValueWithinItsScaleAndTheHandleIsRepaintedThere)
{
    Open(kTwoSliders);
    struct Case
    {
        Param param;
        double from;
        ZEKeyCode key; // None for a turn of the wheel.
        bool shift;
        int wheel;
        double expected;
        // Where the handle's centre has to be after the step, by the formulas above kTwoSliders.
        // GAIN at 0.1, for example, gives y = 115 - 51 = 64.
        int handleX;
        int handleY;
    };
    // Step="5" counts states of the parameter, so a key moves LEVEL by 5 but GAIN by 0.5, as its
    // states are 0.1 apart. With shift a key moves one state. A wheel delta of 120 is one step, so
    // -240 takes LEVEL from 50 to 40. Steps that would leave the scale end on its limit: -4.8 -
    // 0.5 becomes -5.
    const Case cases[] = {
        {kLevel, 50, ZEKeyCode::Right, false, 0, 55, 70, 20},
        {kLevel, 50, ZEKeyCode::Left, false, 0, 45, 60, 20},
        {kLevel, 50, ZEKeyCode::Up, false, 0, 55, 70, 20},
        {kLevel, 50, ZEKeyCode::Down, false, 0, 45, 60, 20},
        {kLevel, 50, ZEKeyCode::PageUp, false, 0, 100, 115, 20},
        {kLevel, 50, ZEKeyCode::PageDown, false, 0, 0, 15, 20},
        {kLevel, 80, ZEKeyCode::PageUp, false, 0, 100, 115, 20},
        {kLevel, 50, ZEKeyCode::Home, false, 0, 0, 15, 20},
        {kLevel, 50, ZEKeyCode::End, false, 0, 100, 115, 20},
        {kLevel, 50, ZEKeyCode::Right, true, 0, 51, 66, 20},
        {kLevel, 50, ZEKeyCode::Down, true, 0, 49, 64, 20},
        {kLevel, 100, ZEKeyCode::Up, false, 0, 100, 115, 20},
        {kLevel, 0, ZEKeyCode::Down, false, 0, 0, 15, 20},
        {kLevel, 50, ZEKeyCode::None, false, 120, 55, 70, 20},
        {kLevel, 50, ZEKeyCode::None, false, -240, 40, 55, 20},
        {kLevel, 98, ZEKeyCode::None, false, 120, 100, 115, 20},
        {kGain, 0, ZEKeyCode::Up, false, 0, 0.5, 160, 60},
        {kGain, 0, ZEKeyCode::Down, false, 0, -0.5, 160, 70},
        {kGain, 0, ZEKeyCode::Right, false, 0, 0.5, 160, 60},
        {kGain, 0, ZEKeyCode::Left, false, 0, -0.5, 160, 70},
        {kGain, 0, ZEKeyCode::PageUp, false, 0, 5, 160, 15},
        {kGain, 0, ZEKeyCode::PageDown, false, 0, -5, 160, 115},
        {kGain, -3, ZEKeyCode::PageDown, false, 0, -5, 160, 115},
        {kGain, 0, ZEKeyCode::Home, false, 0, -5, 160, 115},
        {kGain, 0, ZEKeyCode::End, false, 0, 5, 160, 15},
        {kGain, 0, ZEKeyCode::Up, true, 0, 0.1, 160, 64},
        {kGain, 5, ZEKeyCode::Up, false, 0, 5, 160, 15},
        {kGain, -5, ZEKeyCode::Down, false, 0, -5, 160, 115},
        {kGain, 0, ZEKeyCode::None, false, 120, 0.5, 160, 60},
        {kGain, 0, ZEKeyCode::None, false, -120, -0.5, 160, 70},
        {kGain, -4.8, ZEKeyCode::None, false, -120, -5, 160, 115},
    };

    // The focus goes to the slider across first, and the cases of each slider stand together.
    Key(ZEKeyCode::Tab);
    // Follows the slider that holds the focus, so that Tab is sent once, at the first GAIN row,
    // and not before every row.
    Param focused = kLevel;
    for (const Case& step : cases)
    {
        if (step.param != focused)
        {
            Key(ZEKeyCode::Tab);
            focused = step.param;
        }
        // Each row sets its own start value, so no row depends on the result of the one before.
        algorithm.UpdateParamRealWorld(step.param, step.from);
        gui->DoIdle();

        // The wheel needs a pointer position instead of the focus. The height y = 12 lies inside
        // both sliders, so handleX alone selects the one that is turned.
        if (step.key == ZEKeyCode::None)
            Wheel(step.handleX, 12, step.wheel);
        else
            EXPECT_TRUE(Key(step.key, step.shift));
        // Names the failing row by its start value and key code. The cast is needed because a
        // scoped enumeration does not convert to a number by itself.
        const std::string name = std::to_string(step.from) + " " + std::to_string(static_cast<int>(step.key));
        EXPECT_NEAR(algorithm.Value(step.param), step.expected, 1e-9) << name;
        EXPECT_EQ(Pixel(step.handleX, step.handleY), kHandle) << name;
    }
}

TEST_F(SliderInput, AHandleThatMovesIsPaintedAnewWhereverTheValueComesFrom)
{
    Open(kTwoSliders);
    // GAIN 4 puts the upright handle at y = 115 - 90 = 25, and LEVEL 90 puts the other at x = 105.
    // The pixels at 65 are the old centres and must show the track again, which fails if just the
    // new place is repainted.
    algorithm.UpdateParamRealWorld(kGain, 4);
    algorithm.UpdateParamRealWorld(kLevel, 90);
    gui->DoIdle();
    EXPECT_EQ(Pixel(160, 25), kHandle);
    EXPECT_EQ(Pixel(160, 65), kTrack);
    EXPECT_EQ(Pixel(105, 20), kHandle);
    EXPECT_EQ(Pixel(65, 20), kTrack);
    // Leaves the list empty, so the last check speaks for the press, the move and the release
    // alone.
    algorithm.changes.clear();

    // Pressed, and after a release beside the slider, the handle looks as it is.
    Press(160, 25);
    EXPECT_EQ(Pixel(160, 25), 0x303030u);
    // Sideways movement has no effect on an upright slider, so GAIN stays 4. The pointer is now
    // outside the slider, yet the handle keeps its pressed colour until the button is released.
    MoveTo(190, 25);
    EXPECT_EQ(Pixel(160, 25), 0x303030u);
    Release(190, 25);
    EXPECT_EQ(Pixel(160, 25), kHandle);
    EXPECT_DOUBLE_EQ(algorithm.Value(kGain), 4);
    EXPECT_TRUE(algorithm.changes.empty());
}

// The bar is 100 pixels long, and the lamp its last 4 beyond a gap of one.
constexpr char kMeterWithLamp[] =
    R"(<Meter Rect="0 0 105 4" Parameter="METER" Track="#101010" Bar="#00FF00" Peak="#FFFFFF"
    Clip="#FF0000" ClipSize="4"/>)";

TEST_F(MeterAndGraph, AMeterRepaintsItsPeakAndItsLampWhenOnlyTheyChange)
{
    Open(kMeterWithLamp);
    // The test changes the parameter's meter object directly, and the repaint has to follow from
    // the idle call.
    ZCParamExtensionMeter* meter = algorithm.GetParam(kMeter)->GetMeter();
    // A tenth of full scale is -20 dB, half of the bar.
    meter->SetValue(0.1);
    algorithm.UpdateMeterDisplay(0, meter);
    gui->DoIdle();
    // The bar fills pixels 0 to 49 at -20 dB, so x = 49 is its last green pixel, and x = 84 is
    // still bare track where the peak will appear.
    EXPECT_EQ(Pixel(49, 1), 0x00FF00u);
    EXPECT_EQ(Pixel(84, 1), 0x101010u);

    // Half of full scale is -6 dB: the peak's two pixels end at 85.
    meter->SetPeakValue(0.5);
    // UpdateMeterDisplay is left out on purpose here: idling alone has to notice that the peak
    // differs from what was painted.
    gui->DoIdle();
    EXPECT_EQ((std::vector{Pixel(82, 1), Pixel(83, 1), Pixel(84, 1), Pixel(85, 1)}),
              (std::vector<uint32_t>{0x101010, 0xFFFFFF, 0xFFFFFF, 0x101010}));
    meter->ResetPeak();
    gui->DoIdle();
    EXPECT_EQ(Pixel(84, 1), 0x101010u);

    // Full scale also lights the lamp, which covers x = 101 to 104.
    meter->SetValue(1);
    algorithm.UpdateMeterDisplay(0, meter);
    gui->DoIdle();
    EXPECT_EQ(Pixel(103, 1), 0xFF0000u);
    meter->ResetClip();
    gui->DoIdle();
    // The bar's last pixel stays green while the lamp goes dark, so the reset has repainted the
    // lamp without touching the level.
    EXPECT_EQ(Pixel(99, 1), 0x00FF00u);
    EXPECT_EQ(Pixel(103, 1), 0x101010u);
}

TEST_F(MeterAndGraph, AMeterTakesAClickOnlyWhenItIsReleasedOnIt)
{
    Open(kMeterWithLamp);
    ZCParamExtensionMeter* meter = algorithm.GetParam(kMeter)->GetMeter();
    // Going to full scale and back to zero leaves the lamp lit with no level behind it, since the
    // lamp holds until ResetClip.
    meter->SetValue(1);
    algorithm.UpdateMeterDisplay(0, meter);
    meter->SetValue(0);
    algorithm.UpdateMeterDisplay(0, meter);
    // Ties the lamp to the click: a reported change puts it out, so its colour shows whether the
    // click got through.
    algorithm.onChange = [meter] { meter->ResetClip(); };
    gui->DoIdle();

    // Releasing outside the meter cancels the click, and neither the wheel nor a key counts as
    // one. The lamp therefore stays red.
    Press(50, 1);
    MoveTo(150, 150);
    Release(150, 150);
    Wheel(50, 1, 120);
    Key(ZEKeyCode::Up);
    EXPECT_TRUE(algorithm.changes.empty());
    EXPECT_EQ(Pixel(103, 1), 0xFF0000u);

    // Leaving the meter while the button is down does not cancel the click. What counts is that
    // the release at (60, 2) is on the meter again, even though it is not the point of the press.
    Press(50, 1);
    MoveTo(150, 150);
    MoveTo(60, 2);
    Release(60, 2);
    // An assertion that ends the test, because the next line reads the first entry and would run
    // past an empty list.
    ASSERT_EQ(algorithm.changes.size(), 1u);
    EXPECT_EQ(algorithm.changes[0].first, kMeter);
    EXPECT_EQ(Pixel(103, 1), 0x101010u);
}

TEST_F(MeterAndGraph, AGraphRepaintsWhenOnlyItsColourChangesAndTakesNoInput)
{
    Open(R"(<Graph Rect="0 0 141 121" Padding="40 0 0 20" Parameter="CURVE" ValueParameter="GAIN"/>)");
    EXPECT_EQ(Pixel(60, 50), 0x00FF00u);
    // Changes the colour and no point of the curve, so a repaint that looks only for new points
    // would miss it. The cast to a reference throws if the curve's data is of another type.
    dynamic_cast<ZCDrawGraph_LineStrip&>(*algorithm.GetParamGraphData(kCurve)).SetLineColor({0xFF, 0, 0});
    gui->DoIdle();
    EXPECT_EQ(Pixel(60, 50), 0xFF0000u);

    Press(60, 50);
    // Checked while the button is still down, as a control that reacts to a drag would hold the
    // mouse capture at this moment.
    EXPECT_EQ(GetCapture(), nullptr);
    MoveTo(60, 20);
    Release(60, 20);
    Wheel(60, 50, 120);
    EXPECT_TRUE(algorithm.changes.empty());
}

} // namespace
