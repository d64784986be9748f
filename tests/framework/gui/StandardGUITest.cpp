/*
 * Runs a whole GUI in a real window and judges it by its pixels, its count of painted pixels and
 * the parameter changes that the algorithm notes. The tests on the plain fixture call the GUI's
 * operations directly; those on Dispatcher hand native messages to a dispatcher, whose handler
 * passes them on to the same operations. Many share one panel of four controls, and their
 * coordinates and control numbers follow from it. Painting may wait for an idle call, so pending
 * work is painted before a count starts.
 */
#include "framework/controls/Slider.h"
#include "framework/controls/Toggle.h"
#include "framework/gui/Dispatcher.h"
#include "tests/framework/gui/GuiFixture.h"
#include "tests/support/ShownPixel.h"

#include <cmath>
#include <tuple>

namespace
{

using Gui = GuiFixture;

// Controls 0 to 3 in this order, the box included. The slider's handle is 10 wide in a track of
// 110, so its centre travels 100 pixels from x = 15, and one pixel is one unit of LEVEL: a press
// at 25 sets 10.
constexpr char kThreeControls[] = R"(<Box Rect="0 0 200 200" Fill="#202020"/>
    <Slider Rect="10 10 110 20" Parameter="LEVEL" HandleSize="10"/>
    <Value Rect="130 10 60 20" Parameter="LEVEL"/>
    <Toggle Rect="10 50 40 20" Parameter="SWITCH" Text="On"/>)";

TEST_F(Gui, UnfoldsGroupsAndStylesAndScalesTheResult)
{
    struct Reader : CStandardGUI_X
    {
        using CStandardGUI_X::CStandardGUI_X;
        void ReadXML_PluginSpecific(const zvXML::CXMLElement* element) override
        {
            // Just the elements meant for the chosen sub component arrive: A names the other one,
            // B this one and C none, so BC is read.
            for (const auto& child : element->GetChildren())
                names += child->GetName().c_str();
        }
        cControl_X* CreateSpecificControls(std::string& name) override
        {
            return name == "Own" ? new CSlider_X(this) : nullptr;
        }
        std::string names;
    };
    gui = std::make_unique<Reader>(&resources);
    // Has to be chosen before the description is opened, as it decides the scale of 150 and with
    // it the image name STRIP_150.
    gui->SetSubComponent("BIGG");
    resources.Add("PNG", "STRIP_150", {kStripPng, sizeof kStripPng - 1});

    ASSERT_EQ(OpenDescription(R"(<GUI>
      <Colour Name="sea" Value="#0000FF"/><Font Name="big" Family="No Such Font, Liberation Sans" Size="20"/>
      <Style Name="Box" Fill="#111111"/><Style Name="wet" Fill="sea"/><Style Name="deep" Style="wet"/>
      <Style Name="dry" Fill="#FFFF00"/>
      <Group Name="Inner"><Own Rect="1 1 20 4" Name="{side}-{n}" Parameter="{param}" Handle="STRIP"/></Group>
      <Group Name="Outer"><Use Group="Inner" At="10 0" n="1"/></Group>
      <Layout Name="L" Width="100" Height="60" Background="#808080">
        <Use Group="Outer" At="3 20" side="left" param="GAIN"/>
        <Box Rect="0 0 2 2"/><Box Rect="2 0 2 2" Style="dry deep"/><Box Rect="4 0 2 2" Style="wet" Fill="#FF000080"/>
        <Label Rect="0 30 100 30" Font="big" Text="Hi"/>
      </Layout>
      <SubComponent Code="TEST" Layout="L"/><SubComponent Code="BIGG" Layout="L" Scale="150"/>
      <PluginSpecific><A SubComp="TEST"/><B SubComp="BIGG"/><C/></PluginSpecific></GUI>)"),
              kNoErr)
        << gui->GetDescriptionError();

    ZURect<short> view;
    gui->GetViewRect(&view);
    EXPECT_EQ(view, MakeRect(0, 0, 150, 90));
    cControl_X* own = gui->FindControl("left-1");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetControlClass(), "Own");
    // The offsets add up to 1 + 10 + 3 = 14 and 1 + 0 + 20 = 21, with a size of 20 x 4. Times 1.5
    // the edges are 21, 31.5, 51 and 37.5, and the halves round up.
    EXPECT_EQ(own->GetBounds(), RectFromEdges(21, 32, 51, 38));
    EXPECT_EQ(algorithm.GetParam(kGain)->controls, std::vector{own});
    // One pixel of each box, then the background. The style named Box applies by itself; of dry
    // and deep the later wins, and deep leads over wet to sea; a control's own Fill beats its
    // style, here half red over 0x808080.
    EXPECT_EQ((std::vector{Pixel(2, 2), Pixel(3, 2), Pixel(6, 2), Pixel(9, 2)}),
              (std::vector<uint32_t>{0x111111, 0x0000FF, 0xC04040, 0x808080}));
    EXPECT_EQ(gui->GetControls().back()->GetCaption()->GetFontInfo().size, 30);
    EXPECT_EQ(static_cast<Reader&>(*gui).names, "BC");
}

