// Buttons, toggles, popups and value fields under the mouse, the wheel and the keys, and what each of them repaints.
#include "tests/framework/gui/GuiFixture.h"

#include <functional>
#include <optional>
#include <span>
#include <tuple>

namespace
{

// Adds to the fixture a check for lost repaints, a way to start from a known value with an empty
// log, a wheel event that carries Shift, and a hook that runs code while a popup menu is open.
class DiscreteControls : public GuiFixture
{
protected:
    // A lost repaint leaves the back buffer different from what painting the whole panel afresh gives.
    bool ShowsAFreshPaint()
    {
        // The first idle call paints what the controls themselves asked for. The pixels are
        // copied, since the second paint goes into the same buffer. Without that first call a
        // pending repaint would be mistaken for a lost one.
        gui->DoIdle();
        const std::vector<uint32_t> shown = gui->GetGM()->GetBackBuffer().pixels;
        gui->SetRefresh();
        gui->DoIdle();
        return gui->GetGM()->GetBackBuffer().pixels == shown;
    }

    void StartAt(Param param, double value)
    {
        algorithm.UpdateParamRealWorld(param, value);
        gui->DoIdle();
        // Cleared last, so that the log holds what the test's own input causes and nothing from
        // this setup.
        algorithm.changes.clear();
    }

    void WheelWithShift(int x, int y, int delta, bool shift)
    {
        ZCEventData event = At(x, y, shift);
        event.SetWheelDelta(delta);
        EXPECT_EQ(gui->DoMouseWheel(nullptr, &event), kNoErr);
    }

    // Runs the action from within the menu's own loop, once the menu is on the screen.
    static void WhenTheMenuIsShown(std::function<void(HWND, HMENU)> action)
    {
        // The action must be stored before the timer starts. A timer without a window calls its
        // function from whichever message loop the thread is running, and that includes the menu's
        // modal loop.
        onMenu = std::move(action);
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &LookForTheMenu);
    }

private:
    // Runs at each tick until a menu window is visible, then once more for the action. The timer
    // is ended before the action, so that no further tick can run it again. Its id comes from the
    // parameter, because the system picks the id of a timer without a window.
    static void CALLBACK LookForTheMenu(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // This is the window class that Win32 gives its menus.
        const HWND menu = FindWindowA("#32768", nullptr);
        if (!menu || !IsWindowVisible(menu))
            return;
        KillTimer(nullptr, timer);
        onMenu(menu, reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0)));
    }

    // Static because a timer function takes no user data, so the action has to be found without an
    // object.
    static inline std::function<void(HWND, HMENU)> onMenu;
};

// Normal, hover, pressed and disabled: the toggle looks the same on as off, so that only the press shows. The radio
// button's chosen cell has the colours of its face, for the same reason; each of its two cells is 40 pixels wide.
constexpr char kButton[] = R"(<Button Rect="10 10 80 20" Parameter="ACTION" Fill="#101010 #202020 #303030 #404040"/>)";
constexpr char kToggle[] = R"(<Toggle Rect="10 10 80 20" Parameter="SWITCH" Fill="#101010 #202020 #303030 #404040"/>)";
constexpr char kRadio[] = R"(<RadioButton Rect="10 10 80 20" Parameter="SWITCH" Count="2"
    Fill="#101010 #202020 #303030 #404040" Colour="#101010 #202020 #303030 #404040"/>)";
// These four repeat the Fill colours of the markup above, in its order, and have to change
// together with it.
constexpr uint32_t kNormal = 0x101010;
constexpr uint32_t kHover = 0x202020;
constexpr uint32_t kPressed = 0x303030;
constexpr uint32_t kDisabled = 0x404040;

