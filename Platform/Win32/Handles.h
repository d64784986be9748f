// Owners of the Windows handle types.
#pragma once

#include "Platform/Win32/UniqueResource.h"

#include <windows.h>

// Wrappers, because the address of an imported function is no constant.
namespace closers
{
// clang-format off
inline void Handle(HANDLE handle) { CloseHandle(handle); }
inline void Key(HKEY key) { RegCloseKey(key); }
inline void View(void* view) { UnmapViewOfFile(view); }
inline void Module(HMODULE module) { FreeLibrary(module); }
inline void Global(HGLOBAL memory) { GlobalFree(memory); }
inline void Local(void* memory) { LocalFree(memory); }
inline void Window(HWND window) { DestroyWindow(window); }
inline void Menu(HMENU menu) { DestroyMenu(menu); }
inline void GdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void MemoryDC(HDC context) { DeleteDC(context); }
// clang-format on
} // namespace closers

using UniqueHandle = UniqueResource<HANDLE, closers::Handle>;
using UniqueKey = UniqueResource<HKEY, closers::Key>;
using UniqueView = UniqueResource<void*, closers::View>;
using UniqueModule = UniqueResource<HMODULE, closers::Module>;
using UniqueGlobal = UniqueResource<HGLOBAL, closers::Global>;
using UniqueWindow = UniqueResource<HWND, closers::Window>;
using UniqueMenu = UniqueResource<HMENU, closers::Menu>;
using UniqueMemoryDC = UniqueResource<HDC, closers::MemoryDC>;

template <typename T>
using UniqueLocal = UniqueResource<T*, closers::Local>;

template <typename Object>
using UniqueGdiObject = UniqueResource<Object, closers::GdiObject>;

// A window's device context, or the screen's for a null window, given back to the window when it ends.
class WindowDC
{
public:
    explicit WindowDC(HWND window) : m_window{window}, m_context{GetDC(window)} {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC()
    {
        if (m_context)
            ReleaseDC(m_window, m_context);
    }

    HDC Get() const { return m_context; }
    explicit operator bool() const { return m_context != nullptr; }

private:
    HWND m_window;
    HDC m_context;
};

// Closes at once, for a caller to whom the close may fail: a file's last write can show there.
inline bool CloseChecked(UniqueHandle& handle)
{
    return CloseHandle(handle.Detach()) != FALSE;
}

// For the calls that fail with INVALID_HANDLE_VALUE instead of null.
inline UniqueHandle OwnFile(HANDLE file)
{
    return UniqueHandle{file == INVALID_HANDLE_VALUE ? nullptr : file};
}