TEST_F(Gui, RefusesAFaultyDescriptionAndStaysSafe)
{
    resources.Add("PNG", "TORN_100", {kStripPng, 40});
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Knob Rect="0 0 9 9"/>)", "<Knob>"},
        {R"(<Slider Rect="0 0 9 9" Parameter="NONE"/>)", "NONE"},
        {R"(<Slider Rect="0 0 9 9"/>)", "<Slider>"},
        {R"(<Image Rect="0 0 9 9" Image="ABSENT"/>)", "ABSENT"},
        {R"(<Image Rect="0 0 9 9" Image="TORN"/>)", "TORN"},
        {R"(<Image Rect="0 0 9 9" Image="STRIP" Frames="3"/>)", "Frames"},
        {R"(<Box Rect="0 0 9"/>)", "Rect"},
        {R"(<Box Rect="0 0 9 9" Fill="#12345"/>)", "Fill"},
        {R"(<Box Rect="0 0 9 9" Font="none"/>)", "Font"},
        {R"(<Box Rect="0 0 9 9" Cursor="claw"/>)", "claw"},
        {R"(<Box Rect="0 0 9 9" Style="loop"/>)", "loop"},
        {R"(<Box Rect="0 0 9 9" Text="{what}"/>)", "what"},
        {R"(<Meter Rect="0 0 9 9" Parameter="METER" Zones="-3"/>)", "Zones"},
        {R"(<Use Group="Loop"/>)", "Loop"},
        {R"(<Graph Rect="0 0 9 9" Parameter="LEVEL" ValueParameter="GAIN"/>)", "<Graph>"},
        {R"(<Marker Rect="0 0 9 9" Parameter="LEVEL" ValueParameter="GAIN"/>)", "<Marker>"},
    };
    for (const auto& [control, hint] : cases)
    {
        // Both definitions refer to themselves and stand in every case, so they must do no harm
        // until something uses them.
        const std::string loops = R"(<Style Name="loop" Style="loop"/><Group Name="Loop"><Use Group="Loop"/></Group>)";
        // Good controls precede the faulty one, and nothing of them may remain: no controllers, no
        // binding on LEVEL, no input taken. Dispose then clears the way for the next description.
        EXPECT_EQ(OpenDescription(Panel(std::string(kThreeControls) + control, loops)), kErrBadDescription) << control;
        EXPECT_NE(gui->GetDescriptionError().find(hint), std::string::npos) << gui->GetDescriptionError();
        EXPECT_EQ(gui->GetNumControllers(), 0u);
        EXPECT_TRUE(algorithm.GetParam(kLevel)->controls.empty());
        ZCEventData event = At(20, 20);
        EXPECT_EQ(gui->DoMouseDown(nullptr, &event), kErrNotReady);
        gui->Dispose();
    }

    EXPECT_EQ(OpenDescription("<GUI>"), kErrMalformedXML);
    gui->SetSubComponent("NONE");
    EXPECT_EQ(OpenDescription(Panel("")), kErrBadDescription);
}

