/*
 * Drives a panel's controls with simulated mouse, wheel and keyboard input and checks what they
 * report and what they paint. Each test opens a panel from markup and sends events at panel
 * coordinates. Where the log of parameter changes is compared, it is compared as an exact list, so
 * that a repeated report fails as surely as a missing one. Pixel reads and the window's mouse
 * capture cover what the log cannot show. The onChange callback runs in the middle of a report,
 * which lets a test do there what a message box would do.
 */
#include "framework/controls/Marker.h"
#include "framework/controls/Popup.h"
#include "framework/controls/Selectors.h"
#include "framework/graphics/GraphDrawings.h"
#include "tests/framework/gui/GuiFixture.h"

namespace
{

using Controls = GuiFixture;

// The handle's centre runs from x = 15 to x = 115, one pixel to a unit.
constexpr char kLevelSlider[] =
    R"(<Slider Rect="10 10 110 20" Parameter="LEVEL" HandleSize="10" Track="#404040" Bar="#00FF00" HandleColour="#101010 #202020 #303030 #505050"/>)";

// The value is the pointer's x less 15, held within 0 to 100: the press at 55 gives 40, the move
// to 75 gives 60, 190 is cut to 100 and 105 gives 90. The moves to (75, 160) and (150, 160) come
// to the value already set, so they add nothing to the log.
TEST_F(Controls, ASliderJumpsToAPressAndFollowsTheDragBeyondItsEnds)
{
    Open(kLevelSlider);
    Press(55, 20);
    EXPECT_EQ(GetCapture(), handle.Get());
    MoveTo(75, 150);
    MoveTo(75, 160);
    MoveTo(190, 160);
    MoveTo(150, 160);
    MoveTo(105, 20);
    EXPECT_EQ(Pixel(105, 20), 0x303030u);
    Release(105, 20);

    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 40}, {kLevel, 60}, {kLevel, 100}, {kLevel, 90}}));
    EXPECT_EQ(GetCapture(), nullptr);
    // With its centre at 105 the handle covers about 100 to 109, so x = 50 lies on the bar to its
    // left and x = 113 on the bare track to its right. The pointer still rests on the handle,
    // which therefore has its hover colour.
    EXPECT_EQ(Pixel(50, 20), 0x00FF00u);
    EXPECT_EQ(Pixel(105, 20), 0x202020u);
    EXPECT_EQ(Pixel(113, 20), 0x404040u);
}

TEST_F(Controls, AHandleIsTakenWhereItIsAndShiftSlowsIt)
{
    Open(kLevelSlider);
    // At value 0 the handle covers x = 10 to 19, so this press lands on it and must not pull its
    // centre to 18. After that the distance counts: 10 pixels give 10 units, and with Shift 50
    // pixels give 10 more, a fifth of the usual speed.
    Press(18, 20);
    EXPECT_TRUE(algorithm.changes.empty());
    MoveTo(28, 20);
    MoveTo(78, 20, true);
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 10}, {kLevel, 20}}));
}

TEST_F(Controls, APressThatOpensAMessageBoxDoesNotBecomeADrag)
{
    Open(kLevelSlider);
    // The deactivation comes while the press is still being handled. The slider has to find the
    // press gone once the report returns, or the move to 75 would log a 60.
    algorithm.onChange = [this] { gui->DeactivateWindow(); };
    Press(55, 20);
    EXPECT_EQ(GetCapture(), nullptr);
    MoveTo(75, 20);
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 40}}));
}

