// The panel as a guest in its host's windows, and its meters.
#include "tests/plugin/PanelFixture.h"

#include "Platform/Vista/Shared/ipc/MeterIPC.h"
#include "Platform/Win32/Handles.h"
#include "framework/controls/Slider.h"
#include "framework/graphics/GraphicManager.h"
#include "framework/gui/StandardGUI.h"
#include "tests/plugin/system/LaunchWitness.h"
#include "tests/support/HeldMouseButton.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShownPixel.h"
#include "tests/support/Tooltips.h"

#include <commctrl.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using PanelWindow = PanelFixture;

// A window starts with its class's procedure, so a difference means that somebody has put another
// one in its place.
bool IsSubclassed(HWND window)
{
    return GetWindowLongPtrA(window, GWLP_WNDPROC) != static_cast<LONG_PTR>(GetClassLongPtrA(window, GCLP_WNDPROC));
}

POINT OnScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

// Moves the system's pointer there, with the buttons of the flags. Absolute positions run from 0 to 65536 across the
// screen.
void SendPointer(DWORD flags, POINT screen)
{
    // Rounds up, because the way back to pixels rounds down. On a screen 1920 wide, pixel 100
    // becomes 3414, which is pixel 100 again; 3413 would land on 99.
    const auto scaled = [](LONG pixel, int metric) {
        const LONG size = GetSystemMetrics(metric);
        return static_cast<DWORD>(((pixel << 16) + size - 1) / size);
    };
    // With no flags this is a plain move. The input is only queued here, so a caller has to serve
    // messages before it can see any effect.
    mouse_event(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, scaled(screen.x, SM_CXSCREEN),
                scaled(screen.y, SM_CYSCREEN), 0, 0);
}

// Where EndDrag releases the button.
POINT dragEnd;

// Runs as the callback of a thread timer. It moves the pointer before it lets go, so that the last
// position still counts as part of the drag.
void CALLBACK EndDrag(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The timer would repeat, so it ends itself first. It belongs to no window, hence the null.
    KillTimer(nullptr, timer);
    SendPointer(0, dragEnd);
    SendPointer(MOUSEEVENTF_LEFTUP, dragEnd);
}