TEST_F(Gui, PaintsOnlyWhatChanged)
{
    Open(kThreeControls);
    EXPECT_EQ(gui->GetGM()->GetPaintedPixels(), 200u * 200);
    EXPECT_EQ(PixelsPaintedBy([] {}), 0u);
    EXPECT_EQ(PixelsPaintedBy([this] { MoveTo(150, 150); }), 0u);
    // Entering the value field repaints it once, moving inside it costs nothing, and leaving it
    // repaints it again.
    EXPECT_EQ(PixelsPaintedBy([this] { MoveTo(150, 20); }), 60u * 20);
    EXPECT_EQ(PixelsPaintedBy([this] { MoveTo(160, 25); }), 0u);
    EXPECT_EQ(PixelsPaintedBy([this] { MoveTo(150, 150); }), 60u * 20);

    // The algorithm may mark parameters that have not changed, and may hold what is not a number.
    algorithm.GetParam(kLevel)->SetRealWorldAndUpdate(std::nan(""), kSetupA);
    // Paints the value that is not a number once. It differs even from itself, so a plain
    // comparison with what was last painted would repaint at each idle call.
    gui->DoIdle();
    algorithm.onChange = [this] { algorithm.GetParam(kSwitch)->updateState = kParamChanged; };
    EXPECT_EQ(PixelsPaintedBy(algorithm.onChange), 0u);

    Press(15, 20);
    // The slider and the value both show LEVEL. The drag also marks SWITCH through onChange, but
    // the toggle's 40 x 20 must not be added.
    EXPECT_EQ(PixelsPaintedBy([this] { MoveTo(60, 20); }), 110u * 20 + 60 * 20);
    // What lies beside the GUI in its window of 240 x 240 is filled with the background, once.
    EXPECT_EQ(PixelsPaintedBy([this] { gui->SetRefresh(MakeRect(190, 190, 80, 80)); }), 50u * 50);
    EXPECT_EQ(PixelsPaintedBy([] {}), 0u);
    // A move fills what the GUI leaves as well; one to the same place leaves nothing.
    EXPECT_EQ(PixelsPaintedBy([this] { gui->MoveHatch(MakePoint(20, 20)); }), 200u * 200 + 200 * 20 + 20 * 180);
    EXPECT_EQ(PixelsPaintedBy([this] { gui->MoveHatch(MakePoint(20, 20)); }), 200u * 200);
    EXPECT_EQ(PixelsPaintedBy([] {}), 0u);

    // Moved out of its window, as the host's idle call then says, it still fills what it leaves, and the whole window
    // when the host asks for it. With a column left inside, that column is the GUI's.
    ZCRegion shown;
    ASSERT_EQ(WMGetVisibleRegion(&window, shown), kNoErr);
    // For each origin, the cost of the move and of the host's refresh. Outside the window the
    // panel itself costs nothing, and just the 200 x 200 that it leaves are filled. At -199 the
    // panel is painted whole and 199 columns are filled, as it still covers column 0.
    const std::tuple<ZCPoint<short>, uint64_t, uint64_t> moves[] = {
        {MakePoint(900, 0), 200u * 200, 240u * 240},
        {MakePoint(-900, 0), 200u * 200, 240u * 240},
        {MakePoint(0, 600), 200u * 200, 240u * 240},
        {MakePoint(-32000, 32000), 200u * 200, 240u * 240},
        {MakePoint(-199, 0), 200u * 200 + 199 * 200, 240u * 240},
    };
    for (const auto& [origin, byTheMove, byTheHost] : moves)
    {
        gui->MoveHatch(MakePoint(0, 0));
        gui->SetVisible(shown);
        gui->DoIdle();
        EXPECT_EQ(PixelsPaintedBy([&] {
                      gui->MoveHatch(origin);
                      gui->SetVisible(shown);
                  }),
                  byTheMove)
            << origin.x << "," << origin.y;
        EXPECT_EQ(PixelsPaintedBy([&] { gui->SetVisible(shown); }), 0u) << origin.x << "," << origin.y;
        EXPECT_EQ(PixelsPaintedBy([this] { gui->SetRefresh(MakeRect(0, 0, 240, 240)); }), byTheHost)
            << origin.x << "," << origin.y;
        EXPECT_EQ(PixelsPaintedBy([] {}), 0u) << origin.x << "," << origin.y;
    }
}