TEST_F(Controls, AVerticalSliderRisesAndFillsFromItsOrigin)
{
    Open(R"(<Slider Rect="10 10 20 110" Parameter="GAIN" HandleSize="10" Origin="0" Track="#404040" Bar="#00FF00"/>)");
    // The centre travels from y = 115 up to y = 15, with a gain of 0 halfway, at y = 65. Ten
    // pixels make one unit, so 40 pixels up give 4. The bar joins the origin to the handle: y = 45
    // is filled, while y = 85, below the origin, stays track.
    Press(20, 65);
    MoveTo(20, 25);
    EXPECT_DOUBLE_EQ(algorithm.Value(kGain), 4);
    EXPECT_EQ(Pixel(20, 45), 0x00FF00u);
    EXPECT_EQ(Pixel(20, 85), 0x404040u);
}

TEST_F(Controls, TheWheelAndTheKeysStepAValue)
{
    Open(R"(<Slider Rect="10 10 110 20" Parameter="LEVEL" Step="2"/>)");
    // A delta of 240 is two notches, hence 4. Each -60 is half a notch: the first changes nothing
    // and the second completes the step down to 2. The last turn is outside the slider and is
    // ignored.
    Wheel(50, 20, 240);
    Wheel(50, 20, -60);
    Wheel(50, 20, -60);
    Wheel(150, 150, 120);
    EXPECT_FALSE(Key(ZEKeyCode::Up));
    Key(ZEKeyCode::Tab);
    // PageUp moves by ten steps, from 4 to 24. Right at the maximum of 100 changes nothing, yet
    // the key still counts as handled, which is why six keys log five values. Shift then makes the
    // step 1 instead of 2.
    for (const ZEKeyCode key :
         {ZEKeyCode::Up, ZEKeyCode::PageUp, ZEKeyCode::Left, ZEKeyCode::End, ZEKeyCode::Right, ZEKeyCode::Home})
        EXPECT_TRUE(Key(key));
    Key(ZEKeyCode::Right, true);

    std::vector<double> values;
    for (const auto& change : algorithm.changes)
        values.push_back(change.second);
    EXPECT_EQ(values, (std::vector<double>{4, 2, 4, 24, 22, 100, 0, 1}));
}

TEST_F(Controls, AToggleShowsEachStateAndActsOnlyOnAReleaseInside)
{
    Open(R"(<Toggle Rect="10 10 4 2" Parameter="SWITCH" Image="STRIP" Frames="8"/>)");
    std::vector<uint32_t> reds;
    // A pixel reads as 0xRRGGBB, so the shift leaves the red byte, which tells the strip's frames
    // apart.
    const auto look = [&] { reds.push_back(Pixel(11, 11) >> 16); };

    look();
    MoveTo(11, 11);
    look();
    Press(11, 11);
    look();
    // Leaving with the button held brings back the normal frame, and the release out there must
    // not switch anything. The click that follows proves that the abandoned press left nothing
    // behind.
    MoveTo(50, 50);
    look();
    Release(50, 50);
    EXPECT_TRUE(algorithm.changes.empty());
    Click(11, 11);
    look();
    MoveTo(50, 50);
    look();
    Disable(kSwitch);
    gui->DoIdle();
    look();

    EXPECT_EQ(reds, (std::vector<uint32_t>{0x10, 0x20, 0x30, 0x10, 0x60, 0x50, 0x40}));
    EXPECT_EQ(algorithm.changes, (Changes{{kSwitch, 1}}));
}

TEST_F(Controls, AnInvertedToggleShowsItsMinimumAsOn)
{
    // The switch starts at its minimum, 0, which Invert shows as on. Space raises it to 1, so the
    // caption turns to Off and the fill, given for the on state alone, disappears.
    Open(R"(<Toggle Rect="10 10 80 20" Parameter="SWITCH" Invert="true" OnFill="#00FF00" Text="Off" OnText="On"/>)");
    EXPECT_EQ(Caption(0), "On");
    EXPECT_EQ(Pixel(11, 11), 0x00FF00u);
    Key(ZEKeyCode::Tab);
    Type(" ");
    EXPECT_EQ(algorithm.changes, (Changes{{kSwitch, 1}}));
    EXPECT_EQ(Caption(0), "Off");
    EXPECT_EQ(Pixel(11, 11), 0u);
}

TEST_F(Controls, AButtonIsReleasedBeforeItsActionAndReportsOncePerClick)
{
    // Normal and hover share a colour here, so the pixel read in the callback tells just whether
    // the button still looks pressed.
    Open(R"(<Button Rect="10 10 80 20" Parameter="ACTION" Fill="#101010 #101010 #303030 none"/>)");
    // What a message box does: it takes the focus and runs the host's messages.
    algorithm.onChange = [this] {
        EXPECT_EQ(GetCapture(), nullptr);
        gui->DeactivateWindow();
        Release(20, 20);
        EXPECT_EQ(Pixel(20, 20), 0x101010u);
    };
    // Two clicks and one Enter make exactly three reports, although the callback sends a release
    // of its own during each of them. The value is back at 0 by the end.
    Click(20, 20);
    Click(20, 20);
    Key(ZEKeyCode::Enter);
    EXPECT_EQ(algorithm.changes, Changes(3, {kAction, 1}));
    EXPECT_EQ(algorithm.Value(kAction), 0);
}

TEST_F(Controls, ADisabledControlTakesNoInputAndItsLabelGreysOut)
{
    Open(std::string(kLevelSlider) + R"(<Label Rect="10 40 80 20" Parameter="LEVEL" Fill="#FFFFFF"/>
        <Box Rect="10 70 80 20" Parameter="LEVEL" Fill="#FFFFFF" HideWhenDisabled="true"/>)");
    // The press takes the handle at value 0, so it logs nothing. Disabling the parameter has to
    // end that drag as well as block new input; otherwise the move to 60 would log 45, the value
    // that the last click sets once the parameter is enabled again.
    Press(15, 20);
    Disable(kLevel);
    MoveTo(60, 20);
    Release(60, 20);
    Click(60, 20);
    Wheel(60, 20, 120);
    EXPECT_FALSE(Key(ZEKeyCode::Tab));
    Key(ZEKeyCode::Up);

    EXPECT_TRUE(algorithm.changes.empty());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Pixel(15, 20), 0x505050u);
    // The disabled label is drawn at 40 % over black: 0xFF * 0.4 = 102 = 0x66.
    EXPECT_EQ(Pixel(89, 40), 0x666666u);
    EXPECT_EQ(Pixel(89, 70), 0u);

    Disable(kLevel, false);
    Click(60, 20);
    EXPECT_EQ(algorithm.Value(kLevel), 45);
    EXPECT_EQ(Pixel(89, 70), 0xFFFFFFu);
}

TEST_F(Controls, ATypedValueIsAcceptedDroppedOrRefused)
{
    Open(R"(<Value Rect="10 10 80 20" Parameter="LEVEL"/><Value Rect="10 40 80 20" Parameter="GAIN" Signed="true"/>)");
    // Opens an entry by a click, types over the present text, ends with the given key and returns
    // the caption that is left. A refused or dropped entry shows the old value again.
    const auto enter = [this](const char* text, ZEKeyCode last) {
        Click(20, 20);
        Type(text);
        Key(last);
        return Caption(0);
    };
    EXPECT_EQ(enter("42", ZEKeyCode::Enter), "42 dB");
    EXPECT_EQ(enter("7", ZEKeyCode::Escape), "42 dB");
    EXPECT_EQ(enter("101", ZEKeyCode::Enter), "42 dB");
    EXPECT_EQ(enter("loud", ZEKeyCode::Enter), "42 dB");
    EXPECT_EQ(enter("16k", ZEKeyCode::Enter), "42 dB");
    // A comma can be a decimal point, as the 2,5 below shows, but 20,000 must not be taken for 20,
    // which would be within the range.
    EXPECT_EQ(enter("20,000", ZEKeyCode::Enter), "42 dB");
    EXPECT_EQ(enter("", ZEKeyCode::Enter), "42 dB");
    EXPECT_EQ(enter("9 db ", ZEKeyCode::Tab), "9 dB");

    // The focus is on the gain now, where a digit starts the entry.
    Type("1,75");
    // The caret goes between 7 and 5, Backspace leaves 1,5, and Home with Delete leaves ,5 for the
    // 2 to complete. A click elsewhere accepts the entry, whereas the deactivation further down
    // drops the typed 1.
    Key(ZEKeyCode::Left);
    Key(ZEKeyCode::Backspace);
    Key(ZEKeyCode::Home);
    Key(ZEKeyCode::Delete);
    Type("2");
    EXPECT_EQ(Caption(1), "2,5");
    Click(150, 150);
    EXPECT_EQ(Caption(1), "+2.5");

    Click(20, 20);
    Type("1");
    gui->DeactivateWindow();
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 42}, {kLevel, 9}, {kGain, 2.5}}));
}