TEST_F(DiscreteControls, AClickActsOnlyWhenPressedAndReleasedInsideAndEachStepIsRepainted)
{
    // The last two steps act on the parameter, not on the pointer, so their coordinates are left
    // at 0.
    enum Step
    {
        kPress,
        kMove,
        kRelease,
        kDisable,
        kEnable
    };
    // Both ends of a click have to be inside. Coming in from outside with the button held gives
    // just the hover look and no change, while going out and back acts, and does so at the place
    // of the release: x = 60 is in the radio button's second cell although the press was in the
    // first.
    struct Gesture
    {
        const char* name;
        // With the look at (50, 20) after the step: of a button or a toggle, and of a radio button, which looks pressed
        // for as long as it is held.
        std::vector<std::tuple<Step, int, int, uint32_t, uint32_t>> steps;
        bool acts;
        // The radio button's cell under the release. It starts in the other one.
        int cell;
    };
    // The control covers x from 10 to 89 and y from 10 to 29.
    const Gesture gestures[] = {
        {"inside", {{kPress, 20, 20, kPressed, kPressed}, {kRelease, 20, 20, kHover, kHover}}, true, 0},
        {"after a hover",
         {{kMove, 20, 20, kHover, kHover}, {kPress, 20, 20, kPressed, kPressed}, {kRelease, 20, 20, kHover, kHover}},
         true,
         0},
        {"at the far corner", {{kPress, 89, 29, kPressed, kPressed}, {kRelease, 89, 29, kHover, kHover}}, true, 1},
        {"at the near corner", {{kPress, 10, 10, kPressed, kPressed}, {kRelease, 10, 10, kHover, kHover}}, true, 0},
        {"at the end of the first cell",
         {{kPress, 49, 20, kPressed, kPressed}, {kRelease, 49, 20, kHover, kHover}},
         true,
         0},
        {"at the start of the second cell",
         {{kPress, 50, 20, kPressed, kPressed}, {kRelease, 50, 20, kHover, kHover}},
         true,
         1},
        {"out to the right",
         {{kPress, 20, 20, kPressed, kPressed},
          {kMove, 90, 20, kNormal, kPressed},
          {kRelease, 90, 20, kNormal, kNormal}},
         false,
         1},
        {"out below",
         {{kPress, 20, 20, kPressed, kPressed},
          {kMove, 20, 30, kNormal, kPressed},
          {kRelease, 20, 30, kNormal, kNormal}},
         false,
         0},
        {"out to the left",
         {{kPress, 20, 20, kPressed, kPressed}, {kMove, 9, 20, kNormal, kPressed}, {kRelease, 9, 20, kNormal, kNormal}},
         false,
         0},
        {"out above",
         {{kPress, 20, 20, kPressed, kPressed}, {kMove, 20, 9, kNormal, kPressed}, {kRelease, 20, 9, kNormal, kNormal}},
         false,
         0},
        {"out and back",
         {{kPress, 20, 20, kPressed, kPressed},
          {kMove, 150, 150, kNormal, kPressed},
          {kMove, 60, 15, kPressed, kPressed},
          {kRelease, 60, 15, kHover, kHover}},
         true,
         1},
        {"from outside",
         {{kPress, 150, 150, kNormal, kNormal}, {kMove, 20, 20, kHover, kHover}, {kRelease, 20, 20, kHover, kHover}},
         false,
         0},
        {"disabled before the release",
         {{kPress, 20, 20, kPressed, kPressed},
          {kDisable, 0, 0, kDisabled, kDisabled},
          {kRelease, 20, 20, kDisabled, kDisabled},
          {kEnable, 0, 0, kNormal, kNormal}},
         false,
         0},
    };
    const std::pair<const char*, Param> controls[] = {{kButton, kAction}, {kToggle, kSwitch}, {kRadio, kSwitch}};
    for (const auto& [control, param] : controls)
    {
        // This compares addresses, not text. It works because the table points at the same array.
        const bool isRadio = control == kRadio;
        Open(control);
        for (const Gesture& gesture : gestures)
        {
            // Starting in the other cell makes every valid release a change: for a release in cell
            // 1 the value starts at 0 and 1 - before gives 1. Buttons and toggles go on from where
            // the previous gesture left them, so a toggle alternates between 0 and 1.
            if (isRadio)
                StartAt(param, 1 - gesture.cell);
            const double before = algorithm.Value(param);
            // Needed for the button and the toggle, which do not pass through StartAt.
            algorithm.changes.clear();
            for (const auto& [step, x, y, look, radioLook] : gesture.steps)
            {
                if (step == kPress)
                    Press(x, y);
                else if (step == kMove)
                    MoveTo(x, y);
                else if (step == kRelease)
                    Release(x, y);
                else
                {
                    // One branch serves both steps: the comparison is true for disabling and false
                    // for enabling. No event follows by itself, so the idle call is what brings
                    // the new state to the screen.
                    Disable(param, step == kDisable);
                    gui->DoIdle();
                }
                // The spot is the first pixel of the radio button's second cell. Since a chosen
                // cell has the colours of the face, the expected look does not depend on which
                // cell is chosen.
                EXPECT_EQ(Pixel(50, 20), isRadio ? radioLook : look)
                    << control << ", " << gesture.name << ", step " << step;
                EXPECT_TRUE(ShowsAFreshPaint()) << control << ", " << gesture.name << ", step " << step;
            }
            // A button's parameter falls back to 0 at once; a toggle's stays where it went, and so does a radio
            // button's, in the cell where it was released.
            EXPECT_EQ(algorithm.changes, (gesture.acts ? Changes{{param, 1 - before}} : Changes{}))
                << control << ", " << gesture.name;
            EXPECT_EQ(algorithm.Value(param), param == kSwitch && gesture.acts ? 1 - before : 0 + before)
                << control << ", " << gesture.name;
            // Takes the pointer off the control, so that the next gesture starts from the normal
            // look and not from a hover.
            MoveTo(150, 150);
        }
        gui->Dispose();
    }
}