TEST_F(Gui, PaintsInPiecesWhatItWouldPaintWhole)
{
    // The extra box is translucent and lies over the toggle, so blending it twice in a partial
    // repaint, or repainting the toggle without it, would change the pixels.
    Open(std::string(kThreeControls) + R"(<Box Rect="5 45 90 40" Radius="9" Fill="#FF000040" Outline="#FFFFFF80"/>)");
    Click(60, 20);
    Key(ZEKeyCode::Left);
    Key(ZEKeyCode::Tab);
    Type("12");
    Key(ZEKeyCode::Tab);
    Key(ZEKeyCode::Enter);
    // Cuts through the box's rounded corner as well as the toggle.
    gui->SetRefresh(MakeRect(7, 47, 20, 11));
    gui->DoIdle();

    const std::vector<uint32_t> inPieces = gui->GetGM()->GetBackBuffer().pixels;
    EXPECT_EQ(PixelsPaintedBy([this] { gui->SetRefresh(); }), 200u * 200);
    EXPECT_TRUE(gui->GetGM()->GetBackBuffer().pixels == inPieces);
}

TEST_F(Gui, LiesAtItsHatchAndPaintsOnlyWhileOnTheScreen)
{
    Open(R"(<Toggle Rect="10 50 4 4" Parameter="SWITCH" OnFill="#112233"/>)");
    // The panel's corner moves to 30, 20, so the toggle at 10, 50 lies at 40, 70 in the window,
    // for clicks as well as for pixels.
    gui->InitHatch(MakeRect(30, 20, 200, 200));
    gui->DoIdle();
    Click(41, 71);
    EXPECT_EQ(ShownPixel(handle.Get(), 40, 70), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(ShownPixel(handle.Get(), 40, 69), RGB(0, 0, 0));

    const auto paintedAfter = [this](int command) {
        ShowWindow(handle.Get(), command);
        ZCRegion region;
        EXPECT_EQ(WMGetVisibleRegion(&window, region), kNoErr);
        // Gives the toggle something to paint. A hidden window must cost nothing, and on its
        // return the whole panel is painted, not just the toggle.
        algorithm.UpdateParamState(kSwitch, 0);
        return PixelsPaintedBy([&] { gui->SetVisible(region); });
    };
    EXPECT_EQ(paintedAfter(SW_HIDE), 0u);
    EXPECT_EQ(paintedAfter(SW_SHOW), 200u * 200);
}

TEST_F(Gui, PaintsWhatIsOnTheScreenOfAPanelThatLiesPartlyOutsideTheWindow)
{
    // Only the bottom right quarter of the panel is in the window, at its top left corner.
    ASSERT_EQ(OpenDescription(R"(<GUI><Layout Name="L" Width="400" Height="400">
        <Toggle Rect="300 300 4 4" Parameter="SWITCH" OnFill="#112233"/></Layout>
        <SubComponent Code="TEST" Layout="L"/></GUI>)"),
              kNoErr);
    // Moves the toggle from 300 to 100, so the click at 101 hits it.
    gui->MoveHatch(MakePoint(-200, -200));
    ZCRegion region;
    EXPECT_EQ(WMGetVisibleRegion(&window, region), kNoErr);
    gui->SetVisible(region);
    Click(101, 101);
    EXPECT_EQ(algorithm.Value(kSwitch), 1);

    EXPECT_EQ(ShownPixel(handle.Get(), 100, 100), RGB(0x11, 0x22, 0x33));

    // The toggle stays under the pointer.
    gui->SetVisible(region);
    EXPECT_EQ(PixelsPaintedBy([this] { MoveTo(102, 102); }), 0u);
}

TEST_F(Gui, TabMovesAVisibleFocusRoundTheEnabledControls)
{
    Open(std::string(kThreeControls) + R"(<Button Rect="10 90 40 20" Parameter="ACTION" TabStop="false"/>
        <Slider Rect="10 130 110 20" Parameter="GAIN"/>)");
    // The button is no tab stop and this slider is disabled, so the round is Slider, Value,
    // Toggle.
    Disable(kGain);
    const auto tab = [this](bool back) {
        Key(ZEKeyCode::Tab, back);
        return gui->GetFocusedControl()->GetControlClass();
    };
    EXPECT_EQ(tab(false), "Slider");
    EXPECT_EQ(tab(true), "Toggle");
    EXPECT_EQ(Pixel(30, 47), 0x0000FFu);
    EXPECT_EQ(tab(true), "Value");
    EXPECT_EQ(Pixel(30, 47), 0x202020u);

    // A click moves the focus without showing the ring; Tab then goes on from there and wraps
    // round.
    Click(30, 60);
    EXPECT_EQ(gui->GetFocusedControl(), gui->GetControls()[3]);
    EXPECT_EQ(Pixel(30, 47), 0x202020u);
    EXPECT_EQ(tab(false), "Slider");
}

TEST_F(Gui, ADragFromAFreeSpotSelectsTheFirstControlThatItsRectangleMeets)
{
    // A slider is met by its handle alone, and a plate that takes no input not at all.
    Open(kThreeControls);
    const auto drag = [this](int x, int y) {
        Press(120, 150);
        MoveTo(x, y);
        const uint32_t corner = Pixel(120, 150);
        Release(x, y);
        return corner;
    };
    EXPECT_EQ(PixelsPaintedBy([&] { EXPECT_EQ(drag(15, 5), 0x202020u); }), 0u);

    gui->SetDragSelect(true);
    const auto select = [&](int x, int y) {
        EXPECT_EQ(drag(x, y), 0x0000FFu);
        EXPECT_EQ(Pixel(120, 150), 0x202020u);
        const cControl_X* focused = gui->GetFocusedControl();
        return focused ? focused->GetControlClass() : "";
    };
    // Between 120, 150 and 60, 85 there is just the box. Up to 60, 5 the rectangle crosses the
    // slider's track, but the handle ends at x = 20. Up to 15, 5 it meets handle and toggle, and
    // the slider comes first.
    EXPECT_EQ(select(60, 85), "");
    EXPECT_EQ(select(60, 5), "");
    EXPECT_EQ(select(15, 5), "Slider");
    EXPECT_GT(Pixel(7, 20) & 0xFF, 0xF0u) << "the ring round the handle";
    EXPECT_TRUE(algorithm.changes.empty());

    // The host's highlight wears the same ring.
    EXPECT_EQ(gui->SetControlHighlightInfo(3, true, true), kNoErr);
    EXPECT_EQ(Pixel(30, 47), 0x0000FFu);
    EXPECT_EQ(gui->SetControlHighlightInfo(3, false, true), kNoErr);
    EXPECT_EQ(Pixel(30, 47), 0x202020u);
    EXPECT_EQ(gui->SetControlHighlightInfo(5, true, true), kErrOutOfRange);
}

TEST_F(Gui, ADragIsOneGestureAndOneUndoStep)
{
    // Static, since the callback has no captures and could not reach an ordinary local.
    static std::vector<long> messages;
    messages.clear();
    algorithm.SetUndoLevel(20);
    algorithm.SetExecCallBack([](long message, long, void*, void*, void*) { return messages.push_back(message), 0L; },
                              0);
    Open(kThreeControls);
    Press(25, 20);
    MoveTo(45, 20);
    Release(45, 20);
    // The press sets 10 and the move 30, both between one touch and one release.
    EXPECT_EQ(messages, (std::vector{kExecTouchParam, kExecParamValue, kExecParamValue, kExecReleaseParam}));
    Click(150, 150);
    Click(20, 60);

    ZCSystemBarBroadcaster bar;
    bar.insert(gui.get());
    // The drag and the click on the toggle make two steps; the click on the box makes none. Asking
    // for five undoes both, and one redo brings the whole drag back to 30, without the toggle.
    EXPECT_EQ(gui->GetUndoManagerRef()->GetUndoStackSize(), 2u);
    bar.Broadcast_ExecuteUndo(5);
    EXPECT_EQ(algorithm.Value(kLevel), 0);
    bar.Broadcast_ExecuteRedo(1);
    EXPECT_EQ(algorithm.Value(kLevel), 30);
    EXPECT_EQ(algorithm.Value(kSwitch), 0);

    // The host is not left with a gesture that never ends.
    Press(95, 20);
    // Ends the GUI in the middle of a drag; the release must still be sent and the mouse capture
    // given up.
    gui->Dispose();
    EXPECT_EQ(messages.back(), kExecReleaseParam);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Gui, RefusesAGraphWhoseImageIsMissing)
{
    // Edits the parameter's own drawing element before the GUI is opened. The description itself
    // is in order, so the error is that of the resource, not kErrBadDescription.
    zvXML::CXMLElement& drawClass = *algorithm.GetParam(kCurve)->drawClass;
    drawClass.SetAttrib("Type", "DrawClippedTexture");
    drawClass.SetAttrib("Resource", "ABSENT");
    EXPECT_EQ(OpenDescription(Panel(R"(<Graph Rect="0 0 9 9" Parameter="CURVE" ValueParameter="GAIN"/>)")),
              kErrNoResource);
}

TEST_F(Gui, AnswersTheHostAboutItsControllers)
{
    Open(kThreeControls);
    long controller = 0;
    EXPECT_EQ(gui->InsideWhichControl({20, 20}, &controller), kNoErr);
    EXPECT_EQ(controller, 1);
    EXPECT_EQ(gui->InsideWhichControl({150, 150}, &controller), kErrNotFound);

    char name[] = "xxxxx";
    // The length includes the terminating zero, so 4 leaves three letters. The slider gives the
    // label Level, while SWITCH has no label and gives its name.
    EXPECT_EQ(gui->GetControlNameOfLength(1, 4, name), kNoErr);
    EXPECT_STREQ(name, "Lev");
    EXPECT_EQ(gui->GetControlNameOfLength(3, 5, name), kNoErr);
    EXPECT_STREQ(name, "SWIT");
    std::string text;
    // Controller values run from 0 to 1000 over the parameter's range, so 250 is 25 and, below,
    // 500 is 50.
    EXPECT_EQ(gui->TranslateController(1, 250, text), kNoErr);
    EXPECT_EQ(text, "25");

    EXPECT_EQ(gui->SetControllerValue(1, 500), kNoErr);
    EXPECT_EQ(gui->SetControllerValue(1, std::nan("")), kErrBadArgument);
    // Controller 0 is the box, which has no parameter; 4 is one past the toggle.
    EXPECT_EQ(gui->SetControllerValue(0, 1), kErrNotSupported);
    EXPECT_EQ(gui->SetControllerValue(4, 1), kErrOutOfRange);
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 50}}));
}

