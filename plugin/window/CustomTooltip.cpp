/*
 * Runs a tooltip window of the common controls in one of two modes. CreateTracking makes a single
 * tip that ShowTracking fills, moves and hides. CreateForRegions makes a tip for rectangles that
 * AddTool registers, and subclasses the owner so that the tip can be placed when it is about to
 * show. Both modes begin with CreateTooltipWindow, which first destroys any earlier tooltip.
 * Windows destroys an owned tooltip along with its owner, so Exists asks the system and does not
 * rely on the handle alone.
 */
#include "plugin/window/CustomTooltip.h"

#include "Platform/Win32/Screen.h"

#include <commctrl.h>

#include <utility>

namespace
{

constexpr UINT_PTR kTrackingToolId = 1;
constexpr UINT_PTR kOwnerSubclassId = 1;
constexpr LPARAM kMaxRegionTipWidth = 1000;
constexpr LPARAM kMaxTrackingTipWidth = 1024;
constexpr double kHeightAboveCursor = 22.0; // Pixels at 96 DPI.

// The shorter form of the record is the one that every version of the common controls accepts.
TTTOOLINFOW Tool(HWND window, UINT_PTR id)
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window;
    tool.uId = id;
    return tool;
}

// The record may live on the caller's stack, because SendMessageW returns only after the tooltip
// has handled it.
bool SendWithTool(HWND tooltip, UINT message, TTTOOLINFOW& tool, WPARAM wParam = 0)
{
    return SendMessageW(tooltip, message, wParam, reinterpret_cast<LPARAM>(&tool)) != 0;
}

double ScreenScale(HWND window)
{
    // 96 DPI gives 1.0 and 144 DPI gives 1.5.
    return GetScreenDpi(window) / static_cast<double>(USER_DEFAULT_SCREEN_DPI);
}

} // namespace

CCustomTooltip::~CCustomTooltip()
{
    Destroy();
}

bool CCustomTooltip::CreateTracking(HWND owner)
{
    if (!CreateTooltipWindow(owner, 0, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP))
        return false;

    // The tooltip window itself serves as the tool's window. ShowTracking has to use the same pair
    // of window and id to find this tool again.
    TTTOOLINFOW tool = Tool(m_window, kTrackingToolId);
    // TTF_ABSOLUTE puts the tip exactly where TTM_TRACKPOSITION says, instead of beside the tool.
    tool.uFlags = TTF_SUBCLASS | TTF_TRACK | TTF_ABSOLUTE;
    tool.lpszText = m_text.data();
    if (!SendWithTool(m_window, TTM_ADDTOOLW, tool))
    {
        // Without its tool the window would be of no use, and Exists would still report it.
        Destroy();
        return false;
    }

    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, m_window, 0};
    TrackMouseEvent(&leave);
    return true;
}

bool CCustomTooltip::CreateForRegions(HWND owner)
{
    if (!CreateTooltipWindow(owner, WS_EX_TRANSPARENT, WS_POPUP | TTS_NOANIMATE | TTS_NOPREFIX | TTS_ALWAYSTIP))
        return false;

    // A failure here does not fail the creation; the tip then keeps the place that the control
    // gives it. The flag lets Destroy remove only a subclass that was installed.
    m_subclassInstalled =
        SetWindowSubclass(owner, &OwnerProcedure, kOwnerSubclassId, reinterpret_cast<DWORD_PTR>(this));
    m_forRegions = true;
    return true;
}

