// The left mouse button, really held down, for code that asks the system about it.
#pragma once

#include <windows.h>

// The press lands in the screen's far corner, where no window of a test lies.
class HeldMouseButton
{
public:
    HeldMouseButton()
    {
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    }

    HeldMouseButton(const HeldMouseButton&) = delete;
    ~HeldMouseButton() { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }
};

// The window's answer to the non-client hit test for a point of its client area.
inline LRESULT HitTestAt(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}