TEST_F(Gui, ACopySharesEverythingAndEitherMayGoFirst)
{
    Open(kThreeControls);
    // A reference, so it shows the bindings as they change; the slider and the value make the two
    // entries.
    const std::vector<cControl_X*>& bound = algorithm.GetParam(kLevel)->controls;
    const std::vector<uint32_t> picture = gui->GetGM()->GetBackBuffer().pixels;
    {
        CStandardGUI_X copy(*gui);
        EXPECT_EQ(copy.GetControls(), gui->GetControls());
        EXPECT_EQ(copy.GetGM(), gui->GetGM());
        EXPECT_EQ(copy.GetUndoManagerRef(), gui->GetUndoManagerRef());
        // Disposing of one copy must not take the shared controls from the other. The copied
        // slider and caption also end with this block, and the originals' bindings have to stay.
        copy.Dispose();
        const CSlider_X slider(dynamic_cast<CSlider_X&>(*gui->GetControls()[1]));
        const ZCStaticText text(*gui->GetControls()[3]->GetCaption());
    }
    EXPECT_EQ(bound.size(), 2u);
    EXPECT_EQ(PixelsPaintedBy([this] { gui->SetRefresh(); }), 200u * 200);
    EXPECT_TRUE(gui->GetGM()->GetBackBuffer().pixels == picture);

    // These outlive every GUI and graphic manager.
    const ZCStaticText lastOfAll(*gui->GetControls()[3]->GetCaption());
    const CToggle_X lastControl(dynamic_cast<CToggle_X&>(*gui->GetControls()[3]));
    CStandardGUI_X survivor(&resources);
    survivor = *gui;
    // This time the original goes first. The bindings on LEVEL end although survivor still has the
    // controls, and a later change of LEVEL has to cope with that.
    gui.reset();
    EXPECT_TRUE(bound.empty());
    EXPECT_EQ(survivor.GetControls()[3]->GetCaption()->GetText(), "On");
    algorithm.UpdateParamState(kLevel, 10);
}