bool CCustomTooltip::CreateTooltipWindow(HWND owner, DWORD extendedStyle, DWORD style)
{
    Destroy();

    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    m_window = CreateWindowExA(extendedStyle, TOOLTIPS_CLASSA, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_window)
        return false;

    // IsRightToLeft asks the tooltip's parent and so needs the window, which is why the mirrored
    // layout is added after the creation.
    if (IsRightToLeft())
        SetWindowLongA(m_window, GWL_EXSTYLE, GetWindowLongA(m_window, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_owner = owner;
    return true;
}

// Also runs before every creation, so it has to cope with having nothing to undo. The subclass
// goes first, while m_owner is still known.
void CCustomTooltip::Destroy()
{
    if (m_subclassInstalled && IsWindow(m_owner))
        RemoveWindowSubclass(m_owner, &OwnerProcedure, kOwnerSubclassId);
    m_subclassInstalled = false;
    m_owner = nullptr;

    if (Exists())
        DestroyWindow(m_window);
    m_window = nullptr;
    m_shown = false;
    // The next tooltip numbers its regions from 1 again.
    m_nextToolId = 1;
    m_text.fill(L'\0');
}

bool CCustomTooltip::Exists() const
{
    return m_window && IsWindow(m_window);
}

bool CCustomTooltip::AddTool(const wchar_t* text, const RECT& rect, HWND window)
{
    if (!Exists())
        return false;

    // Regions are numbered 1, 2, 3 in the order of the calls, and RemoveTool and MoveTool need
    // that number. A failed add uses up its number too, but a call without a tooltip window does
    // not.
    TTTOOLINFOW tool = Tool(window, m_forRegions ? m_nextToolId++ : 0);
    // TTF_SUBCLASS lets the tooltip watch the window's mouse messages itself; TTF_TRANSPARENT
    // passes on those that land on the tip, which may lie over its own region.
    tool.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
    tool.rect = rect;
    tool.lpszText = const_cast<wchar_t*>(text);
    const bool added = SendWithTool(m_window, TTM_ADDTOOLW, tool);
    // Once a maximum width is set, the control wraps long text and honours line breaks; without it
    // the tip is a single line.
    SendMessageW(m_window, TTM_SETMAXTIPWIDTH, 0, kMaxRegionTipWidth);
    SendWithTool(m_window, TTM_UPDATETIPTEXTW, tool);
    return added;
}

void CCustomTooltip::RemoveTool(HWND window, UINT_PTR id)
{
    TTTOOLINFOW tool = Tool(window, id);
    if (Exists())
        SendWithTool(m_window, TTM_DELTOOLW, tool);
}

void CCustomTooltip::MoveTool(HWND window, UINT_PTR id, const RECT& rect)
{
    // The control finds a tool by window and id together, so both must be those given when it was
    // added.
    TTTOOLINFOW tool = Tool(window, id);
    tool.rect = rect;
    if (Exists())
        SendWithTool(m_window, TTM_NEWTOOLRECTW, tool);
}

bool CCustomTooltip::ShowTracking(bool show, int x, int y, const wchar_t* text)
{
    if (!Exists())
    {
        // A later window must be activated afresh, so the former state may not linger.
        m_shown = false;
        return false;
    }

    TTTOOLINFOW tool = Tool(m_window, kTrackingToolId);
    if (show)
    {
        // Null or empty text keeps the text that was shown last.
        if (text && *text)
            SetTrackingText(text);
        POINT position{x, y};
        // The caller gives client coordinates of the owner, but TTM_TRACKPOSITION takes screen
        // coordinates.
        ClientToScreen(m_owner ? m_owner : GetParent(m_window), &position);

        tool.lpszText = m_text.data();
        SendWithTool(m_window, TTM_UPDATETIPTEXTW, tool);
        SendMessageW(m_window, TTM_SETMAXTIPWIDTH, 0, kMaxTrackingTipWidth);
        SendMessageW(m_window, TTM_TRACKPOSITION, 0, MAKELPARAM(position.x, position.y));
    }
    // Activation comes after text and position, so that the tip does not appear with its old ones.
    // While it is shown, further calls just update and move it.
    if (!show || !m_shown)
        SendWithTool(m_window, TTM_TRACKACTIVATE, tool, show);
    m_shown = show;
    return true;
}

void CCustomTooltip::SetTrackingText(std::wstring_view text)
{
    // At most size - 1 characters are copied and longer text is cut, so the terminator has room:
    // "abc" copies 3 and puts it at index 3.
    m_text[text.copy(m_text.data(), m_text.size() - 1)] = L'\0';
}

void CCustomTooltip::GetWindowRect(RECT* rect) const
{
    // Without a tooltip window the caller's rectangle stays as it was.
    if (Exists())
        ::GetWindowRect(m_window, rect);
}

bool CCustomTooltip::IsRightToLeft() const
{
    return Exists() && (GetWindowLongA(GetParent(m_window), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// Each corner is converted on its own. In a mirrored window client x grows to the left, so the
// result can have its left beyond its right; PlaceOverCurrentTool swaps them back.
void CCustomTooltip::ClientRectToScreen(RECT* rect, HWND window)
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CCustomTooltip::PlaceOverCurrentTool()
{
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    if (!SendMessageA(m_window, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool)))
        return;

    RECT rect = tool.rect;
    ClientRectToScreen(&rect, m_owner);
    if (IsRightToLeft() && rect.right < rect.left)
        std::swap(rect.left, rect.right);
    // TRUE turns the rectangle meant for the text into that of the whole window, margins included,
    // so the text itself covers the region.
    SendMessageA(m_window, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&rect));

    POINT position{rect.left, rect.top};
    // If the cursor cannot be read, the place over the region stands. Otherwise the tip is raised
    // by 22 pixels times the scale: at 144 DPI that is 33, so a cursor at y 500 puts its top at
    // 467.
    if (m_followCursor && GetCursorPos(&position))
        position.y = static_cast<LONG>(position.y - kHeightAboveCursor * ScreenScale(m_owner));
    SetWindowPos(m_window, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CCustomTooltip::OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR tooltip) noexcept
{
    auto& self = *reinterpret_cast<CCustomTooltip*>(tooltip);
    if (message == WM_DESTROY || message == WM_NCDESTROY)
    {
        // Takes the subclass off before the owner is gone; the message still travels on through
        // the rest of the chain below.
        self.Destroy();
    }
    else if (message == WM_NOTIFY)
    {
        const auto* notification = reinterpret_cast<const NMHDR*>(lParam);
        // Other tooltips of the same owner send this code too, and theirs go on down the chain.
        if (notification && notification->code == TTN_SHOW && notification->hwndFrom == self.m_window)
        {
            self.PlaceOverCurrentTool();
            // TRUE tells the control that the tip has been placed; otherwise it would move it to
            // its default position.
            return TRUE;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