TEST_F(Controls, APopupOffersItsItemsWithThePresentOneChecked)
{
    Open(R"(<Popup Rect="10 10 80 20" Parameter="MODE"/>
        <Popup Rect="10 40 80 20" Parameter="MODE"><Item Text="a"/><Item Text="b"/><Item Text="c"/></Popup>)");
    auto& popup = dynamic_cast<CPopup_X&>(*gui->GetControls()[0]);
    ZCMenuEx menu(&popup.getMenuData(), false);
    menu.Append("Stale", 1, false, false, false, false);
    // Clearing comes between the appends, so Film must be the first native item and not Stale. An
    // item's number is the value it sets, not its place: R&B is second in the menu but sets 2.
    popup.ClearPopupItems();
    menu.Append("Film", 0, false, false, false, false);
    menu.Append("R&B", 2, true, false, false, false);

    ZCMenu native;
    ASSERT_EQ(native.Build(popup.getMenuData(), 0), kNoErr);
    const auto items = static_cast<HMENU>(native.GetMenuRef());
    char text[16] = {};
    GetMenuStringA(items, 1, text, sizeof text, MF_BYPOSITION);
    // Win32 takes a single ampersand in a menu text as a mnemonic mark, so it has to be doubled to
    // be shown.
    EXPECT_STREQ(text, "R&&B");
    EXPECT_EQ(GetMenuState(items, 0, MF_BYPOSITION), UINT{MF_CHECKED});
    EXPECT_EQ(GetMenuState(items, 1, MF_BYPOSITION), 0u);

    // The menu runs its own message loop inside Press, so its keys must be in the queue
    // beforehand. Posted after Press, they would come too late.
    for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
        PostMessageA(handle.Get(), WM_KEYDOWN, key, 0);
    Press(20, 20);
    EXPECT_EQ(algorithm.changes, (Changes{{kMode, 2}}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Caption(1), "c");

    PostMessageA(handle.Get(), WM_KEYDOWN, VK_ESCAPE, 0);
    Press(20, 20);
    Key(ZEKeyCode::Up);
    EXPECT_EQ(algorithm.changes, (Changes{{kMode, 2}, {kMode, 1}}));
}

TEST_F(Controls, OnlyATextWithoutWordsOfItsOwnIsTheParametersLabel)
{
    Open(R"(<Label Rect="0 0 60 20" Parameter="MODE"/><Label Rect="0 20 60 20" Parameter="MODE" Text="Sound"/>)");
    EXPECT_EQ(gui->GetControls()[1]->GetLeadRegistration()->GetLabelWin(), nullptr);
    EXPECT_FALSE(gui->GetControls()[0]->IsTextCut());

    // The count is one label's area, 60 by 20, so the label with its own text must not be
    // repainted.
    EXPECT_EQ(PixelsPaintedBy([this] { algorithm.GetParam(kMode)->SetLabelString("A very long name indeed"); }),
              60u * 20);
    EXPECT_EQ(Caption(0), "A very long name indeed");
    EXPECT_EQ(Caption(1), "Sound");
    EXPECT_TRUE(gui->GetControls()[0]->IsTextCut());

    auto replacement = std::make_unique<ZCStaticText>(*gui->GetControls()[0]->GetCaption());
    replacement->SetText("Two\nlines");
    // After release() the test no longer deletes the caption; it now belongs to the registration.
    gui->GetControls()[0]->GetLeadRegistration()->SetLabelWin(replacement.release());
    EXPECT_EQ(PixelsPaintedBy([] {}), 60u * 20);
    EXPECT_TRUE(gui->GetControls()[0]->IsTextCut());
}

TEST_F(Controls, AMeterShowsLevelZonesPeakAndClip)
{
    // The bar is 100 pixels long; the lamp follows after a gap of one.
    Open(R"(<Meter Rect="0 0 105 4" Parameter="METER" Track="#101010" Bar="#00FF00" Zones="-30 #FFFF00" Peak="#FFFFFF"
        Clip="#FF0000" ClipSize="4"/>)");
    ZCParamExtensionMeter* meter = algorithm.GetParam(kMeter)->GetMeter();
    // The figures fit a scale of -40 to 0 dB, 2.5 pixels to a dB. A level of 0.1 is -20 dB and
    // lights 50 pixels, yellow from x = 25 on, where -30 dB lies. A peak of 0.5 is about -6 dB and
    // falls on x = 84.
    const auto show = [&](double level, double peak) {
        meter->SetValue(level);
        meter->ResetPeak();
        meter->SetPeakValue(peak);
        algorithm.UpdateMeterDisplay(0, meter);
        gui->DoIdle();
        return std::vector{Pixel(24, 1), Pixel(49, 1), Pixel(50, 1), Pixel(84, 1), Pixel(103, 1)};
    };
    EXPECT_EQ(show(0.1, 0.5), (std::vector<uint32_t>{0x00FF00, 0xFFFF00, 0x101010, 0xFFFFFF, 0x101010}));
    // Full level lights the clip lamp, which must stay lit at level 0 until the click resets it.
    show(1, 1);
    EXPECT_EQ(show(0, 0), (std::vector<uint32_t>{0x101010, 0x101010, 0x101010, 0x101010, 0xFF0000}));

    algorithm.onChange = [meter] { meter->ResetClip(); };
    Click(50, 1);
    EXPECT_EQ(Pixel(103, 1), 0x101010u);
}

TEST_F(Controls, AGraphDrawsItsGridAndFollowsItsPointsAndColour)
{
    Open(R"(<Graph Rect="0 0 141 121" Padding="40 0 0 20" Parameter="CURVE" ValueParameter="GAIN" GridX="1000"
        GridY="-4" Grid="#404040" Shade="0.2" DisabledCurve="#808080"/>)");
    // Inside the padding the plot runs from x = 40 to 140 and y = 0 to 100, ten pixels to a unit
    // of gain with 0 at y = 50. So -4 is drawn at y = 90 and a gain of 3 at y = 20. The shade
    // fills from the curve to zero: 0xFF * 0.2 = 0x33.
    EXPECT_EQ(Pixel(90, 5), 0x404040u);
    EXPECT_EQ(Pixel(60, 90), 0x404040u);
    EXPECT_EQ(Pixel(60, 50), 0x00FF00u);
    EXPECT_FALSE(gui->GetControls()[0]->IsTextCut());

    algorithm.UpdateParamRealWorld(kGain, 3);
    gui->DoIdle();
    EXPECT_EQ(Pixel(60, 20), 0x00FF00u);
    EXPECT_EQ(Pixel(60, 35), 0x003300u);
    EXPECT_EQ(Pixel(60, 60), 0u);

    // Neither of these touches the change word.
    for (ZCPoint<short>& point : algorithm.GetParam(kCurve)->GetGraphPoints(kSetupA))
        point.y = 300;
    dynamic_cast<ZCDrawGraph_LineStrip&>(*algorithm.GetParamGraphData(kCurve)).SetLineColor({0xFF, 0, 0});
    gui->DoIdle();
    EXPECT_EQ(Pixel(60, 20), 0u);
    EXPECT_EQ(Pixel(60, 70), 0xFF0000u);

    // The gain is still 3, so the curve is expected back at y = 20, now in its disabled colour.
    Disable(kCurve);
    gui->DoIdle();
    EXPECT_EQ(Pixel(60, 20), 0x808080u);
}

TEST_F(Controls, AMarkerMovesTwoParametersInTheAxesOfItsZoomedGraph)
{
    Open(R"(<ZoomGraph Rect="0 0 101 101" Parameter="CURVE" ValueParameter="GAIN"/>
        <Marker Rect="0 0 9 9" Parameter="LEVEL" ValueParameter="GAIN" Fill="#FF0000"/>)");
    // The press is one pixel off the marker's centre and moves nothing. The move then puts the
    // centre under the pointer: x = 30 is level 30, and y = 20 is gain 3.
    Press(1, 50);
    MoveTo(30, 20);
    Release(30, 20);
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 30}, {kGain, 3}}));
    EXPECT_EQ(Pixel(30, 20), 0xFF0000u);

    // Dragging along the graph from 0 to 50 spreads that half over the full width, so level 30
    // moves from x = 30 to 60. A plain click undoes the zoom.
    Press(0, 90);
    MoveTo(50, 90);
    Release(50, 90);
    EXPECT_EQ(CentreOf(gui->GetControls()[1]->GetBounds()), MakePoint(60, 20));
    Click(80, 90);
    EXPECT_EQ(CentreOf(gui->GetControls()[1]->GetBounds()), MakePoint(30, 20));
}