// The window's messages reach the GUI as they would through a host.
class Dispatcher : public GuiFixture
{
protected:
    Dispatcher()
    {
        // The handler has no captures, so the fixture comes back to it as the pointer given first.
        dispatcher.InstallEventHandler(this, nullptr, [](void* self, ZEEventTypes type, ZCEventData* event, void*) {
            return static_cast<Dispatcher*>(self)->Forward(type, event);
        });
    }

    bool Forward(ZEEventTypes type, ZCEventData* event)
    {
        last = *event;
        // DoKey alone decides for itself; the rest counts as handled, also types with no branch
        // here.
        bool handled = true;
        if (type == ZEEventTypes::MouseDown)
            gui->DoMouseDown(nullptr, event);
        else if (type == ZEEventTypes::MouseMove)
            gui->DoMouseMove(nullptr, event);
        else if (type == ZEEventTypes::MouseUp)
            gui->DoMouseUp(nullptr, event);
        else if (type == ZEEventTypes::MouseWheel)
            gui->DoMouseWheel(nullptr, event);
        else if (type == ZEEventTypes::KeyDown)
            gui->DoKey(nullptr, event, handled);
        else if (type == ZEEventTypes::Paint && onPaint)
            onPaint();
        return handled;
    }

    bool Message(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        const MSG native{handle.Get(), message, wParam, lParam, 0, {}};
        ZCEventMessage wrapped(&native);
        return dispatcher.HandleEvent(wrapped);
    }

