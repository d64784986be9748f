/*
 * Wraps Win32 calls for a window handle that is borrowed, a region handle that is owned, and the
 * mouse cursor. WMGetVisibleRegion joins the first two: it measures the window's client area and
 * stores it in the region, which Intersects and IsEmpty then query.
 */
#include "framework/graphics/Window.h"

#include "framework/core/Errors.h"
#include "framework/graphics/Rectangles.h"

ZCWindow::ZCWindow(HWND handle) : m_handle(handle) {}

ZCWindow::ZCWindow(const ZCWindow&) = default;
ZCWindow& ZCWindow::operator=(const ZCWindow&) = default;

void ZCWindow::SetHostCallback(HostCallback callback, void* context)
{
    m_hostCallback = callback;
    m_hostContext = context;
}

void ZCWindow::TakeKeyboardFocus() const
{
    if (m_handle && GetFocus() != m_handle)
        SetFocus(m_handle);
}

void ZCWindow::CaptureMouse() const
{
    if (m_handle)
        SetCapture(m_handle);
}

void ZCWindow::ReleaseMouse() const
{
    // Another window may have taken the capture since, and that one must stay in place.
    if (m_handle && GetCapture() == m_handle)
        ReleaseCapture();
}

// A real region is needed from the start, because SetRectRgn and CombineRgn write into an existing
// one.
ZCRegion::ZCRegion() : m_handle(CreateRectRgn(0, 0, 0, 0)) {}

ZCRegion::~ZCRegion() = default;

void ZCRegion::SetRect(const ZURect<short>& rect)
{
    SetRectRgn(m_handle.Get(), rect.left, rect.top, rect.right, rect.bottom);
}

void ZCRegion::SetRegion(const ZCRegion& other)
{
    CombineRgn(m_handle.Get(), other.m_handle.Get(), nullptr, RGN_COPY);
}

void ZCRegion::OffsetBy(const ZCPoint<short>& offset)
{
    OffsetRgn(m_handle.Get(), offset.x, offset.y);
}

bool ZCRegion::Intersects(const ZURect<short>& rect) const
{
    const RECT native{rect.left, rect.top, rect.right, rect.bottom};
    return RectInRegion(m_handle.Get(), &native);
}

bool ZCRegion::IsEmpty() const
{
    RECT box{};
    return GetRgnBox(m_handle.Get(), &box) == NULLREGION;
}

long WMGetVisibleRegion(const ZCWindow* window, ZCRegion& region)
{
    // Emptied first, so that the error return and the hidden window both leave an empty region.
    region.SetRect({});
    RECT client{};
    if (!window || !GetClientRect(window->GetHandle(), &client))
        return kErrBadArgument;

    // A minimised window still counts as visible, and it is the top-level window that is
    // minimised, so the root is asked.
    if (IsWindowVisible(window->GetHandle()) && !IsIconic(GetAncestor(window->GetHandle(), GA_ROOT)))
        region.SetRect(MakeRect(0, 0, client.right, client.bottom));
    return kNoErr;
}

ZCCursorUtilities& ZCCursorUtilities::operator=(const ZCCursorUtilities&) = default;

long ZCCursorUtilities::SetCursor(ZCCursorClass* cursor)
{
    if (!cursor)
        return kErrBadArgument;
    ::SetCursor(cursor);
    return kNoErr;
}

long ZCCursorUtilities::Reset()
{
    return SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
