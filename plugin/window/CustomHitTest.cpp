#include "plugin/window/CustomHitTest.h"

#include "Platform/Win32/WindowMap.h"

#include <windowsx.h>

namespace
{

WindowMap<CCustomHitTest> windowMap;

bool IsMouseButtonDown()
{
    return GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0;
}

WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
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

    Detach();
    windowMap.Insert(window, this);
    m_window = window;
    m_previousProcedure = ExchangeProcedure(window, &WindowProcedure);
    if (!m_previousProcedure)
    {
        Detach();
        return false;
    }
    m_topLevel = GetParent(window) == nullptr;
    return true;
}

void CCustomHitTest::Detach()
{
    if (m_previousProcedure && IsWindow(m_window))
        ExchangeProcedure(m_window, m_previousProcedure);
    windowMap.Erase(m_window);
    m_window = nullptr;
    m_previousProcedure = nullptr;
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

LRESULT CALLBACK CCustomHitTest::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    CCustomHitTest* const tester = windowMap.Find(window);
    if (!tester)
        return DefWindowProcA(window, message, wParam, lParam);

    const WNDPROC previous = tester->m_previousProcedure;
    if (message == WM_DESTROY || message == WM_NCDESTROY)
        tester->Detach();

    const LRESULT answer = CallWindowProcA(previous, window, message, wParam, lParam);
    if (message != WM_NCHITTEST || !IsMouseButtonDown())
        return answer;

    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    return tester->HitTest(point.x, point.y, answer);
}
