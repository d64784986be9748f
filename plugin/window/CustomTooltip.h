// A common-controls tooltip in one of two roles: tracking, shown at a given point until it is hidden, or over fixed
// regions of its owner. Without a tooltip window every operation does nothing. Use it on the owner window's thread.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

class CCustomTooltip
{
public:
    CCustomTooltip() = default;
    CCustomTooltip(const CCustomTooltip&) = delete;
    CCustomTooltip& operator=(const CCustomTooltip&) = delete;
    virtual ~CCustomTooltip();

    // Both replace an earlier tooltip window and answer whether there is one now.
    bool CreateTracking(HWND owner);
    bool CreateForRegions(HWND owner);
    void Destroy();

    // False also once the tooltip window has gone with its owner.
    bool Exists() const;

    // `rect` is in the client coordinates of `window`. Region tools are numbered from 1 in the order of adding.
    bool AddTool(const wchar_t* text, const RECT& rect, HWND window);
    void RemoveTool(HWND window, UINT_PTR id);
    void MoveTool(HWND window, UINT_PTR id, const RECT& rect);

    // (x, y) is in the owner's client coordinates. A null or empty text keeps the last one.
    bool ShowTracking(bool show, int x, int y, const wchar_t* text);

    // Leaves `rect` alone when there is no window.
    void GetWindowRect(RECT* rect) const;
    bool IsRightToLeft() const;

    // A region tooltip then shows above the cursor instead of over its region.
    void SetFollowCursor(bool follow) { m_followCursor = follow; }

    static void ClientRectToScreen(RECT* rect, HWND window);

private:
    static LRESULT CALLBACK OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                           DWORD_PTR tooltip) noexcept;

    bool CreateTooltipWindow(HWND owner, DWORD extendedStyle, DWORD style);
    void SetTrackingText(std::wstring_view text);
    void PlaceOverCurrentTool();

    std::array<wchar_t, 1024> m_text{};
    HWND m_window = nullptr;
    HWND m_owner = nullptr;
    bool m_shown = false;
    UINT m_nextToolId = 1;
    bool m_forRegions = false;
    bool m_subclassInstalled = false;
    bool m_followCursor = false;
};
