#include "Platform/Vista/Shared/window/GenericWindow.h"

#include "Platform/Win32/WindowMap.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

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

// A class cannot be unregistered while it has windows, and must not outlive the DLL that holds its procedure.
// So the objects that use it own it together, and the last one unregisters it. Owners come and go on any thread, so
// that happens under the lock that Share takes: a new owner either finds the class unregistered, or takes it over
// from the one that was letting it go.
class CGenericWindow::WindowClass
{
public:
    // Null for a class that someone else has registered, or that cannot be registered.
    static std::shared_ptr<WindowClass> Share(HINSTANCE instance, const char* name)
    {
        Registrations& registrations = Known();
        const std::scoped_lock lock{registrations.mutex};
        Registration& known = registrations.classes[{instance, name}];
        if (std::shared_ptr<WindowClass> owner = known.owner.lock())
            return owner;

        // A class that is registered and known has lost its last owner, who has not unregistered it yet.
        if (WNDCLASSA existing{}; !GetClassInfoA(instance, name, &existing))
            known.atom = Register(instance, name);
        if (!known.atom)
            return nullptr;
        auto owner = std::make_shared<WindowClass>(instance, name);
        known.owner = owner;
        return owner;
    }

    WindowClass(HINSTANCE instance, const char* name) : m_key{instance, name} {}
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass()
    {
        Registrations& registrations = Known();
        const std::scoped_lock lock{registrations.mutex};
        const auto known = registrations.classes.find(m_key);
        // Someone who came after this owner let go has taken the class over.
        if (known == registrations.classes.end() || !known->second.owner.expired())
            return;
        // One that still has windows stays known, for the next owner to take over.
        if (UnregisterClassA(MAKEINTATOM(known->second.atom), m_key.first))
            registrations.classes.erase(known);
    }

    // Made before any object, so that it outlives the static ones.
    static void Prepare() { Known(); }

private:
    using Key = std::pair<HINSTANCE, std::string>;

    struct Registration
    {
        ATOM atom = 0; // 0 while the class is not ours
        std::weak_ptr<WindowClass> owner;
    };

    struct Registrations
    {
        std::mutex mutex;
        std::map<Key, Registration> classes;
    };

    static Registrations& Known()
    {
        static Registrations registrations;
        return registrations;
    }

    static ATOM Register(HINSTANCE instance, const char* name)
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = StaticWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = name;
        return RegisterClassA(&windowClass);
    }

    Key m_key;
};

CGenericWindow::CGenericWindow()
{
    // Made before any object, the map also outlives the static ones.
    Windows();
    WindowClass::Prepare();
}

CGenericWindow::~CGenericWindow()
{
    Destroy();
}

bool CGenericWindow::Create(const char* className, HWND parent, const char* title, const RECT& rect, DWORD style,
                            DWORD exStyle, HMENU menuOrId, void*)
{
    if (!className)
        className = kDefaultClassName;

    m_class = WindowClass::Share(Instance(), className);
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
