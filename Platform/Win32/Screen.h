// The display's resolution.
#pragma once

#include "Platform/Win32/Handles.h"

#include <windows.h>

// Horizontal dots per inch for a window, or for the screen when it is null; 0 when there is no device context.
inline int GetScreenDpi(HWND window = nullptr)
{
    const WindowDC context{window};
    return context ? GetDeviceCaps(context.Get(), LOGPIXELSX) : 0;
}
