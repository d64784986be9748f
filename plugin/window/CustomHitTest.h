// Subclasses one window to answer its non-client hit test while a mouse button is down, which lets a window without a
// title bar be dragged. Use it only on the thread that owns the window.
//
// It joins the window's chain of subclasses through the common controls, so a Unicode window stays Unicode, and a
// subclass that is added later through them as well stays in the chain when this one leaves it.
#pragma once

#include <windows.h>

class CCustomHitTest
{
public:
    CCustomHitTest() = default;
    CCustomHitTest(const CCustomHitTest&) = delete;
    CCustomHitTest& operator=(const CCustomHitTest&) = delete;
    virtual ~CCustomHitTest();

    // The hit-test code for a point in client coordinates; `fallback` is the window's own answer.
    virtual LRESULT HitTest(int x, int y, LRESULT fallback);

    // A window takes one hit-tester, and a hit-tester one window. Answers whether this one is attached afterwards.
    // The window's destruction detaches it.
    bool Attach(HWND window);
    void Detach();

    void SetCaptionHeight(int height);
    void SetMinimizeRect(int left, int top, int width, int height);
    void SetCloseRect(int left, int top, int width, int height);

    // Null while detached.
    HWND GetAttachedWindow() const { return m_window; }

protected:
    bool IsTopLevel() const { return m_topLevel; }
    int GetCaptionHeight() const { return m_captionRect.bottom; }

private:
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR tester) noexcept;

    HWND m_window = nullptr;
    bool m_topLevel = false;
    RECT m_closeRect{};
    RECT m_minimizeRect{};
    RECT m_captionRect{};
};