    ZCDispatcherWIN dispatcher;
    ZCEventData last;
    std::function<void()> onPaint;
};

TEST_F(Dispatcher, TurnsMouseAndKeyMessagesIntoEvents)
{
    Open(kThreeControls);
    Message(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(95, 20));
    EXPECT_TRUE(last.GetMouseButtonPressed()[2]);
    // A double click counts as a press: 55 - 15 gives 40. Neither leaving the window nor releasing
    // the right button ends the drag while the left one is held.
    Message(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(55, 20));
    Message(WM_MOUSELEAVE);
    Message(WM_RBUTTONUP, MK_LBUTTON, MAKELPARAM(55, 20));
    // The coordinates are signed. Read as unsigned, -30 would lie far to the right and give 100
    // instead of 0.
    Message(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-30, -30));
    Message(WM_LBUTTONUP, 0, MAKELPARAM(-30, -30));
    // This message carries screen coordinates, so the window's corner at 40, 30 is added; three
    // notches give three steps.
    Message(WM_MOUSEWHEEL, MAKEWPARAM(0, 3 * WHEEL_DELTA), MAKELPARAM(40 + 20, 30 + 20));
    Message(WM_KEYDOWN, VK_TAB);
    EXPECT_FALSE(Message(WM_CHAR, '\t'));
    // Not handled, so that a host can go on to translate the key into the WM_CHAR that follows.
    EXPECT_FALSE(Message(WM_KEYDOWN, '7'));
    Message(WM_CHAR, '7');
    Message(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 40}, {kLevel, 0}, {kLevel, 3}, {kLevel, 7}}));
    EXPECT_FALSE(Message(WM_TIMER));
}

TEST_F(Dispatcher, ALostCaptureEndsAPressWithoutAClick)
{
    Open(kThreeControls);
    Message(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 60));
    // Without this step the release inside the toggle would be a click and change SWITCH.
    Message(WM_CAPTURECHANGED);
    Message(WM_LBUTTONUP, 0, MAKELPARAM(20, 60));
    EXPECT_TRUE(algorithm.changes.empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Dispatcher, AHeldKeyGoesOnSteppingButClicksOnlyOnce)
{
    Open(kThreeControls);
    const auto hold = [this](UINT message, WPARAM key) {
        Message(message, key);
        // KF_REPEAT in the high word says that the key was already down.
        Message(message, key, MAKELPARAM(1, KF_REPEAT));
    };
    Message(WM_KEYDOWN, VK_TAB);
    hold(WM_KEYDOWN, VK_RIGHT);
    // Held, Tab steps twice, from the slider over the value to the toggle, which Space and Enter
    // then switch once each.
    hold(WM_KEYDOWN, VK_TAB);
    hold(WM_CHAR, ' ');
    hold(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 1}, {kLevel, 2}, {kSwitch, 1}, {kSwitch, 0}}));
}

