/*
 * Subclasses a window and, while a mouse button is down, lets HitTest decide the answer to
 * WM_NCHITTEST. Attach ties the object to the window through the subclass data and through
 * windowMap, and Detach undoes both. The destructor and the window's destruction messages lead to
 * Detach as well.
 */
#include "plugin/window/CustomHitTest.h"

#include "Platform/Win32/WindowMap.h"

#include <commctrl.h>
#include <windowsx.h>

namespace
{

constexpr UINT_PTR kSubclassId = 1;

// Which windows have a hit-tester, so that a second one leaves them alone.
WindowMap<CCustomHitTest> windowMap;

bool IsMouseButtonDown()
{
    // The highest bit says that the button is down, and it makes the SHORT negative.
    return GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0;
}

} // namespace

CCustomHitTest::~CCustomHitTest()
{
    Detach();
}

LRESULT CCustomHitTest::HitTest(int x, int y, LRESULT fallback)
{
    const POINT point{x, y};
    if (PtInRect(&m_captionRect, point))
        return m_topLevel ? HTCAPTION : HTTRANSPARENT;
    // PtInRect leaves out the right and bottom edges, so a rectangle that was never set holds no
    // point.
    if (PtInRect(&m_minimizeRect, point))
        return HTMINBUTTON;
    if (PtInRect(&m_closeRect, point))
        return HTCLOSE;
    return fallback;
}

bool CCustomHitTest::Attach(HWND window)
{
    if (windowMap.Find(window))
        return m_window != nullptr;

    // One object serves one window, so the former window is released before the new one is taken.
    Detach();
    // The window keeps this object's address until Detach, so the object must not move in the
    // meantime.
    if (!SetWindowSubclass(window, &SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    windowMap.Insert(window, this);
    m_window = window;
    // GetParent also returns the owner of a popup, so an owned popup does not count as top-level.
    // The answer is taken once, at this moment.
    m_topLevel = GetParent(window) == nullptr;
    return true;
}

void CCustomHitTest::Detach()
{
    if (m_window && IsWindow(m_window))
        RemoveWindowSubclass(m_window, &SubclassProcedure, kSubclassId);
    windowMap.Erase(m_window);
    m_window = nullptr;
}

void CCustomHitTest::SetCaptionHeight(int height)
{
    m_captionRect = {0, 0, 0, height};
}

void CCustomHitTest::SetMinimizeRect(int left, int top, int width, int height)
{
    m_minimizeRect = {left, top, left + width, top + height};
}

void CCustomHitTest::SetCloseRect(int left, int top, int width, int height)
{
    m_closeRect = {left, top, left + width, top + height};
}

LRESULT CALLBACK CCustomHitTest::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                   DWORD_PTR tester) noexcept
{
    auto& self = *reinterpret_cast<CCustomHitTest*>(tester);
    // The window's own procedure sees its destruction with the hit-tester gone.
    if (message == WM_DESTROY || message == WM_NCDESTROY)
        self.Detach();

    // The rest of the chain runs first, since HitTest needs its answer as the fallback.
    const LRESULT answer = DefSubclassProc(window, message, wParam, lParam);
    if (message != WM_NCHITTEST || !IsMouseButtonDown())
        return answer;

    // These macros keep the sign, which matters on a monitor left of or above the primary one: -5
    // would otherwise become 65531.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    return self.HitTest(point.x, point.y, answer);
}
