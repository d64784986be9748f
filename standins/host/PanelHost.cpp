/*
 * Shows a plug-in's panel in a child window inside a bare frame. The constructor creates the
 * plug-in and its GUI, then windows of the GUI's size, and then activates the panel. Serve waits
 * for input or a change event: changes go to the panel as parameters, while input passes through
 * the window procedures and, for the child, the dispatcher to OnPanelEvent, which makes the
 * matching plug-in call. A timer on the frame drives meters and redrawing. The windows and the
 * plug-in hold pointers into the host, so it must stay where it is.
 */
#include "standins/host/PanelHost.h"

#include "framework/gui/StandardGUI.h"
#include "plugin/HostMessages.h"
#include "plugin/algorithm/PanelParameters.h"
#include "resources/ResourceIds.h"

#include <utility>

namespace
{

// The panel's window is of this class in both cases; the wide class is for the frame alone.
constexpr char kWindowClass[] = "VexoAudioPanelHost";
constexpr wchar_t kUnicodeWindowClass[] = L"VexoAudioPanelHostW";
constexpr char kTitle[] = "VexoAudio";
constexpr wchar_t kUnicodeTitle[] = L"VexoAudio";
constexpr UINT_PTR kIdleTimer = 1;
constexpr UINT kIdleIntervalMs = 30;
constexpr long kSampleRate = 48000;

// The frame's user data is the panel's to read, so a window keeps its host in its extra bytes.
constexpr int kHostSlot = 0;

// The main render effect's change events, and the parameters that tell the panel of them.
constexpr std::pair<const char*, PanelParameter> kChanges[] = {
    {"Global\\PresetChangeNotification0", PARAM_PRESET_CHANGE_NOTIFICATION},
    {"Global\\ParameterChangeNotification0", PARAM_PARAMETER_CHANGE_NOTIFICATION},
};

// A class with no cursor, icon or background of its own, and room for its host in the extra bytes; in either width.
template <typename WindowClass, typename Char>
WindowClass BareWindowClass(WNDPROC procedure, HINSTANCE program, const Char* name)
{
    return {.style = 0,
            .lpfnWndProc = procedure,
            .cbClsExtra = 0,
            .cbWndExtra = sizeof(LONG_PTR),
            .hInstance = program,
            .hIcon = nullptr,
            .hCursor = nullptr,
            .hbrBackground = nullptr,
            .lpszMenuName = nullptr,
            .lpszClassName = name};
}

// The failure text is built before the call even when all is well, so it must not depend on the
// failure.
void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error{failure};
}

} // namespace

PanelHost::PanelHost(const PluginLibrary& plugin, std::string endpoint)
    : m_plugin{plugin}, m_endpoint{std::move(endpoint)}
{
}

// Delegating makes the destructor run when a later step throws.
PanelHost::PanelHost(const PluginLibrary& plugin, PanelOptions options) : PanelHost{plugin, std::move(options.endpoint)}
{
    // The panel comes first, because the windows take their size from its view.
    CreatePanel(options.guiCode, options.origin);
    CreateWindows(options.unicode);
    // The plug-in is given the address of the member, which must hold the finished window by now.
    m_instance.window = &m_window;
    m_plugin.ZP_SetWindow(&m_instance);
    Require(m_plugin.ZP_ActivateWindow(&m_instance) == kNoErr, "cannot activate the panel");

    // The activation has created the events, unless another program had.
    for (std::size_t index = 0; index < m_changeEvents.size(); ++index)
        m_changeEvents[index].Reset(OpenEventA(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, kChanges[index].first));

    // A lambda without captures can serve as a plain callback, so the host travels as its first
    // argument. Events that arose before this point do not reach OnPanelEvent.
    m_dispatcher.InstallEventHandler(this, nullptr, [](void* host, ZEEventTypes type, ZCEventData* event, void*) {
        return static_cast<PanelHost*>(host)->OnPanelEvent(type, event);
    });
    ShowWindow(m_frame.Get(), SW_SHOW);
    // Without a callback the timer arrives as WM_TIMER in OnFrameMessage. The direct call that
    // follows spares the panel the wait for the first tick.
    SetTimer(m_frame.Get(), kIdleTimer, kIdleIntervalMs, nullptr);
    Idle();
}

PanelHost::~PanelHost()
{
    // Removed first, so that messages sent while the panel and the windows go away no longer lead
    // to calls on a deleted instance.
    m_dispatcher.InstallEventHandler(nullptr, nullptr, nullptr);
    m_plugin.ZP_DeleteInstance(&m_instance);
}

