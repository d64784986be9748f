#include "Platform/Vista/Shared/window/GenericWindow.h"

#include "Platform/Win32/WindowMap.h"

namespace
{

constexpr const char* kDefaultClassName = "ZarvoGenericWindow";

WindowMap<CGenericWindow>& Windows()
{
    static WindowMap<CGenericWindow> windows;
    return windows;
}

// The object that a window's first messages carry.
CGenericWindow* CreationParameter(UINT message, LPARAM lParam)
{
    if ((message == WM_NCCREATE || message == WM_CREATE) && lParam)
        return static_cast<CGenericWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (message == WM_INITDIALOG)
        return reinterpret_cast<CGenericWindow*>(lParam);
    return nullptr;
}

} // namespace

CGenericWindow::CGenericWindow()
{
    // Made before any object, the map also outlives the static ones.
    Windows();
}

CGenericWindow::~CGenericWindow()
{
    Destroy();
    if (m_classAtom)
        UnregisterClassA(MAKEINTATOM(m_classAtom), Instance());
}

bool CGenericWindow::Create(const char* className, HWND parent, const char* title, const RECT& rect, DWORD style,
                            DWORD exStyle, HMENU menuOrId, void*)
{
    if (!className)
        className = kDefaultClassName;

    if (WNDCLASSA existing{}; !GetClassInfoA(Instance(), className, &existing))
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = StaticWindowProc;
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = className;
        m_classAtom = RegisterClassA(&windowClass);
    }

    m_window = CreateWindowExA(exStyle, className, title, style, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, parent, menuOrId, Instance(), this);
    return m_window != nullptr;
}

void CGenericWindow::Destroy()
{
    const HWND window = m_window;
    if (!window)
        return;
    // Only its own thread can destroy a window. One that survives must not find this object again.
    if (!DestroyWindow(window))
        Windows().Erase(window);
    m_window = nullptr;
}

INT_PTR CGenericWindow::DoModal(HWND parent)
{
    if (!parent)
        parent = m_parent;
    const bool wasEnabled = parent && IsWindowEnabled(parent);
    if (wasEnabled)
        EnableWindow(parent, FALSE);

    const INT_PTR result = DialogBoxParamA(Instance(), MAKEINTRESOURCEA(m_templateId), parent, StaticDialogProc,
                                           reinterpret_cast<LPARAM>(this));

    if (parent)
    {
        EnableWindow(parent, wasEnabled);
        if (!GetActiveWindow())
            SetActiveWindow(parent);
    }
    return result;
}

bool CGenericWindow::CreateModeless(HWND parent)
{
    m_window = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(m_templateId), parent ? parent : m_parent,
                                  StaticDialogProc, reinterpret_cast<LPARAM>(this));
    return m_window != nullptr;
}

void CGenericWindow::EndDialog(INT_PTR result)
{
    ::EndDialog(m_window, result);
}

void CGenericWindow::OnOK()
{
    if (DataExchange(true))
        EndDialog(IDOK);
}

void CGenericWindow::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CGenericWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        m_isDialog = false;
        return OnCreate(reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_INITDIALOG:
        m_isDialog = true;
        return OnInitDialog();
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return FALSE;
        if (LOWORD(wParam) == IDOK)
            OnOK();
        else if (LOWORD(wParam) == IDCANCEL)
            OnCancel();
        else
            return FALSE;
        return TRUE;
    default:
        return m_isDialog ? FALSE : DefWindowProcA(window, message, wParam, lParam);
    }
}

bool CGenericWindow::DataExchange(bool)
{
    return true;
}

LRESULT CGenericWindow::OnCreate(const CREATESTRUCTA*)
{
    return 0;
}

bool CGenericWindow::OnInitDialog()
{
    DataExchange(false);
    return true;
}

bool CGenericWindow::OnCommand(WORD, WORD, HWND)
{
    return false;
}

LRESULT CALLBACK CGenericWindow::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CGenericWindow* object = Windows().Find(window);
    LRESULT result = 0;
    try
    {
        // A window is bound once: anyone can send these messages again later, with any pointer in them.
        if (CGenericWindow* creator = object ? nullptr : CreationParameter(message, lParam))
        {
            Windows().Insert(window, creator);
            object = creator;
            object->m_window = window;
        }
        if (object)
            result = object->WindowProc(window, message, wParam, lParam);
    }
    catch (...)
    {
    }

    if (object && (message == WM_DESTROY || message == WM_NCDESTROY))
    {
        object->m_window = nullptr;
        Windows().Erase(window);
    }
    return result;
}

INT_PTR CALLBACK CGenericWindow::StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StaticWindowProc(window, message, wParam, lParam);
}

HINSTANCE CGenericWindow::Instance() const
{
    return m_instance ? m_instance : GetModuleHandleA(nullptr);
}