TEST_F(DiscreteControls, ARadioButtonTakesTheCellThatIsDrawnUnderThePointer)
{
    // Three cells in 80 pixels do not divide evenly: they are 26, 27 and 27 pixels wide.
    Open(R"(<RadioButton Rect="10 10 80 20" Parameter="MODE" Count="3" Fill="#101010" Colour="#FFFFFF"/>)");
    // The edges fall at 10 + 26 = 36 and 36 + 27 = 63, and the list has the pixel on either side
    // of each, besides the outermost two. The last two clicks jump straight between the first and
    // the third cell.
    const std::pair<int, double> clicks[] = {{10, 0}, {35, 0}, {36, 1}, {62, 1}, {63, 2}, {89, 2}, {35, 0}, {63, 2}};
    for (const auto& [x, cell] : clicks)
    {
        Click(x, 20);
        EXPECT_EQ(algorithm.Value(kMode), cell) << x;
        // Read at the very x that was clicked, so that a cell drawn by another rounding than the
        // one used for the hit would show up here.
        EXPECT_EQ(Pixel(x, 20), 0xFFFFFFu) << x;
    }
}

TEST_F(DiscreteControls, OnlyEnterAndSpaceWorkAButtonOrAToggle)
{
    struct KeyCase
    {
        const char* name;
        // Space has no key code of its own here and is recognised by its character; Enter comes
        // with both.
        ZEKeyCode key;
        char character;
        bool acts;
    };
    const KeyCase keys[] = {
        {"Enter", ZEKeyCode::Enter, '\r', true},  {"Space", ZEKeyCode::None, ' ', true},
        {"Up", ZEKeyCode::Up, 0, false},          {"Down", ZEKeyCode::Down, 0, false},
        {"Left", ZEKeyCode::Left, 0, false},      {"Right", ZEKeyCode::Right, 0, false},
        {"PageUp", ZEKeyCode::PageUp, 0, false},  {"Home", ZEKeyCode::Home, 0, false},
        {"End", ZEKeyCode::End, 0, false},        {"Escape", ZEKeyCode::Escape, 0, false},
        {"a digit", ZEKeyCode::None, '5', false},
    };
    const std::pair<const char*, Param> controls[] = {{kButton, kAction}, {kToggle, kSwitch}};
    for (const auto& [control, param] : controls)
    {
        Open(control);
        // Gives the control the focus, without which it would get none of the keys below.
        Key(ZEKeyCode::Tab);
        for (const KeyCase& key : keys)
        {
            algorithm.changes.clear();
            const double before = algorithm.Value(param);
            // The result tells whether the control took the key. One that it has no use for must
            // come back as false and leave the value, the log and the picture alone.
            EXPECT_EQ(Key(key.key, false, key.character), key.acts) << control << ", " << key.name;
            EXPECT_EQ(algorithm.changes, (key.acts ? Changes{{param, 1 - before}} : Changes{}))
                << control << ", " << key.name;
            EXPECT_EQ(algorithm.Value(param), param == kSwitch && key.acts ? 1 - before : 0 + before)
                << control << ", " << key.name;
            EXPECT_TRUE(ShowsAFreshPaint()) << control << ", " << key.name;
        }
        gui->Dispose();
    }
}

TEST_F(DiscreteControls, TheWheelAndTheArrowsStepAValueUpAndAListDownWithinTheirBounds)
{
    enum Input
    {
        kKey,
        kWheel
    };
    // PageUp and PageDown go ten steps, so with a step of 5 a value of 40 becomes 90, and 95 stops
    // at 100. A delta of -240 is two notches and takes 50 to 40. In the list, Down and a wheel
    // turned towards the user go on to the next item; in the row of cells they go back.
    struct StepCase
    {
        double start;
        Input input;
        ZEKeyCode key; // or the wheel's delta, in 120ths of a notch
        int delta;
        bool shift;
        // Empty where the value is already at its bound and nothing may be reported. This differs
        // from a cut step: from 98, Up reports 100, but from 100 it reports nothing.
        std::optional<double> expected;
    };
    // A value of 0 to 100 steps by 5, and by 1 with Shift.
    const StepCase valueCases[] = {
        {50, kKey, ZEKeyCode::Up, 0, false, 55},
        {50, kKey, ZEKeyCode::Down, 0, false, 45},
        {50, kKey, ZEKeyCode::Right, 0, false, 55},
        {50, kKey, ZEKeyCode::Left, 0, false, 45},
        {50, kKey, ZEKeyCode::Up, 0, true, 51},
        {50, kKey, ZEKeyCode::Down, 0, true, 49},
        {40, kKey, ZEKeyCode::PageUp, 0, false, 90},
        {60, kKey, ZEKeyCode::PageDown, 0, false, 10},
        {50, kKey, ZEKeyCode::Home, 0, false, 0},
        {50, kKey, ZEKeyCode::End, 0, false, 100},
        {98, kKey, ZEKeyCode::Up, 0, false, 100},
        {100, kKey, ZEKeyCode::Up, 0, false, std::nullopt},
        {3, kKey, ZEKeyCode::Down, 0, false, 0},
        {0, kKey, ZEKeyCode::Down, 0, false, std::nullopt},
        {95, kKey, ZEKeyCode::PageUp, 0, false, 100},
        {0, kKey, ZEKeyCode::Home, 0, false, std::nullopt},
        {100, kKey, ZEKeyCode::End, 0, false, std::nullopt},
        {50, kWheel, ZEKeyCode::None, 120, false, 55},
        {50, kWheel, ZEKeyCode::None, -240, false, 40},
        {50, kWheel, ZEKeyCode::None, 120, true, 51},
        {50, kWheel, ZEKeyCode::None, -120, true, 49},
        {99, kWheel, ZEKeyCode::None, 120, false, 100},
        {0, kWheel, ZEKeyCode::None, -120, false, std::nullopt},
    };
    // A list of three items: down the list is up the scale.
    const StepCase listCases[] = {
        {1, kKey, ZEKeyCode::Up, 0, false, 0},
        {1, kKey, ZEKeyCode::Down, 0, false, 2},
        {1, kKey, ZEKeyCode::Left, 0, false, 0},
        {1, kKey, ZEKeyCode::Right, 0, false, 2},
        {2, kKey, ZEKeyCode::Home, 0, false, 0},
        {0, kKey, ZEKeyCode::End, 0, false, 2},
        {0, kKey, ZEKeyCode::Up, 0, false, std::nullopt},
        {2, kKey, ZEKeyCode::Down, 0, false, std::nullopt},
        {1, kWheel, ZEKeyCode::None, 120, false, 0},
        {1, kWheel, ZEKeyCode::None, -120, false, 2},
        {0, kWheel, ZEKeyCode::None, 240, false, std::nullopt},
    };
    // Three cells in a row: up the scale is to the right, and up.
    const StepCase cellCases[] = {
        {1, kKey, ZEKeyCode::Up, 0, false, 2},
        {1, kKey, ZEKeyCode::Down, 0, false, 0},
        {1, kKey, ZEKeyCode::Right, 0, false, 2},
        {1, kKey, ZEKeyCode::Left, 0, false, 0},
        {1, kKey, ZEKeyCode::Up, 0, true, 2},
        {0, kKey, ZEKeyCode::PageUp, 0, false, 2},
        {2, kKey, ZEKeyCode::PageDown, 0, false, 0},
        {2, kKey, ZEKeyCode::Home, 0, false, 0},
        {0, kKey, ZEKeyCode::End, 0, false, 2},
        {2, kKey, ZEKeyCode::Up, 0, false, std::nullopt},
        {0, kKey, ZEKeyCode::Left, 0, false, std::nullopt},
        {1, kWheel, ZEKeyCode::None, 120, false, 2},
        {1, kWheel, ZEKeyCode::None, -120, false, 0},
        {2, kWheel, ZEKeyCode::None, -240, false, 0},
        {2, kWheel, ZEKeyCode::None, 120, false, std::nullopt},
    };
    // Opens one control and runs all its cases on it. Each case sets its own start and begins with
    // an empty log, and the wheel deltas are whole notches, so no case depends on the one before
    // it.
    const auto run = [this](const char* control, Param param, std::span<const StepCase> cases) {
        Open(control);
        Key(ZEKeyCode::Tab);
        for (const StepCase& step : cases)
        {
            StartAt(param, step.start);
            const std::string name = std::string(control) + ", from " + std::to_string(step.start) + " by " +
                                     (step.input == kKey ? "key " + std::to_string(static_cast<int>(step.key))
                                                         : "wheel " + std::to_string(step.delta)) +
                                     (step.shift ? " with Shift" : "");
            // The key counts as taken even where the value cannot go further.
            if (step.input == kKey)
                EXPECT_EQ(Key(step.key, step.shift), true) << name;
            else
                WheelWithShift(50, 20, step.delta, step.shift);
            // One input makes one report at most, even when the wheel turns two notches at once.
            EXPECT_EQ(algorithm.changes.size(), step.expected ? 1u : 0u) << name;
            EXPECT_EQ(algorithm.Value(param), step.expected.value_or(step.start)) << name;
            EXPECT_TRUE(ShowsAFreshPaint()) << name;
        }
        gui->Dispose();
    };
    run(R"(<Value Rect="10 10 80 20" Parameter="LEVEL" Step="5"/>)", kLevel, valueCases);
    run(R"(<Popup Rect="10 10 80 20" Parameter="MODE"><Item Text="a"/><Item Text="b"/><Item Text="c"/></Popup>)", kMode,
        listCases);
    run(R"(<RadioButton Rect="10 10 80 20" Parameter="MODE" Count="3"/>)", kMode, cellCases);
}

TEST_F(DiscreteControls, AnIncDecRepeatsWhileItIsHeldOnAndEnabledAndStopsWithAnAbandonedPress)
{
    // The callback is a plain function pointer, so its lambda can capture nothing and needs a
    // variable that outlives any one call. The comma expression in it stores the message and
    // returns 0.
    static std::vector<long> messages;
    algorithm.SetExecCallBack([](long message, long, void*, void*, void*) { return messages.push_back(message), 0L; },
                              0);
    // With no delays, each idle call while it is held steps it once more.
    constexpr char kIncDec[] = R"(<IncDec Rect="10 10 20 20" Parameter="LEVEL" Delay="0" Repeat="0"/>)";
    // Tells whether a single idle call changed the value, which is how a running repeat shows
    // itself.
    const auto idleSteps = [this] {
        const size_t before = algorithm.changes.size();
        gui->DoIdle();
        return algorithm.changes.size() != before;
    };

    Open(kIncDec);
    StartAt(kLevel, 50);
    // The log of 51 to 56 comes about like this: the press gives 51 and the idle call after it 52,
    // idleSteps 53, and the look before the move away 54. The move back gives 55 in the idle call
    // after it, and the second idleSteps 56.
    Press(15, 15);
    EXPECT_TRUE(idleSteps()) << "held";
    MoveTo(40, 15);
    EXPECT_FALSE(idleSteps()) << "held off the control";
    MoveTo(20, 20);
    EXPECT_TRUE(idleSteps()) << "back on it";
    Disable(kLevel);
    EXPECT_FALSE(idleSteps()) << "disabled";
    Release(20, 20);
    // Enabling the parameter again must not revive the repeat, because the button was released in
    // the meantime.
    Disable(kLevel, false);
    EXPECT_FALSE(idleSteps()) << "released";
    // The press steps it, and so does each idle call while it repeats: the GUI's own after each event, and the look at
    // the parameters before each event.
    EXPECT_EQ(algorithm.changes,
              (Changes{{kLevel, 51}, {kLevel, 52}, {kLevel, 53}, {kLevel, 54}, {kLevel, 55}, {kLevel, 56}}));
    gui->Dispose();

    // Ways in which a press ends without a release on the control. After the last of them the idle
    // calls and the second Dispose below reach a GUI that is already disposed of, and have to cope
    // with that.
    const std::pair<const char*, std::function<void()>> abandonments[] = {
        {"the window's deactivation", [this] { gui->DeactivateWindow(); }},
        {"a press elsewhere", [this] { Press(150, 150); }},
        {"the end of the GUI", [this] { gui->Dispose(); }},
    };
    for (const auto& [name, abandon] : abandonments)
    {
        Open(kIncDec);
        StartAt(kLevel, 50);
        Press(15, 15);
        // Without proof that the repeat was running, the checks after the abandonment would show
        // nothing.
        ASSERT_TRUE(idleSteps()) << name;
        // Drops the messages of the press and its steps, so that the last one left comes from the
        // abandonment.
        messages.clear();
        abandon();
        EXPECT_FALSE(idleSteps()) << name;
        EXPECT_FALSE(idleSteps()) << name;
        // The host is not left with a gesture that never ends.
        EXPECT_EQ(messages.empty() ? 0 : messages.back(), kExecReleaseParam) << name;
        gui->Dispose();
    }
}

TEST_F(DiscreteControls, AValueThatIsNotEditableTakesNeitherTheWheelNorKeys)
{
    Open(R"(<Value Rect="10 10 80 20" Parameter="LEVEL" Editable="false"/>)");
    StartAt(kLevel, 50);
    // The pointer is over the field, so the wheel does reach it. Tab then finds nothing that takes
    // the focus, and the typed 7 with Enter would show as 7 dB if the click had opened an entry.
    Wheel(50, 20, 120);
    Click(50, 20);
    EXPECT_FALSE(Key(ZEKeyCode::Tab));
    EXPECT_FALSE(Key(ZEKeyCode::Up));
    Type("7");
    Key(ZEKeyCode::Enter);
    EXPECT_TRUE(algorithm.changes.empty());
    EXPECT_EQ(Caption(0), "50 dB");
}

// Zero counts as unsigned and shows as 0.0, while a negative value has its own minus and gets
// nothing added.
TEST_F(DiscreteControls, ASignedValueShowsAPlusOnlyAboveZero)
{
    Open(R"(<Value Rect="10 10 80 20" Parameter="GAIN" Signed="true"/>)");
    const std::pair<double, const char*> cases[] = {{2.5, "+2.5"},  {0.1, "+0.1"}, {0, "0.0"},
                                                    {-0.1, "-0.1"}, {-5, "-5.0"},  {5, "+5.0"}};
    for (const auto& [value, shown] : cases)
    {
        StartAt(kGain, value);
        EXPECT_EQ(Caption(0), shown) << value;
        EXPECT_TRUE(ShowsAFreshPaint()) << value;
    }
}

TEST_F(DiscreteControls, EachKeyOfAnEntryIsRepaintedAndItsEndShowsTheValue)
{
    Open(
        R"(<Value Rect="10 10 80 20" Parameter="LEVEL" Padding="4 4"/><Toggle Rect="10 40 80 20" Parameter="SWITCH"/>)");
    StartAt(kLevel, 42);
    struct Stroke
    {
        const char* name;
        std::function<void()> send;
        const char* shown;
        // Whether the picture has to differ from the one before the stroke. It is false for the
        // wheel alone, which must do nothing while an entry is open.
        bool repaints = true;
    };
    // The strokes form one sequence, each going on from the state that the last one left. A click
    // or Enter opens the entry with 42 selected, so the first digit replaces it. Left puts the
    // caret between 7 and 5, Shift Left selects the 7, Shift End the 5, and Right drops the
    // selection at the end, where Backspace removes the 5. Enter, Tab and a click elsewhere accept
    // an entry; Escape and the deactivation drop it.
    const Stroke strokes[] = {
        {"a click", [this] { Click(50, 20); }, "42"},
        {"a digit over the selection", [this] { Type("7"); }, "7"},
        {"another", [this] { Type("5"); }, "75"},
        {"the wheel", [this] { Wheel(50, 20, 120); }, "75", false},
        {"Left", [this] { Key(ZEKeyCode::Left); }, "75"},
        {"Shift Left", [this] { Key(ZEKeyCode::Left, true); }, "75"},
        {"Shift End", [this] { Key(ZEKeyCode::End, true); }, "75"},
        {"Right", [this] { Key(ZEKeyCode::Right); }, "75"},
        {"Backspace", [this] { Key(ZEKeyCode::Backspace); }, "7"},
        {"Home", [this] { Key(ZEKeyCode::Home); }, "7"},
        {"Delete", [this] { Key(ZEKeyCode::Delete); }, ""},
        {"a digit", [this] { Type("3"); }, "3"},
        {"Escape", [this] { Key(ZEKeyCode::Escape); }, "42 dB"},
        {"Enter", [this] { Key(ZEKeyCode::Enter); }, "42"},
        {"a digit", [this] { Type("6"); }, "6"},
        {"Enter", [this] { Key(ZEKeyCode::Enter); }, "6 dB"},
        {"a digit", [this] { Type("8"); }, "8"},
        {"Tab", [this] { Key(ZEKeyCode::Tab); }, "8 dB"},
        {"Shift Tab and a digit",
         [this] {
             Key(ZEKeyCode::Tab, true);
             Type("9");
         },
         "9"},
        {"a click elsewhere", [this] { Click(50, 50); }, "9 dB"},
        {"a click back and a digit",
         [this] {
             Click(50, 20);
             Type("1");
         },
         "1"},
        {"the window's deactivation", [this] { gui->DeactivateWindow(); }, "9 dB"},
    };
    for (const Stroke& stroke : strokes)
    {
        // A copy, because the stroke and the check after it paint into the same buffer.
        std::vector<uint32_t> before = gui->GetGM()->GetBackBuffer().pixels;
        stroke.send();
        // A deactivation is followed by an idle call before anything is shown.
        EXPECT_TRUE(ShowsAFreshPaint()) << stroke.name;
        EXPECT_EQ(Caption(0), stroke.shown) << stroke.name;
        EXPECT_EQ(gui->GetGM()->GetBackBuffer().pixels != before, stroke.repaints) << stroke.name;
    }
    // The 3 ended by Escape and the 1 ended by the deactivation are absent. The switch is there
    // because the click elsewhere lands on the toggle, which accepts the 9 first and then acts on
    // the click.
    EXPECT_EQ(algorithm.changes, (Changes{{kLevel, 6}, {kLevel, 8}, {kLevel, 9}, {kSwitch, 1}}));
}

TEST_F(DiscreteControls, AKeyThatAClickedControlTakesShowsItsFocusRing)
{
    Open(R"(<Value Rect="10 10 80 20" Parameter="LEVEL"/><Toggle Rect="10 40 80 20" Parameter="SWITCH"/>)");
    // Both spots lie three pixels above a control, at y = 7 over the field and y = 37 over the
    // toggle, where the ring is drawn and the control itself is not.
    const auto rings = [this] { return std::pair{Pixel(50, 7), Pixel(50, 37)}; };
    Click(50, 50);
    EXPECT_EQ(rings(), std::pair(0u, 0u));
    // The click gave the toggle the focus without a ring. A key it does not use must not bring the
    // ring out; the space that follows does, because the toggle acts on it.
    Key(ZEKeyCode::Up);
    EXPECT_EQ(rings(), std::pair(0u, 0u)) << "a key that the toggle leaves";
    Type(" ");
    EXPECT_EQ(rings(), std::pair(0u, 0x0000FFu));
    // The focus moves to the field by mouse, so the toggle's ring goes and the field gets none
    // until it takes a digit.
    Click(50, 20);
    EXPECT_EQ(rings(), std::pair(0u, 0u));
    Type("5");
    EXPECT_EQ(rings(), std::pair(0x0000FFu, 0u));
}

TEST_F(DiscreteControls, APopupMenuOpensByKeyOrClickAndTakesAChoiceByKeyOrMouse)
{
    Open(R"(<Popup Rect="10 10 80 20" Parameter="MODE" Fill="#101010 #202020 #303030 #404040">
        <Item Text="a"/><Item Text="b"/><Item Text="c"/></Popup>)");
    Key(ZEKeyCode::Tab);

    // Down twice is the second item.
    for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
        PostMessageA(handle.Get(), WM_KEYDOWN, key, 0);
    // This call does not return before the menu has closed, so the keys that work the menu have to
    // be waiting in the queue already.
    EXPECT_TRUE(Key(ZEKeyCode::Enter));
    EXPECT_EQ(algorithm.changes, (Changes{{kMode, 1}}));
    EXPECT_EQ(Caption(0), "b");
    EXPECT_TRUE(ShowsAFreshPaint());

    // Escape closes the menu that the space opens, and the log must still hold the single earlier
    // change.
    PostMessageA(handle.Get(), WM_KEYDOWN, VK_ESCAPE, 0);
    Type(" ");
    EXPECT_EQ(algorithm.changes.size(), 1u);

    std::vector<std::string> offered;
    // The action captures by reference, which holds because it runs inside the Press below, while
    // this function's variables still exist.
    WhenTheMenuIsShown([&](HWND, HMENU menu) {
        for (int index = 0; index < GetMenuItemCount(menu); ++index)
        {
            char text[16] = {};
            GetMenuStringA(menu, index, text, sizeof text, MF_BYPOSITION);
            // Brackets mark the checked item, so one list checks the texts, their order and the
            // tick. The mode is 1 at this point, hence [b].
            offered.push_back((GetMenuState(menu, index, MF_BYPOSITION) & MF_CHECKED) ? std::string("[") + text + "]"
                                                                                      : text);
        }
        RECT item{};
        // With no window given, the rectangle of a popup menu's item is in screen coordinates,
        // which is what SetCursorPos expects. Index 2 is the item c.
        GetMenuItemRect(nullptr, menu, 2, &item);
        SetCursorPos((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        // Real mouse input, which goes to whatever is under the cursor. The cursor must therefore
        // be on the item first.
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    });
    Press(50, 20);
    EXPECT_EQ(offered, (std::vector<std::string>{"a", "[b]", "c"}));
    EXPECT_EQ(algorithm.changes, (Changes{{kMode, 1}, {kMode, 2}}));
    EXPECT_EQ(Caption(0), "c");
    // The press that opened the menu must not go on as a held button once the menu has closed.
    EXPECT_EQ(GetCapture(), nullptr);
    // The pointer may have gone anywhere while the menu was open; it is found again when it moves.
    EXPECT_EQ(Pixel(85, 12), kNormal);
    EXPECT_TRUE(ShowsAFreshPaint());
    // This release has no press left to end, so it must change nothing. The move after it is what
    // brings the hover back.
    Release(50, 20);
    MoveTo(50, 20);
    EXPECT_EQ(Pixel(85, 12), kHover);
    EXPECT_TRUE(ShowsAFreshPaint());
    // The test moved the real pointer, so it ends by taking it away from where the menu was.
    SetCursorPos(0, 0);
}

} // namespace
