/*
 * Works the panel by sending window messages straight to its window and reads the outcome from its
 * parameters and controls. Input methods look a control up by parameter, aim at its centre and go
 * through SendMouse, which remembers the point so that Release can lift the button there. A menu
 * or message box runs a modal loop inside Click, so ChooseFromMenu and ClickAndAnswer set up an
 * OnWindowShown beforehand; its timer fires within that loop and deals with the window.
 */
#include "tests/support/TestPanel.h"

#include "framework/controls/Slider.h"

#include <cmath>
#include <stdexcept>

namespace
{

constexpr DWORD kPatienceMs = 20000;
constexpr char kDialogClass[] = "#32770";
constexpr char kMenuClass[] = "#32768";
constexpr int kMessageBoxTextId = 0xFFFF;

// While it lives, hands the first visible window of a class to the handler, from within whatever modal loop runs.
class OnWindowShown
{
public:
    // The timer belongs to no window, so whichever message loop runs on this thread dispatches it,
    // a menu's or message box's own loop included.
    OnWindowShown(const char* windowClass, std::function<void(HWND)> handler)
        : m_class{windowClass}, m_handler{std::move(handler)}, m_timer{SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Look)}
    {
        // A timer procedure gets no user data, so Look finds the object through this static, which
        // allows one live object at a time. Setting it after the timer is early enough, because
        // Look can run only once messages are dispatched.
        current = this;
    }

    OnWindowShown(const OnWindowShown&) = delete;
    ~OnWindowShown() { KillTimer(nullptr, m_timer); }

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // Passing the previous window back in continues the search after it, and null ends the
        // loop.
        for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, current->m_class, nullptr));)
        {
            // Other programs and threads have windows of these system classes too, and answering
            // one of theirs would disturb them.
            if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            {
                // Stopped before the handler runs, since a handler that dispatches messages could
                // otherwise be entered again for the same window.
                KillTimer(nullptr, timer);
                return current->m_handler(window);
            }
        }
    }

    static inline OnWindowShown* current = nullptr;
    const char* m_class;
    std::function<void(HWND)> m_handler;
    UINT_PTR m_timer;
};

std::string TextOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

POINT Centre(const ZURect<short>& rect)
{
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

} // namespace

// The host is built from the library, so m_library has to stay declared before m_host; destruction
// then takes the host down first.
TestPanel::TestPanel(const PanelOptions& options) : m_host{m_library, options}
{
    // The real pointer must not rest on the panel and add events of its own.
    SetCursorPos(0, 0);
}

sCONTROL_PARAM& TestPanel::Param(uint32_t parameter)
{
    return Instance()->algorithm->GetParamVector()->at(parameter);
}

// Reads the slot of the setup that is active now, so the answer can change when the setup does.
double TestPanel::Value(uint32_t parameter)
{
    return Param(parameter).realWorld[Instance()->algorithm->GetActiveSetup()];
}

cControl_X& TestPanel::Control(uint32_t parameter, const std::string& controlClass)
{
    for (cControl_X* control : Param(parameter).controls)
    {
        if (controlClass.empty() ? control->IsInteractive() : control->GetControlClass() == controlClass)
            return *control;
    }
    throw std::runtime_error{Param(parameter).name + " has no such control"};
}

POINT TestPanel::CentreOf(cControl_X& control) const
{
    return Centre(control.GetBounds());
}

std::string TestPanel::SoundModeLabel()
{
    return Control(PARAM_LABEL_SPEAKERS, "Popup").GetCaption()->GetText();
}

void TestPanel::Set(uint32_t parameter, long state)
{
    BUFFER_HEADER* buffers = nullptr;
    m_library.ZP_UpdatePar(Instance(), parameter, state, &buffers);
    m_host.Idle();
}

// SendMessageA returns only when the panel has handled the message. A press that opens a menu
// therefore comes back after the menu has closed.
void TestPanel::SendMouse(UINT message, POINT point, WPARAM buttons)
{
    m_pointer = point;
    SendMessageA(Window(), message, buttons, MAKELPARAM(point.x, point.y));
}

void TestPanel::Click(uint32_t parameter)
{
    SendMouse(WM_LBUTTONDOWN, CentreOf(Control(parameter)), MK_LBUTTON);
    Release();
}

