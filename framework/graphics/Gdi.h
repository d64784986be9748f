// Small helpers for drawing with GDI.
#pragma once

#include <windows.h>

// Keeps an object selected into a device context for its lifetime.
class ScopedSelection
{
public:
    ScopedSelection(HDC context, HGDIOBJ object) : m_context(context), m_previous(SelectObject(context, object)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() { SelectObject(m_context, m_previous); }

private:
    HDC m_context;
    HGDIOBJ m_previous;
};

// Describes 32-bit pixels in rows from the top.
inline BITMAPINFO TopDownBitmapInfo(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
