// What a window shows, read back from the screen.
#pragma once

#include "Platform/Win32/Handles.h"
#include "framework/graphics/Gdi.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The pixel at a point of the window's client area, as the system has it.
inline COLORREF ShownPixel(HWND window, int x, int y)
{
    return GetPixel(WindowDC{window}.Get(), x, y);
}

// How many pixels of an area of the window's client area show the colour.
inline int CountShownPixels(HWND window, const RECT& area, COLORREF colour)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return 0;

    const BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    const WindowDC source{window};
    const UniqueMemoryDC target{CreateCompatibleDC(source.Get())};
    const UniqueGdiObject<HBITMAP> bitmap{CreateDIBSection(source.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const HGDIOBJ previous = SelectObject(target.Get(), bitmap.Get());
    BitBlt(target.Get(), 0, 0, width, height, source.Get(), area.left, area.top, SRCCOPY);
    GdiFlush();
    SelectObject(target.Get(), previous);
    if (!bits)
        return 0;

    // The copy's pixels are 0x00RRGGBB.
    const uint32_t wanted = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    const auto* pixels = static_cast<const uint32_t*>(bits);
    int count = 0;
    for (size_t index = 0; index < static_cast<size_t>(width) * height; ++index)
        count += (pixels[index] & 0xFFFFFF) == wanted;
    return count;
}
