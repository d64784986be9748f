/*
 * Tests the hit tester and the tooltip on bare static windows, without a panel. The hit tester
 * replaces a window's procedure while it is attached, so its tests compare procedures before and
 * after as well as the answers given. The tooltip works either as one tracking text or as a set of
 * numbered regions, and refuses both uses until it has been created for an owner.
 */
#include "plugin/window/CustomHitTest.h"
#include "plugin/window/CustomTooltip.h"

#include "Platform/Win32/Handles.h"
#include "tests/support/HeldMouseButton.h"
#include "tests/support/Tooltips.h"

#include <gtest/gtest.h>

namespace
{

UniqueWindow MakeWindow(HWND parent = nullptr)
{
    // Without a parent it is a popup without a frame at 300,300, so client and window coordinates
    // differ by exactly that.
    const DWORD style = WS_VISIBLE | (parent ? WS_CHILD : WS_POPUP);
    const int origin = parent ? 0 : 300;
    // Without SS_NOTIFY a static control answers hit tests as transparent, and HTCLIENT could not
    // be expected.
    return UniqueWindow{CreateWindowExA(0, "STATIC", "", style | SS_NOTIFY, origin, origin, 200, 100, parent, nullptr,
                                        nullptr, nullptr)};
}

LONG_PTR ProcedureOf(const UniqueWindow& window)
{
    return GetWindowLongPtrA(window.Get(), GWLP_WNDPROC);
}

TEST(HitTest, AnswersForItsRectanglesOnlyWhileAButtonIsDown)
{
    const UniqueWindow window = MakeWindow();
    CCustomHitTest tester;
    tester.SetMinimizeRect(150, 0, 20, 20);
    tester.SetCloseRect(170, 0, 20, 20);
    ASSERT_TRUE(tester.Attach(window.Get()));
    EXPECT_EQ(HitTestAt(window.Get(), {170, 0}), HTCLIENT);

    const HeldMouseButton button;
    // The rectangles are given by corner and size: the first covers columns 150 to 169 and rows 0
    // to 19, the second starts at column 170.
    EXPECT_EQ(HitTestAt(window.Get(), {169, 19}), HTMINBUTTON);
    EXPECT_EQ(HitTestAt(window.Get(), {170, 0}), HTCLOSE);
    EXPECT_EQ(HitTestAt(window.Get(), {170, 20}), HTCLIENT);
}

TEST(HitTest, ServesOneWindowAtATimeAndLeavesItAsItWas)
{
    const UniqueWindow first = MakeWindow();
    const UniqueWindow second = MakeWindow();
    const LONG_PTR original = ProcedureOf(first);
    {
        CCustomHitTest tester;
        CCustomHitTest rival;
        ASSERT_TRUE(tester.Attach(first.Get()));
        EXPECT_NE(ProcedureOf(first), original);
        // A window that already has a tester refuses another.
        EXPECT_FALSE(rival.Attach(first.Get()));
        EXPECT_FALSE(rival.Attach(nullptr));

        // Attaching elsewhere lets go of the first window; the end of the block then frees the
        // second.
        ASSERT_TRUE(tester.Attach(second.Get()));
        EXPECT_EQ(ProcedureOf(first), original);
    }
    EXPECT_EQ(ProcedureOf(second), original);
}

TEST(HitTest, LetsGoOfAWindowThatIsDestroyed)
{
    UniqueWindow window = MakeWindow();
    CCustomHitTest tester;
    ASSERT_TRUE(tester.Attach(window.Get()));
    window.Reset();
    EXPECT_EQ(tester.GetAttachedWindow(), nullptr);
}

TEST(Tooltip, TracksAtAPointOfItsOwnerUntilHidden)
{
    const UniqueWindow owner = MakeWindow();
    CCustomTooltip tooltip;
    EXPECT_FALSE(tooltip.ShowTracking(true, 0, 0, L"early"));
    ASSERT_TRUE(tooltip.CreateTracking(owner.Get()));

    EXPECT_TRUE(tooltip.ShowTracking(true, 10, 20, L"41"));
    // Showing it again replaces both text and place: 300 + 30 and 300 + 40 on the screen.
    EXPECT_TRUE(tooltip.ShowTracking(true, 30, 40, L"42"));
    EXPECT_EQ(ShownTooltipText(), L"42");
    RECT rect{};
    tooltip.GetWindowRect(&rect);
    EXPECT_NEAR(rect.left, 330, 1); // The border may lie outside the point.
    EXPECT_NEAR(rect.top, 340, 1);

    tooltip.ShowTracking(false, 0, 0, nullptr);
    EXPECT_EQ(ShownTooltipText(), L"");
}

TEST(Tooltip, NumbersItsRegionsFromOneAndGoesWithItsOwner)
{
    const UniqueWindow frame = MakeWindow();
    // A child on purpose: the system ties a popup to the top-level window above, so the child's
    // end alone would not take the tooltip along.
    UniqueWindow owner = MakeWindow(frame.Get());
    CCustomTooltip tooltip;
    EXPECT_FALSE(tooltip.AddTool(L"early", {0, 0, 10, 10}, owner.Get()));
    ASSERT_TRUE(tooltip.CreateForRegions(owner.Get()));

    EXPECT_TRUE(tooltip.AddTool(L"first", {0, 0, 10, 10}, owner.Get()));
    EXPECT_TRUE(tooltip.AddTool(L"second", {10, 0, 20, 10}, owner.Get()));
    tooltip.RemoveTool(owner.Get(), 1);
    EXPECT_EQ(RegionTooltipText(owner.Get(), {5, 5}), L"");
    // Removing region 1 leaves the other one working.
    EXPECT_EQ(RegionTooltipText(owner.Get(), {15, 5}), L"second");

    owner.Reset();
    EXPECT_TRUE(TooltipWindows().empty());
}

} // namespace