void TestPanel::PressAndDrag(uint32_t parameter, double fraction)
{
    // The cast is unchecked; the class name asked for here is what vouches for the type.
    auto& slider = static_cast<CSlider_X&>(Control(parameter, "TooltipSlider"));
    const ZURect<short> bounds = slider.GetBounds();
    const ZURect<short> thumb = slider.GetThumbRect();
    // The distance is relative to the present state, because the drag starts at the thumb and not
    // at the end of the scale.
    const double distance = fraction - Param(parameter).GetNormalizedState(Instance()->algorithm->GetActiveSetup());

    // The thumb is as wide as the slider in one direction, and travels in the other.
    const POINT start = Centre(thumb);
    const bool vertical = bounds.Height() > bounds.Width();
    const double dx = vertical ? 0.0 : distance * (bounds.Width() - thumb.Width());
    // Up is more, hence the minus. With a height of 100, a thumb of 20 and a move from 0.25 to
    // 0.75, the thumb goes 0.5 * 80 = 40 pixels up, by way of 20.
    const double dy = vertical ? -distance * (bounds.Height() - thumb.Height()) : 0.0;
    SendMouse(WM_LBUTTONDOWN, start, MK_LBUTTON);
    for (const double part : {0.5, 1.0})
        SendMouse(WM_MOUSEMOVE, {start.x + std::lround(dx * part), start.y + std::lround(dy * part)}, MK_LBUTTON);
}

void TestPanel::Release()
{
    SendMouse(WM_LBUTTONUP, m_pointer);
}

void TestPanel::Drag(uint32_t parameter, double fraction)
{
    PressAndDrag(parameter, fraction);
    Release();
}

void TestPanel::Type(uint32_t parameter, const std::string& text)
{
    SendMouse(WM_LBUTTONDOWN, CentreOf(Control(parameter, "Value")), MK_LBUTTON);
    Release();
    for (const char character : text)
        SendMessageA(Window(), WM_CHAR, character, 0);
    // Sent messages bypass TranslateMessage, so the digits go as WM_CHAR and Enter as the key
    // itself.
    SendMessageA(Window(), WM_KEYDOWN, VK_RETURN, 0);
}

std::vector<std::string> TestPanel::ChooseFromMenu(uint32_t parameter, int position, const Meanwhile& meanwhile)
{
    std::vector<std::string> items;
    const OnWindowShown chooser{kMenuClass, [&](HWND window) {
                                    const auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
                                    for (int index = 0; index < GetMenuItemCount(menu); ++index)
                                    {
                                        char text[256] = {};
                                        GetMenuStringA(menu, index, text, sizeof text, MF_BYPOSITION);
                                        const bool checked = GetMenuState(menu, index, MF_BYPOSITION) & MF_CHECKED;
                                        items.push_back(checked ? std::string{"["} + text + "]" : text);
                                    }
                                    if (meanwhile)
                                        meanwhile();
                                    // A new menu has no item selected, so position 0 takes one
                                    // Down and position 2 takes three. The keys are posted because
                                    // the menu's loop reads them from the queue once this handler
                                    // has returned.
                                    for (int step = 0; step <= position; ++step)
                                        PostMessageA(Window(), WM_KEYDOWN, VK_DOWN, 0);
                                    PostMessageA(Window(), WM_CHAR, '\r', 0);
                                }};
    Click(parameter);
    return items;
}

ShownBox TestPanel::ClickAndAnswer(uint32_t parameter, int button, const Meanwhile& meanwhile)
{
    ShownBox shown;
    const OnWindowShown answerer{kDialogClass, [&](HWND box) {
                                     // The texts are read first, while the box still exists.
                                     shown = {TextOf(box), TextOf(GetDlgItem(box, kMessageBoxTextId))};
                                     if (meanwhile)
                                         meanwhile();
                                     EndDialog(box, button);
                                 }};
    Click(parameter);
    return shown;
}

bool TestPanel::WaitUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the host is served, so one that already holds costs no wait.
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    for (const DWORD start = GetTickCount(); !condition(); m_host.Serve(10))
    {
        if (GetTickCount() - start > kPatienceMs)
            return false;
    }
    return true;
}