TEST_F(Dispatcher, ValidatesAPaintMessageAndNamesItsArea)
{
    // Clears what is still to be painted, so that the update area is exactly the one set next.
    ValidateRect(handle.Get(), nullptr);
    const RECT area{5, 6, 7, 8};
    InvalidateRect(handle.Get(), &area, FALSE);
    EXPECT_TRUE(Message(WM_PAINT));
    EXPECT_EQ(last.GetUpdateRect(), RectFromEdges(5, 6, 7, 8));
    EXPECT_FALSE(GetUpdateRect(handle.Get(), nullptr, FALSE));

    // The assignment in Forward kept the native message, whereas a copy made by construction has
    // none.
    EXPECT_NE(last.GetSystemMsg()->Get(), nullptr);
    EXPECT_EQ(ZCEventData(last).GetSystemMsg()->Get(), nullptr);
}

// A window whose messages all go through a dispatcher first, as a host's would.
ZCDispatcherWIN* g_forwarding = nullptr;

// A window procedure is passed no context of its own here, hence the global pointer. While it is
// null, or when the dispatcher declines, the system's default applies.
LRESULT CALLBACK ForwardingProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG native{handle, message, wParam, lParam, 0, {}};
    ZCEventMessage wrapped(&native);
    return g_forwarding && g_forwarding->HandleEvent(wrapped) ? 0 : DefWindowProcA(handle, message, wParam, lParam);
}

TEST_F(Dispatcher, KeepsTheWindowFromBeingErasedBeforeThePanelIsPainted)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &ForwardingProcedure;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "DispatchedPanel";
    RegisterClassA(&windowClass);
    // Set before the window is created, so its first messages pass through the dispatcher as well.
    g_forwarding = &dispatcher;
    const UniqueWindow panel{CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 40,
                                             30, 240, 240, nullptr, nullptr, nullptr, nullptr)};
    ZCWindow panelWindow{panel.Get()};
    Open(kThreeControls);
    gui->SetWindow(panelWindow);
    gui->DoIdle();

    COLORREF shown = CLR_INVALID;
    onPaint = [&] { shown = ShownPixel(panel.Get(), 5, 5); };
    InvalidateRect(panel.Get(), nullptr, TRUE);
    // Sends WM_PAINT before it returns, so shown is set by the next line. Had the window been
    // erased first, the white of its class would show there.
    UpdateWindow(panel.Get());
    EXPECT_EQ(shown, RGB(0x20, 0x20, 0x20));
    // The GUI lets go before the window is destroyed at the end of the scope, and the messages of
    // that destruction go to the default procedure.
    gui->Dispose();
    g_forwarding = nullptr;
}

TEST(SystemBar, CallsItsListenersInOrderWithThoseInsertedMeanwhile)
{
    struct Listener : ZCSystemBarListener
    {
        explicit Listener(std::function<void(int)> action) : onUndo(std::move(action)) {}
        void System_ExecuteUndo(unsigned short count) override { onUndo(count); }
        std::function<void(int)> onUndo;
    };
    ZCSystemBarBroadcaster bar;
    std::vector<int> calls;
    Listener plain([&](int count) { calls.push_back(count); });
    Listener inserting([&](int count) {
        calls.push_back(-count);
        bar.insert(&plain);
    });
    for (Listener* listener : {&plain, static_cast<Listener*>(nullptr), &inserting})
        bar.insert(listener);

    bar.Broadcast_ExecuteRedo(9);
    bar.Broadcast_ExecuteUndo(3);
    // The redo adds nothing. The undo calls plain with 3, then inserting, which notes -3 and
    // enters plain a second time, and that new entry is called in the same round. The null
    // listener is passed over.
    EXPECT_EQ(calls, (std::vector{3, -3, 3}));
}

} // namespace
