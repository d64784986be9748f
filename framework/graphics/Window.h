// The window that a host lends to a GUI, its visible region, and the mouse cursor.
#pragma once

#include "Platform/Win32/Handles.h"
#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

#include <windows.h>

#include <cstdint>
#include <type_traits>

// Describes a window that the host creates, owns and keeps alive for as long as a GUI refers to it.
class ZARVO_API ZCWindow
{
public:
    using HostCallback = long (*)(long, long, void*, void* context);

    explicit ZCWindow(HWND handle = nullptr);
    ZCWindow(const ZCWindow&);
    ZCWindow& operator=(const ZCWindow&);

    HWND GetHandle() const { return m_handle; }

    void SetHostCallback(HostCallback callback, void* context);
    HostCallback GetHostCallback() const { return m_hostCallback; }
    void* GetHostContext() const { return m_hostContext; }

    // These do nothing without a handle.
    void TakeKeyboardFocus() const;
    void CaptureMouse() const;
    void ReleaseMouse() const;

private:
    HWND m_handle;
    uint32_t m_reserved1 = 0;
    uint16_t m_reserved2[4] = {};
    void* m_hostContext = nullptr;
    HostCallback m_hostCallback = nullptr;
    uint8_t m_reserved3 = 0;
    uint32_t m_reserved4 = 0;
    uint16_t m_reserved5 = 0;
};

// Owns a native region, which starts empty.
class ZARVO_API ZCRegion
{
public:
    ZCRegion();
    ZCRegion(const ZCRegion&) = delete;
    ZCRegion& operator=(const ZCRegion&) = delete;
    ~ZCRegion();

    ZARVO_API void* GetHandle() const { return m_handle.Get(); }

    void SetRect(const ZURect<short>& rect);
    void SetRegion(const ZCRegion& other);
    void OffsetBy(const ZCPoint<short>& offset);
    bool Intersects(const ZURect<short>& rect) const;
    bool IsEmpty() const;

private:
    UniqueGdiObject<HRGN> m_handle;
};

// The region becomes the window's client area, or empty while the window is hidden or minimised. Without a window it
// becomes empty and the result is an error code.
ZARVO_API long WMGetVisibleRegion(const ZCWindow* window, ZCRegion& region);

// A ZCCursorClass* is an HCURSOR.
using ZCCursorClass = std::remove_pointer_t<HCURSOR>;

class ZARVO_API ZCCursorUtilities
{
public:
    ZCCursorUtilities& operator=(const ZCCursorUtilities&);

    static long SetCursor(ZCCursorClass* cursor);
    // Shows the arrow.
    static long Reset();
};
