// What a window shows, read back from the screen.
#pragma once

#include <windows.h>

// The pixel at a point of the window's client area, as the system has it.
inline COLORREF ShownPixel(HWND window, int x, int y)
{
    const HDC context = GetDC(window);
    const COLORREF pixel = GetPixel(context, x, y);
    ReleaseDC(window, context);
    return pixel;
}