TEST_F(Controls, TheOtherControlsTakeAClick)
{
    Open(R"(<RadioButton Rect="0 0 90 20" Parameter="MODE" Count="3"/><Scroller Rect="100 0 10 110" Parameter="LEVEL"/>
        <IncDec Rect="0 30 20 20" Parameter="LEVEL" Step="-5" Delay="0" Repeat="1000"/><LRB Rect="0 60 90 20"/>
        <MultiField Rect="0 90 90 20" Count="3"/>)");
    Click(70, 10);
    Click(105, 85);
    // The step of -5 takes 80 to 75 on the press and to 70 on the one repeat that a delay of 0
    // allows. The long repeat interval keeps a third step out of the log.
    Press(10, 40);
    gui->DoIdle();
    Release(10, 40);
    EXPECT_EQ(algorithm.changes, (Changes{{kMode, 2}, {kLevel, 80}, {kLevel, 75}, {kLevel, 70}}));

    const auto& channels = dynamic_cast<CLRB_X&>(*gui->GetControls()[3]);
    Click(40, 70);
    Click(70, 70);
    EXPECT_EQ(channels.GetCurrentChan(), 1);
    EXPECT_TRUE(channels.AreBothChannelsLinked());

    // The chosen field of the focused control is filled, and Right goes on from the last to all of them.
    std::vector<uint32_t> fields;
    const auto look = [&] {
        for (const int x : {15, 45, 75})
            fields.push_back(Pixel(x, 100));
    };
    Click(70, 100);
    look();
    Key(ZEKeyCode::Right);
    look();
    // The first Left goes from all fields back to the last one, the second to the middle one.
    Key(ZEKeyCode::Left);
    Key(ZEKeyCode::Left);
    look();
    Click(150, 150);
    look();
    EXPECT_EQ(fields, (std::vector<uint32_t>{0, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0, 0}));
}

} // namespace