void PanelHost::CreatePanel(const std::string& guiCode, const ZCPoint<short>& origin)
{
    const std::string noPanel = "there is no panel for the GUI code \"" + guiCode + "\"";
    // Four characters and a terminator. The length is checked before the copy, so a code of
    // another length counts as an unknown panel.
    char code[5] = {};
    Require(guiCode.size() == 4, noPanel);
    guiCode.copy(code, 4);
    m_instance.componentInfo.subType = ZCFourCC{code};

    // The steps build on each other, and the && stops at the first that fails.
    Require(m_plugin.ZP_CreateInstance(&m_instance) == kNoErr &&
                m_plugin.ZP_InitAlgToHardware(&m_instance, nullptr, 0, kSampleRate) == kNoErr &&
                m_plugin.ZP_CreateGUI(&m_instance) == kNoErr,
            "cannot create the plug-in");
    // Not done with Require: its arguments are evaluated in no fixed order and also on success,
    // but the description of the error is worth reading only after the call has failed.
    if (m_plugin.ZP_InitGUI(&m_instance) != kNoErr)
        throw std::runtime_error{noPanel + " (" + m_instance.gui->GetDescriptionError() + ")"};

    // An origin of 0, 0 means that none was asked for. Otherwise the hatch keeps the size of the
    // view and starts at the origin.
    if (origin != ZCPoint<short>{})
    {
        ZURect<short> view;
        m_plugin.ZP_GetViewRect(&m_instance, &view);
        const ZURect<short> hatch = MakeRect(origin.x, origin.y, view.Width(), view.Height());
        m_plugin.ZP_InitHatch(&m_instance, &hatch);
    }
}

