// The panel's window buttons, its logo and its order of focus, worked through the panel's window.
#include "tests/plugin/PanelFixture.h"

#include "framework/gui/StandardGUI.h"

#include <set>

namespace
{

using PanelButtons = PanelFixture;

// A free spot of the title strip, which no control covers.
constexpr POINT kOnTheStrip{2, 12};

// Presses on the two buttons with different moves before the release; what counts is where the
// pointer was last, not where the press began.
TEST_F(PanelButtons, AWindowButtonActsOnlyOnAReleaseOverIt)
{
    TestPanel panel;
    const HWND frame = panel.Host().GetFrameWindow();
    const POINT close = panel.CentreOf(panel.Control(PARAM_CLOSE));
    const POINT minimise = panel.CentreOf(panel.Control(PARAM_MINIMIZE));
    // One whole press: button down, moves with the button held, then the release. Release takes no
    // position, so the last move decides where it happens; with no moves it happens where the
    // press was made.
    const auto press = [&](POINT at, std::initializer_list<POINT> moves) {
        panel.SendMouse(WM_LBUTTONDOWN, at, MK_LBUTTON);
        for (const POINT move : moves)
            panel.SendMouse(WM_MOUSEMOVE, move, MK_LBUTTON);
        panel.Release();
        // The request is served at the next idle call, and reaches the host as a message.
        panel.Host().Idle();
        panel.Host().Serve(10);
    };

    press(close, {kOnTheStrip});
    EXPECT_FALSE(panel.Host().IsCloseRequested()) << "released on the strip";
    press(close, {minimise});
    EXPECT_FALSE(panel.Host().IsCloseRequested()) << "released on the other button";

    // Back over the button before the release, it counts.
    press(minimise, {kOnTheStrip, minimise});
    EXPECT_TRUE(panel.WaitUntil([&] { return IsIconic(frame); }));
    // The window has to be back from its minimised state before the close button is pressed.
    ShowWindow(frame, SW_RESTORE);
    press(close, {});
    EXPECT_TRUE(panel.Host().IsCloseRequested()) << "released over it";
}

TEST_F(PanelButtons, TheLogoAloneShowsTheHand)
{
    TestPanel panel;
    // System cursors are shared, so their handles can be compared directly and must not be
    // destroyed.
    const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const std::pair<const char*, POINT> places[] = {
        {"the logo", panel.CentreOf(panel.Control(PARAM_ZARVO_WEB))},
        {"the strip", kOnTheStrip},
        {"the logo again", panel.CentreOf(panel.Control(PARAM_ZARVO_WEB))},
        {"a switch", panel.CentreOf(panel.Control(PARAM_BASS_ACTIVE))},
        {"the close button", panel.CentreOf(panel.Control(PARAM_CLOSE))},
    };
    // The order matters, as each move starts with the cursor the last one left. The strip between
    // the two visits to the logo shows that the hand is taken away and comes back.
    const HCURSOR expected[] = {hand, arrow, hand, arrow, arrow};
    for (size_t place = 0; place < std::size(places); ++place)
    {
        panel.SendMouse(WM_MOUSEMOVE, places[place].second);
        EXPECT_EQ(GetCursor(), expected[place]) << places[place].first;
    }
}

TEST_F(PanelButtons, TabGoesRoundTheControlsAndPassesTheWindowButtonsAndTheLogo)
{
    TestPanel panel;
    std::vector<cControl_X*> visited;
    // The limit ends the loop if focus never returns to the first control. Focus caught in a
    // smaller ring, such as A, B, C, B, C, fills the list with repeats, and the size comparison
    // below then fails.
    for (int press = 0; press < 100; ++press)
    {
        SendMessageA(panel.Window(), WM_KEYDOWN, VK_TAB, 0);
        cControl_X* focused = panel.Instance()->gui->GetFocusedControl();
        ASSERT_NE(focused, nullptr);
        if (!visited.empty() && focused == visited.front())
            break;
        visited.push_back(focused);
    }
    const std::set<cControl_X*> round(visited.begin(), visited.end());
    EXPECT_EQ(round.size(), visited.size()) << "the round closes where it began";
    for (const uint32_t passed : {PARAM_MINIMIZE, PARAM_CLOSE, PARAM_ZARVO_WEB})
        EXPECT_FALSE(round.contains(&panel.Control(passed))) << panel.Param(passed).name;
    for (const uint32_t taken : {PARAM_VEXOAUDIO_ACTIVE, PARAM_LABEL_SPEAKERS, PARAM_RESET, PARAM_BASS_ACTIVE})
        EXPECT_TRUE(round.contains(&panel.Control(taken))) << panel.Param(taken).name;

    // Shift goes back the same way.
    BYTE keyboard[256] = {};
    GetKeyboardState(keyboard);
    // The high bit marks a key as held down. The table belongs to the thread and outlives this
    // test, so Shift is cleared again after the key message.
    keyboard[VK_SHIFT] = 0x80;
    SetKeyboardState(keyboard);
    SendMessageA(panel.Window(), WM_KEYDOWN, VK_TAB, 0);
    keyboard[VK_SHIFT] = 0;
    SetKeyboardState(keyboard);
    // The loop ended with focus back on the first control, so one step backwards lands on the last
    // one visited.
    EXPECT_EQ(panel.Instance()->gui->GetFocusedControl(), visited.back());
}

} // namespace
