// The display's resolution.
#pragma once

#include <windows.h>

// Horizontal dots per inch for a window, or for the screen when it is null; 0 when there is no device context.
inline int GetScreenDpi(HWND window = nullptr)
{
    const HDC context = GetDC(window);
    if (!context)
        return 0;
    const int dpi = GetDeviceCaps(context, LOGPIXELSX);
    ReleaseDC(window, context);
    return dpi;
}