// The panel draws its own title strip and buttons, so the frame is bare and exactly its size.
void PanelHost::CreateWindows(bool unicode)
{
    const HINSTANCE program = GetModuleHandleA(nullptr);
    const auto windowClass = BareWindowClass<WNDCLASSA>(&WindowProcedure, program, kWindowClass);
    // The result is not needed: a second host in the same process finds the class registered
    // already, and a class that is really missing shows up when the windows are created.
    RegisterClassA(&windowClass);

    ZURect<short> view;
    m_plugin.ZP_GetViewRect(&m_instance, &view);
    // Centres the frame: a view 800 wide on a screen of 1920 starts at (1920 - 800) / 2 = 560.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - view.right) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - view.bottom) / 2;
    constexpr DWORD frameStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    if (unicode)
    {
        const auto unicodeClass = BareWindowClass<WNDCLASSW>(&UnicodeWindowProcedure, program, kUnicodeWindowClass);
        RegisterClassW(&unicodeClass);
        m_frame.Reset(CreateWindowExW(WS_EX_APPWINDOW, kUnicodeWindowClass, kUnicodeTitle, frameStyle, left, top,
                                      view.right, view.bottom, nullptr, nullptr, program, nullptr));
    }
    else
    {
        m_frame.Reset(CreateWindowExA(WS_EX_APPWINDOW, kWindowClass, kTitle, frameStyle, left, top, view.right,
                                      view.bottom, nullptr, nullptr, program, nullptr));
    }
    m_window = ZCWindow{CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, 0, 0, view.right, view.bottom,
                                        m_frame.Get(), nullptr, program, nullptr)};
    // One check does for both, since a child window cannot be created without its parent.
    Require(m_frame && GetPanelWindow(), "cannot create a window");

    // Messages sent during creation come before this and find 0 in the slot, so OnMessage leaves
    // them to the default procedure.
    for (const HWND window : {m_frame.Get(), GetPanelWindow()})
        SetWindowLongPtrA(window, kHostSlot, reinterpret_cast<LONG_PTR>(this));
    // The window holds a bare pointer to the member's text, so m_endpoint must not change while
    // the frame exists. Without an endpoint the user data stays 0.
    if (!m_endpoint.empty())
        SetWindowLongPtrA(m_frame.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_endpoint.c_str()));

    // The icon lies in the plug-in's module, not in this program. LoadIcon gives a shared icon,
    // which needs no destroying.
    const HICON icon = LoadIconA(m_plugin.GetModule(), MAKEINTRESOURCEA(IDI_PRODUCT));
    SendMessageA(m_frame.Get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

// Handles at most one round of changes and one message, then returns, so that the caller can check
// its own condition in between.
void PanelHost::Serve(DWORD timeoutMs)
{
    const HANDLE events[] = {m_changeEvents[0].Get(), m_changeEvents[1].Get()};
    // Both events or neither, as a null handle would make the whole wait fail. With a count of 0
    // the comparison below cannot hold; with 2, results 0 and 1 are events and 2 is input.
    const DWORD count = events[0] && events[1] ? std::size(events) : 0;
    // MWMO_INPUTAVAILABLE makes the wait return for messages that were already in the queue. Since
    // one is removed at a time, the rest would otherwise lie there until new input came.
    const DWORD woken = MsgWaitForMultipleObjectsEx(count, events, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + count)
        ForwardChanges();

    // One message at a time, so that changes are seen even while messages keep coming.
    if (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Another listener may have reset an event already, so their state says nothing: the panel is told of both.
void PanelHost::ForwardChanges()
{
    for (std::size_t index = 0; index < m_changeEvents.size(); ++index)
    {
        BUFFER_HEADER* buffers = nullptr;
        // Reset before the panel is told: a change signalled during the update sets the event
        // again and wakes the next wait.
        ResetEvent(m_changeEvents[index].Get());
        m_plugin.ZP_UpdatePar(&m_instance, kChanges[index].second, 1, &buffers);
    }
}

void PanelHost::Idle()
{
    // The meters are read first, so that the idle work can draw with fresh levels.
    m_plugin.ZP_MetersReadFromDSP(&m_instance);
    m_plugin.ZP_DoIdle(&m_instance);
}

// True means that the message is dealt with and the window procedure answers 0; false passes it to
// the default procedure. The child's messages go to the dispatcher, the frame's to OnFrameMessage.
bool PanelHost::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* const host = reinterpret_cast<PanelHost*>(GetWindowLongPtrA(window, kHostSlot));
    if (!host)
        return false;

    // The event is built on a pointer to this structure, which therefore has to live as long as
    // the event.
    const MSG system{window, message, wParam, lParam, 0, {}};
    ZCEventMessage event{&system};
    return window == host->GetPanelWindow() ? host->m_dispatcher.HandleEvent(event) : host->OnFrameMessage(message);
}

// As it is noexcept, an exception from the panel ends the program here instead of unwinding
// through the system's code.
LRESULT CALLBACK PanelHost::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return OnMessage(window, message, wParam, lParam) ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PanelHost::UnicodeWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    // A wide window needs the wide default procedure, or its title would be read as narrow text.
    return OnMessage(window, message, wParam, lParam) ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

bool PanelHost::OnFrameMessage(UINT message)
{
    switch (message)
    {
    case WM_TIMER:
        Idle();
        return true;
    case WM_SETFOCUS:
        // Keys go to the window with the focus, and the panel listens in the child.
        SetFocus(GetPanelWindow());
        return true;
    case kMinimizeHostMessage:
        ShowWindow(m_frame.Get(), SW_MINIMIZE);
        return true;
    case WM_CLOSE:
        // Only noted, and kept from the default procedure, which would destroy the window while
        // the host still uses it. The caller's loop sees the flag and lets the destructor clean
        // up.
        m_closeRequested = true;
        return true;
    default:
        return false;
    }
}

// Event types without a case here count as handled too.
bool PanelHost::OnPanelEvent(ZEEventTypes type, ZCEventData* event)
{
    bool handled = true;
    switch (type)
    {
    case ZEEventTypes::MouseDown:
        m_plugin.ZP_DoMouseDown(&m_instance, event);
        break;
    case ZEEventTypes::MouseMove:
        m_plugin.ZP_DoMouseMove(&m_instance, event);
        break;
    case ZEEventTypes::MouseUp:
        m_plugin.ZP_DoMouseUp(&m_instance, event);
        break;
    case ZEEventTypes::MouseWheel:
        m_plugin.ZP_DoMouseWheel(&m_instance, event);
        break;
    case ZEEventTypes::KeyDown:
        // Key presses start as not handled, and the panel says whether it used them. A key release
        // is reported as not handled in any case, so the default procedure sees it as well.
        handled = false;
        m_plugin.ZP_DoKeyDown(&m_instance, event, &handled);
        break;
    case ZEEventTypes::KeyUp:
        handled = false;
        m_plugin.ZP_DoKeyUp(&m_instance, event);
        break;
    case ZEEventTypes::Paint:
    {
        const ZURect<short> area = event->GetUpdateRect();
        // Marks the area as stale, and the idle call draws it now instead of at the next tick.
        m_plugin.ZP_SetRefresh(&m_instance, &area);
        m_plugin.ZP_DoIdle(&m_instance);
        break;
    }
    case ZEEventTypes::Activate:
        m_plugin.ZP_ActivateWindow(&m_instance);
        break;
    case ZEEventTypes::Deactivate:
        m_plugin.ZP_DeactivateWindow(&m_instance);
        break;
    }
    return handled;
}