// A subclass that a host adds to its window, which keeps the characters that reach it.
class CharacterWitness
{
public:
    explicit CharacterWitness(HWND window) : m_window{window}
    {
        // The window keeps this object's address until the destructor removes the subclass, which
        // is why the object must not be copied or moved.
        SetWindowSubclass(window, &Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    }

    CharacterWitness(const CharacterWitness&) = delete;
    ~CharacterWitness() { RemoveWindowSubclass(m_window, &Procedure, 0); }

    const std::wstring& Characters() const { return m_characters; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR witness)
    {
        if (message == WM_CHAR)
            reinterpret_cast<CharacterWitness*>(witness)->m_characters += static_cast<wchar_t>(wParam);
        // Every message goes on down the chain, the recorded characters too, so the witness
        // changes nothing for the procedures below it.
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND m_window;
    std::wstring m_characters;
};

// The difference of unsigned ticks stays right when the counter wraps: from 0xFFFFFF00 to 0x100 is
// 512. A failed assertion leaves this function only, not the test that called it.
void Wait(TestPanel& panel, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    ASSERT_TRUE(panel.WaitUntil([&] { return GetTickCount() - start > milliseconds; }));
}

TEST_F(PanelWindow, TheWindowButtonsAskTheHost)
{
    TestPanel panel;
    const HWND frame = panel.Host().GetFrameWindow();
    panel.Click(PARAM_MINIMIZE);
    EXPECT_TRUE(panel.WaitUntil([&] { return IsIconic(frame); }));
    // The frame has to be up again, or the last check would see the first minimising.
    ShowWindow(frame, SW_RESTORE);
    panel.Host().Idle();

    // Of two requests between idle calls, the last one counts.
    panel.Click(PARAM_MINIMIZE);
    panel.Click(PARAM_CLOSE);
    EXPECT_TRUE(panel.WaitUntil([&] { return panel.Host().IsCloseRequested(); }));
    // The close request replaced the minimise request. Had both been kept, the frame would be an
    // icon by now.
    EXPECT_FALSE(IsIconic(frame));
}

TEST_F(PanelWindow, OnlyTheFreePartOfTheStripDragsTheHostsWindow)
{
    TestPanel panel;
    const HWND frame = panel.Host().GetFrameWindow();
    // The strip is 24 rows high: row 23 is its last, row 24 the first below it.
    const POINT onStrip{2, 23};
    const POINT belowStrip{2, 24};
    EXPECT_EQ(HitTestAt(panel.Window(), onStrip), HTCLIENT);

    // Until here no button was down and the strip was ordinary client area. The button now stays
    // held to the end of the test.
    const HeldMouseButton button;
    // The panel's window declares itself transparent, so the system asks the frame behind it,
    // whose caption answer lets the system move the window. Below the strip the roles are
    // reversed.
    EXPECT_EQ(HitTestAt(panel.Window(), onStrip), HTTRANSPARENT);
    EXPECT_EQ(HitTestAt(frame, onStrip), HTCAPTION);
    EXPECT_EQ(HitTestAt(panel.Window(), belowStrip), HTCLIENT);
    EXPECT_EQ(HitTestAt(frame, belowStrip), HTTRANSPARENT);
    // The close button lies on the strip but keeps its own clicks.
    EXPECT_EQ(HitTestAt(panel.Window(), panel.CentreOf(panel.Control(PARAM_CLOSE))), HTCLIENT);
}

// A host may put the panel anywhere in its window, and move it there later.
TEST_F(PanelWindow, TheStripTheControlsAndTheSpeechTooltipLieWhereThePanelIsDrawn)
{
    // Written before the panel is made; this option brings the speech logo's tooltip.
    PutRawValue(kGeneralKey, "VexoAudioOptions", RawValue::Dword(0x10));
    const ZCPoint<short> first{40, 30};
    TestPanel panel{{.guiCode = "TMCA", .origin = first}};
    const HWND frame = panel.Host().GetFrameWindow();
    const auto inWindow = [](const ZCPoint<short>& origin, POINT inPanel) {
        return POINT{origin.x + inPanel.x, origin.y + inPanel.y};
    };

    // The centres are the panel's own coordinates.
    const POINT close = panel.CentreOf(panel.Control(PARAM_CLOSE));
    const POINT speech = panel.CentreOf(panel.Control(PARAM_LOGO_VEXO_SPEECH, "Toggle"));
    const std::wstring speechText = L"VexoSpeech signal enhancement enables hands-free communication\n"
                                    L"between you and your device any time you need it.";

    // What the panel's window and the frame answer while the button is held.
    const std::tuple<const char*, POINT, LRESULT, LRESULT> cases[] = {
        {"above the strip", {2, -20}, HTTRANSPARENT, HTCAPTION}, {"on the strip", {2, 23}, HTTRANSPARENT, HTCAPTION},
        {"below the strip", {2, 24}, HTCLIENT, HTTRANSPARENT},   {"on the close button", close, HTCLIENT, HTCLIENT},
        {"on the speech logo", speech, HTCLIENT, HTCLIENT},
    };
    const HeldMouseButton button;
    for (const ZCPoint<short>& origin : {first, ZCPoint<short>{10, 50}})
    {
        // The first round moves the panel to where it already is, which must change nothing.
        CALL_ENTRY(panel, ZP_MoveHatch, &origin);
        EXPECT_EQ(RegionTooltipText(panel.Window(), inWindow(origin, speech)), speechText);
        // The same point without the origin added lies off the logo, so a region left in panel
        // coordinates would show up here.
        EXPECT_EQ(RegionTooltipText(panel.Window(), speech), L"");
        for (const auto& [where, point, inPanel, inFrame] : cases)
        {
            // The point above the strip has a negative row: with the origin at 40,30 it is 42,10
            // in the window, and it still drags.
            const POINT at = inWindow(origin, point);
            EXPECT_EQ(HitTestAt(panel.Window(), at), inPanel) << where << " at " << at.x << "," << at.y;
            EXPECT_EQ(HitTestAt(frame, at), inFrame) << where << " at " << at.x << "," << at.y;
        }
    }

    // A second GUI has a tooltip of its own, which follows it as well.
    ASSERT_EQ(CALL_ENTRY(panel, ZP_CreateGUI), 0);
    ASSERT_EQ(CALL_ENTRY(panel, ZP_InitGUI), 0);
    CALL_ENTRY(panel, ZP_SetWindow);
    CALL_ENTRY(panel, ZP_ActivateWindow);
    // The loop left the panel at 10,50, so the new GUI's tooltip has to follow a move to pass.
    CALL_ENTRY(panel, ZP_MoveHatch, &first);
    EXPECT_EQ(RegionTooltipText(panel.Window(), inWindow(first, speech)), speechText);
}

// Covers an area of the window, by default all of it, in a colour that the panel does not have, as another window
// passing over it would leave it. Nothing tells the window.
void PaintOver(HWND window, std::optional<RECT> area = {})
{
    RECT client{};
    GetClientRect(window, &client);
    const RECT covered = area.value_or(client);
    const WindowDC context{window};
    const UniqueGdiObject<HBRUSH> brush{CreateSolidBrush(RGB(0xFF, 0x00, 0xFF))};
    FillRect(context.Get(), &covered, brush.Get());
}

// Wherever the host puts the panel, it paints, its window beside it too, keeps the pointer's hover, drags the host's
// window by its strip and serves its window buttons.
TEST_F(PanelWindow, APanelAnywhereInItsWindowPaintsAndServesItsButtons)
{
    constexpr COLORREF kStrip = RGB(0x0D, 0x0F, 0x12);
    constexpr COLORREF kGround = RGB(0x14, 0x17, 0x1B);
    constexpr COLORREF kHoveredClose = RGB(0xE5, 0x53, 0x4B);
    struct Case
    {
        const char* where;
        ZCPoint<short> origin;
        // Empty where the panel stays at its first origin.
        std::optional<ZCPoint<short>> movedTo;
        // Right and bottom are exclusive. At 40,30 the window is 840 by 594 and leaves a band of
        // 30 rows above and one of 40 columns to the left. Moved to -480, the panel still covers
        // columns 0 to 319, so the band starts at 320.
        std::vector<RECT> beside; // The window's bands that the panel leaves, in its coordinates.
    };
    // The full panel is 800 by 564, and its window grows to hold it at its first origin.
    const Case cases[] = {
        {"at the window's corner", {0, 0}, {}, {}},
        {"further in", {40, 30}, {}, {{0, 0, 840, 30}, {0, 30, 40, 594}}},
        {"further in than its own size", {820, 40}, {}, {{0, 0, 1620, 40}, {0, 40, 820, 604}}},
        {"moved more than half out to the left", {0, 0}, ZCPoint<short>{-480, 0}, {{320, 0, 800, 564}}},
        {"moved back to the window's corner", {40, 30}, ZCPoint<short>{0, 0}, {{800, 0, 840, 594}, {0, 564, 840, 594}}},
        {"moved wholly out to the right", {0, 0}, ZCPoint<short>{900, 0}, {{0, 0, 800, 564}}},
        {"moved wholly out to the left", {0, 0}, ZCPoint<short>{-900, 0}, {{0, 0, 800, 564}}},
        {"moved wholly out below", {0, 0}, ZCPoint<short>{0, 600}, {{0, 0, 800, 564}}},
        {"moved wholly out far away", {0, 0}, ZCPoint<short>{-32000, 32000}, {{0, 0, 800, 564}}},
        {"moved out to the left but for a column", {0, 0}, ZCPoint<short>{-799, 0}, {{1, 0, 800, 564}}},
    };
    for (const auto& [where, origin, movedTo, beside] : cases)
    {
        TestPanel panel{{.guiCode = "TMAA", .origin = origin}};
        const ZCPoint<short> at = movedTo.value_or(origin);
        const auto inWindow = [&](POINT inPanel) { return POINT{at.x + inPanel.x, at.y + inPanel.y}; };
        RECT client{};
        GetClientRect(panel.Window(), &client);
        const auto onShow = [&](POINT inPanel) { return PtInRect(&client, inWindow(inPanel)) != FALSE; };
        // What is not in the window cannot be seen there.
        const auto shown = [&](POINT inPanel) {
            const POINT point = inWindow(inPanel);
            return onShow(inPanel) ? ShownPixel(panel.Window(), point.x, point.y) : std::optional<COLORREF>{};
        };
        // Outside the window both this and shown are empty and compare equal, so such a point
        // cannot fail. With the panel at -900, the far corner would be at column -101.
        const auto expectedAt = [&](POINT inPanel, COLORREF colour) {
            return onShow(inPanel) ? std::optional{colour} : std::optional<COLORREF>{};
        };

        cControl_X& close = panel.Control(PARAM_CLOSE);
        const POINT closeCorner{close.GetBounds().left + 2, close.GetBounds().top + 2}; // Clear of its image.
        const POINT farCorner{799, 563};
        const auto groundBeside = [&](const RECT& band) { return CountShownPixels(panel.Window(), band, kGround); };
        // Every pixel has to match: the band from 320 to 800 needs all 480 * 564 = 270720 of them.
        const auto allGround = [&](const RECT& band) {
            return groundBeside(band) == (band.right - band.left) * (band.bottom - band.top);
        };
        const auto expectAllGround = [&](const char* when) {
            for (const RECT& band : beside)
                EXPECT_TRUE(allGround(band)) << where << ", " << when << ": " << groundBeside(band) << " pixels at "
                                             << band.left << "," << band.top;
        };

        // With the window painted and nothing invalidated, the move alone paints over what the panel leaves.
        if (movedTo)
        {
            // A paint still pending would cover the colour later and pass for the work of the
            // move.
            ASSERT_TRUE(panel.WaitUntil([&] { return !GetUpdateRect(panel.Window(), nullptr, FALSE); })) << where;
            const RECT before{origin.x, origin.y, origin.x + 800, origin.y + 564};
            // Only the panel's old area is covered, since the move owes nothing to the rest. From
            // 40,30 to the corner, rows 0 to 29 of the right-hand band were never under the panel.
            PaintOver(panel.Window(), before);
            CALL_ENTRY(panel, ZP_MoveHatch, &*movedTo);
            panel.Host().Idle();
            expectAllGround("after the move");
        }

        // Now the whole window is covered and invalidated, so the panel and the bands beside it
        // must both be painted again.
        PaintOver(panel.Window());
        InvalidateRect(panel.Window(), nullptr, FALSE);
        EXPECT_TRUE(panel.WaitUntil([&, &bands = beside] {
            return shown(closeCorner) == expectedAt(closeCorner, kStrip) &&
                   shown(farCorner) == expectedAt(farCorner, kGround) && std::ranges::all_of(bands, allGround);
        })) << where;
        // The wait only says yes or no; this names the band that fell short and its count of
        // pixels.
        expectAllGround("after an invalidation");

        // A panel that shows nothing of itself has nothing more to paint until something changes.
        const RECT panelArea{at.x, at.y, at.x + 800, at.y + 564};
        RECT panelShown{};
        // Empty for the panels moved wholly out. The one at -799 still shows its last column, so
        // it is not held to this.
        if (!IntersectRect(&panelShown, &panelArea, &client))
        {
            const auto painted = [&] { return panel.Instance()->gui->GetGM()->GetPaintedPixels(); };
            const uint64_t before = painted();
            panel.Host().Idle();
            EXPECT_EQ(painted() - before, 0u) << where;
        }
        // A button outside the window can be neither pointed at nor clicked, so the remaining
        // checks do not apply.
        if (!onShow(panel.CentreOf(close)))
            continue;

        // The system's pointer, so that the window is not told that it left.
        SendPointer(0, OnScreen(panel.Window(), inWindow(panel.CentreOf(close))));
        EXPECT_TRUE(panel.WaitUntil([&] { return close.IsHovered(); })) << where;
        // The hover has to survive further idle calls while the pointer rests on the button.
        panel.Host().Idle();
        panel.Host().Idle();
        EXPECT_TRUE(close.IsHovered()) << where;
        EXPECT_EQ(shown(closeCorner), kHoveredClose) << where;

        {
            // The inner block lets the button go again before the click on the close button below.
            const HeldMouseButton button;
            EXPECT_EQ(HitTestAt(panel.Window(), inWindow({500, 12})), HTTRANSPARENT) << where;
        }

        panel.SendMouse(WM_LBUTTONDOWN, inWindow(panel.CentreOf(close)), MK_LBUTTON);
        panel.Release();
        EXPECT_TRUE(panel.WaitUntil([&] { return panel.Host().IsCloseRequested(); })) << where;
    }
}

// The bass switch changes when the left button is released. A right click in the middle of that
// press must neither switch it nor end the press.
TEST_F(PanelWindow, TheRightButtonWorksNoControl)
{
    TestPanel panel;
    const POINT bass = panel.CentreOf(panel.Control(PARAM_BASS_ACTIVE));
    panel.SendMouse(WM_LBUTTONDOWN, bass, MK_LBUTTON);
    panel.SendMouse(WM_RBUTTONDOWN, bass, MK_LBUTTON | MK_RBUTTON);
    // The flags name the buttons still down after the event, and the left one is.
    panel.SendMouse(WM_RBUTTONUP, bass, MK_LBUTTON);
    EXPECT_EQ(panel.Value(PARAM_BASS_ACTIVE), 1);
    panel.Release();
    EXPECT_EQ(panel.Value(PARAM_BASS_ACTIVE), 0);
}

TEST_F(PanelWindow, AHiddenPanelStopsPollingAndCatchesUpWhenShown)
{
    TestPanel panel;
    ShowWindow(panel.Host().GetFrameWindow(), SW_HIDE);
    // At this rate the bass control becomes disabled, which makes a poll visible.
    speakers.SetMixFormat(2, 22050, 16);
    // Longer than the period of the panel's timer, so a poll that still ran would have noticed the
    // new format.
    Wait(panel, 1500);
    EXPECT_EQ(panel.Param(PARAM_BASS_ACTIVE).GetDisabledMode(kSetupA), 0);

    ShowWindow(panel.Host().GetFrameWindow(), SW_SHOW);
    // A single idle call has to be enough after showing; there is no waiting for the timer here.
    panel.Host().Idle();
    EXPECT_TRUE(panel.Control(PARAM_BASS_ACTIVE).IsDisabled());

    // A change after showing proves that the regular polling runs again, not just the one
    // catch-up.
    speakers.SetMixFormat(2, 44100, 16);
    EXPECT_TRUE(panel.WaitUntil([&] { return !panel.Control(PARAM_BASS_ACTIVE).IsDisabled(); }));
}

// Each round writes the option first and then makes a new panel. Without the option the logo has
// no tooltip text at all.
TEST_F(PanelWindow, TheSpeechLogoHasItsTooltipWhenTheOptionsSaySo)
{
    for (const uint32_t options : {0x00, 0x10})
    {
        PutRawValue(kGeneralKey, "VexoAudioOptions", RawValue::Dword(options));
        TestPanel panel{{.guiCode = "TMCA"}};
        EXPECT_EQ(RegionTooltipText(panel.Window(), panel.CentreOf(panel.Control(PARAM_LOGO_VEXO_SPEECH))),
                  options ? L"VexoSpeech signal enhancement enables hands-free communication\n"
                            L"between you and your device any time you need it."
                          : L"");
    }
}

TEST_F(PanelWindow, TheLauncherShowsTheInstalledProduct)
{
    PutRawValue(kGeneralKey, "VexoAudioGUIType", RawValue::Dword(0x02000003));
    TestPanel panel{{.guiCode = "TML1"}};
    EXPECT_EQ(panel.Control(PARAM_LABEL_LAUNCHER_TEXT, "Label").GetCaption()->GetText(),
              " Zarvo VexoVolume SD delivers\n studio quality sound for an\n enhanced listening experience.");
    // 1 means disabled: of the two logos, the one that does not match the caption's product is
    // off.
    EXPECT_EQ(panel.Param(PARAM_LOGO_VEXO_AUDIO).GetDisabledMode(kSetupA), 1);
    EXPECT_EQ(panel.Param(PARAM_LOGO_VEXO_VOLUME_SD).GetDisabledMode(kSetupA), 0);
}

TEST_F(PanelWindow, TheLaunchersButtonStartsTheConfiguredProgramEachTime)
{
    const LaunchWitness witness;
    const ScratchFolder folder;
    // The name has a space in it, so a path split at spaces would not start this program. Nothing
    // follows the bar in the expected record.
    PutRawValue(kGeneralKey, "VexoAudioControl", RawValue::Text(witness.PlaceRecorder(folder.PathOf("My Panel.exe"))));
    TestPanel panel{{.guiCode = "TMLA"}};
    // Twice, so that a first start cannot use the button up.
    for (int click = 0; click < 2; ++click)
    {
        panel.Click(PARAM_LAUNCH_VEXOAUDIO_TAMSK);
        EXPECT_EQ(witness.WaitForStart(), "My Panel.exe|");
    }
}

TEST_F(PanelWindow, APressedSliderShowsItsWholeValueBesideItsThumb)
{
    TestPanel panel;
    // The fraction is dropped, not rounded. The gain runs from -6 to 6, so 0.19 of the way is
    // about -3.72, which shows as -3.
    const std::tuple<uint32_t, double, const wchar_t*> cases[] = {
        {PARAM_BASS_INTENSITY, 0.05, L"5"}, {PARAM_BASS_INTENSITY, 1.0, L"100"}, {PARAM_BAND_2_GAIN, 0.19, L"-3"}};
    for (const auto& [parameter, fraction, text] : cases)
    {
        panel.PressAndDrag(parameter, fraction);
        EXPECT_EQ(ShownTooltipText(), text);

        RECT tooltip{};
        // Hidden tooltips may exist too, so the rectangle is taken from a visible one.
        for (const HWND window : TooltipWindows())
        {
            if (IsWindowVisible(window))
                GetWindowRect(window, &tooltip);
        }
        // The middle of the tooltip's right edge, brought into the panel's coordinates to be
        // compared with the thumb.
        POINT edge{tooltip.right, (tooltip.top + tooltip.bottom) / 2};
        ScreenToClient(panel.Window(), &edge);
        const ZURect<short> thumb = static_cast<CSlider_X&>(panel.Control(parameter, "TooltipSlider")).GetThumbRect();
        EXPECT_NEAR(edge.x, thumb.left - 4, 1) << text; // A small gap; the tooltip adds its border.
        const int thumbMiddle = thumb.top + thumb.Height() / 2;
        EXPECT_NEAR(edge.y, thumbMiddle, 1) << text;

        panel.Release();
        EXPECT_EQ(ShownTooltipText(), L"");
    }
}

TEST_F(PanelWindow, APressOnASlidersTrackTakesTheValueThereAndShowsIt)
{
    TestPanel panel;
    struct Case
    {
        uint32_t parameter;
        bool atMaximum;
        const wchar_t* text;
        // The effect's number for the same setting, under which the value is stored.
        uint32_t id;
        double value;
    };
    // The equaliser's gains rise upwards, the intensities to the right.
    const Case cases[] = {{PARAM_BAND_3_GAIN, true, L"6", 67, 6},
                          {PARAM_BAND_3_GAIN, false, L"-6", 67, -6},
                          {PARAM_BASS_INTENSITY, true, L"100", 4, 100},
                          {PARAM_BASS_INTENSITY, false, L"0", 4, 0}};
    for (const Case& press : cases)
    {
        const ZURect<short> bounds = panel.Control(press.parameter, "TooltipSlider").GetBounds();
        const int middleX = bounds.left + bounds.Width() / 2;
        const int middleY = bounds.top + bounds.Height() / 2;
        // The longer side tells the slider's direction. The press is one pixel inside the end, as
        // the last row is bottom - 1, and still has to give the full maximum or minimum.
        const POINT end = bounds.Height() > bounds.Width()
                              ? POINT{middleX, press.atMaximum ? bounds.top + 1 : bounds.bottom - 2}
                              : POINT{press.atMaximum ? bounds.right - 2 : bounds.left + 1, middleY};
        panel.SendMouse(WM_LBUTTONDOWN, end, MK_LBUTTON);
        EXPECT_EQ(ShownTooltipText(), press.text);
        panel.Release();
        EXPECT_EQ(ShownTooltipText(), L"");
        // The value must be stored as well as shown, after a press without any movement.
        ExpectEverywhere(press.id, press.value);
    }
}

// Input from the system goes through the host's message loop, as a user's does.
TEST_F(PanelWindow, TheSystemsPointerDragsASliderEvenBeyondThePanel)
{
    TestPanel panel;
    const auto send = [&](DWORD flags, POINT point) { SendPointer(flags, OnScreen(panel.Window(), point)); };

    // Without the capture, the slider would stay where the pointer left the panel.
    const ZURect<short> thumb =
        static_cast<CSlider_X&>(panel.Control(PARAM_BASS_INTENSITY, "TooltipSlider")).GetThumbRect();
    RECT client{};
    GetClientRect(panel.Window(), &client);
    const POINT onThumb{thumb.left + thumb.Width() / 2, thumb.top + thumb.Height() / 2};
    // 40 pixels to the right of the client area, at the thumb's height.
    const POINT beyond{client.right + 40, onThumb.y};
    send(MOUSEEVENTF_LEFTDOWN, onThumb);
    // Pressing the middle of the thumb leaves the value as it was. The wait makes sure that the
    // press has been handled before the pointer goes on.
    ASSERT_TRUE(panel.WaitUntil([] { return ShownTooltipText() == L"55"; }));
    send(0, beyond);
    send(MOUSEEVENTF_LEFTUP, beyond);
    EXPECT_TRUE(panel.WaitUntil([] { return ShownTooltipText().empty(); }));
    // The position beyond the end is held to the maximum.
    ExpectEverywhere(4, 100);
}

TEST_F(PanelWindow, TheSystemsPointerMovesTheHostsWindowByTheStrip)
{
    TestPanel panel;
    const HWND frame = panel.Host().GetFrameWindow();
    const auto origin = [&] {
        RECT bounds{};
        GetWindowRect(frame, &bounds);
        return std::pair{bounds.left, bounds.top};
    };
    const auto [left, top] = origin();
    const std::pair moved{left + 40, top + 30};
    const POINT from = OnScreen(panel.Window(), {100, 12});
    // Has to be set before the timer starts. The drag covers the same 40 by 30 pixels by which the
    // frame is expected to move.
    dragEnd = {from.x + 40, from.y + 30};

    // The system's own loop moves the window while the button is held, and serves the timer that ends the drag.
    SendPointer(MOUSEEVENTF_LEFTDOWN, from);
    // Set before any message is served: once the system's loop has begun, it does not return to
    // the test until the button is up, so only a callback can end the drag.
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &EndDrag);
    EXPECT_TRUE(panel.WaitUntil([&] { return origin() == moved; }));
}

TEST_F(PanelWindow, ASecondGUIWorksLikeTheFirst)
{
    TestPanel panel;
    panel.Drag(PARAM_BASS_INTENSITY, 1.0);
    ASSERT_EQ(CALL_ENTRY(panel, ZP_CreateGUI), 0);
    // Creating a GUI first takes the old one apart: the parameters must hold no controls of it,
    // and the host's window must have its own procedure back.
    EXPECT_EQ(panel.Instance()->algorithm->GetGUI(), nullptr);
    EXPECT_TRUE(panel.Param(PARAM_BASS_INTENSITY).controls.empty());
    EXPECT_FALSE(IsSubclassed(panel.Window()));
    // Set while there is no GUI, so the new one has to pick the value up when it is initialised.
    panel.Set(PARAM_LABEL_SPEAKERS, 2);

    ASSERT_EQ(CALL_ENTRY(panel, ZP_InitGUI), 0);
    CALL_ENTRY(panel, ZP_SetWindow);
    CALL_ENTRY(panel, ZP_ActivateWindow);
    panel.Host().Idle();
    // Entry 2 stands in brackets as the current choice, which is the value set in between.
    EXPECT_EQ(panel.ChooseFromMenu(PARAM_LABEL_SPEAKERS, 0).at(2), "[Voice]");
    panel.Drag(PARAM_BASS_INTENSITY, 0.0);
    ExpectEverywhere(4, 0);

    // The new GUI must also have taken the strip again.
    const HeldMouseButton button;
    EXPECT_EQ(HitTestAt(panel.Window(), {2, 2}), HTTRANSPARENT);
}

TEST_F(PanelWindow, ADeletedInstanceLeavesNothingOnTheHostsWindows)
{
    PutRawValue(kGeneralKey, "VexoAudioOptions", RawValue::Dword(0x10));
    TestPanel panel;
    const HWND frame = panel.Host().GetFrameWindow();
    // The timer's id is the algorithm's address, read now because the instance is gone when it is
    // needed.
    const auto timerId = reinterpret_cast<UINT_PTR>(panel.Instance()->algorithm);
    // The slider stays pressed, so that the deletion meets a capture and a visible tooltip.
    panel.PressAndDrag(PARAM_BASS_INTENSITY, 1.0);
    ASSERT_TRUE(IsSubclassed(frame) && IsSubclassed(panel.Window()));
    // One for the slider's value and one for the speech logo.
    ASSERT_EQ(TooltipWindows().size(), 2u);

    EXPECT_EQ(CALL_ENTRY(panel, ZP_DeleteInstance), 0);
    EXPECT_FALSE(IsSubclassed(frame));
    EXPECT_FALSE(IsSubclassed(panel.Window()));
    // Fails when no such timer exists, which is what is wanted here.
    EXPECT_FALSE(KillTimer(frame, timerId));
    EXPECT_TRUE(TooltipWindows().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

// The host's own procedure and a subclass that it adds meanwhile get Unicode text and characters.
TEST_F(PanelWindow, AUnicodeHostsWindowStaysUnicodeUnderTheStrip)
{
    TestPanel panel{{.guiCode = "TMAA", .unicode = true}};
    const HWND frame = panel.Host().GetFrameWindow();
    const CharacterWitness host{frame};
    {
        const HeldMouseButton button;
        // Shows that the strip is at work on this frame; without it the checks below would prove
        // nothing.
        ASSERT_EQ(HitTestAt(frame, {2, 2}), HTCAPTION);
    }

    // In a code page that lacks these two characters they would turn into question marks, so a
    // detour through ANSI text would show.
    const std::wstring music = L"\u97f3\u697d";
    EXPECT_TRUE(IsWindowUnicode(frame));
    SetWindowTextW(frame, music.c_str());
    wchar_t title[8] = {};
    GetWindowTextW(frame, title, std::size(title));
    EXPECT_EQ(title, music);
    SendMessageW(frame, WM_CHAR, music[0], 0);
    EXPECT_EQ(host.Characters(), music.substr(0, 1));
}

TEST_F(PanelWindow, ASubclassThatTheHostAddsLaterOutlivesTheStrip)
{
    TestPanel panel;
    const HWND frame = panel.Host().GetFrameWindow();
    // Added after the panel's own subclass and so on top of it. If the panel simply put back the
    // procedure it had found, this one would be cut off.
    const CharacterWitness host{frame};
    SendMessageA(frame, WM_CHAR, 'a', 0);

    // A new GUI lets go of the host's windows, and takes them again once it is shown.
    ASSERT_EQ(CALL_ENTRY(panel, ZP_CreateGUI), 0);
    SendMessageA(frame, WM_CHAR, 'b', 0);
    ASSERT_EQ(CALL_ENTRY(panel, ZP_InitGUI), 0);
    CALL_ENTRY(panel, ZP_SetWindow);
    CALL_ENTRY(panel, ZP_ActivateWindow);
    panel.Host().Idle();
    {
        const HeldMouseButton button;
        ASSERT_EQ(HitTestAt(frame, {2, 2}), HTCAPTION);
    }
    SendMessageA(frame, WM_CHAR, 'c', 0);

    EXPECT_EQ(CALL_ENTRY(panel, ZP_DeleteInstance), 0);
    SendMessageA(frame, WM_CHAR, 'd', 0);
    // One letter for each stage: with the strip, without it, with it again and after the deletion.
    // None may be lost or come twice.
    EXPECT_EQ(host.Characters(), L"abcd");
}

// The test plays the effect's part here, so that it knows the levels.
class PanelMeters : public PanelFixture
{
protected:
    // Otherwise the running effect could write its own levels between the test's.
    PanelMeters() { effect.Stop(); }

    // The left meter's reading after the effect has written a level.
    double ReadingOf(TestPanel& panel, float level)
    {
        // Not a possible reading, so a call that leaves it alone shows up in the comparison.
        double gain = -1;
        block.WriteSlot(2, level);
        // Fetches the level that was just written; the reading is asked for after that.
        CALL_ENTRY(panel, ZP_MetersReadFromDSP);
        CALL_ENTRY(panel, ZP_MetersGetValue, 0, &gain, nullptr);
        return gain;
    }

    CMeterIPC block;
};

TEST_F(PanelMeters, ShowTheLevelAfterTheSystemVolume)
{
    ASSERT_TRUE(block.Open(0));
    TestPanel panel;
    EXPECT_EQ(ReadingOf(panel, 0.5f), 0.5);
    // Levels above full scale are held to 1, while one that is not finite counts as silence.
    EXPECT_EQ(ReadingOf(panel, 3.0f), 1.0);
    EXPECT_EQ(ReadingOf(panel, std::numeric_limits<float>::infinity()), 0.0);

    speakers.volume->master = ScriptedLevel::FromDb(-6);
    // -6 dB is a factor of about 0.5012, and half of that is 0.2506.
    EXPECT_NEAR(ReadingOf(panel, 0.5f), 0.2506, 1e-4);
    speakers.volume->mute = true;
    EXPECT_EQ(ReadingOf(panel, 0.5f), 0.0);
    // Sound is on again, so the next zero can only come from switching the product off.
    speakers.volume->mute = false;
    panel.Click(PARAM_VEXOAUDIO_ACTIVE);
    EXPECT_EQ(ReadingOf(panel, 0.5f), 0.0);
}

TEST_F(PanelMeters, FindABlockThatComesLateAndFallSilentWhenItStands)
{
    TestPanel panel;
    // Opened after the panel, which therefore has to look for the block again.
    ASSERT_TRUE(block.Open(4));
    ASSERT_TRUE(panel.WaitUntil([&] { return ReadingOf(panel, 1.0f) == 1.0; }));

    double gain = 0;
    long clipped = 0;
    const auto read = [&] { return CALL_ENTRY(panel, ZP_MetersGetValue, 0, &gain, &clipped) == 0; };
    // Nothing writes levels from here on, and a block that stands still must read as silence
    // instead of keeping its last level.
    EXPECT_TRUE(panel.WaitUntil([&] { return read() && gain == 0; }));
    // The full level of 1.0 counted as clipped, and the mark outlasts the silence until a click on
    // the meter clears it.
    EXPECT_EQ(clipped, 1);
    panel.Click(PARAM_VU_OUT_R);
    read();
    EXPECT_EQ(clipped, 0);
}

} // namespace
