/*
 * Translates native window messages into ZCEventData records and passes them to one installed
 * callback. HandleEvent answers a few messages itself and gives the rest to ReadMessage, which
 * sends keys and mouse messages on to their own readers. A reader fills the event and returns its
 * type, or nothing when the message is of no interest. Dispatch then keeps a copy and calls the
 * callback, whose answer decides whether the message counts as dealt with.
 */
#include "framework/gui/Dispatcher.h"

#include "framework/core/Errors.h"
#include "framework/graphics/Rectangles.h"

#include <windows.h>
#include <windowsx.h>

#include <optional>
#include <ranges>

namespace
{

struct ButtonMessage
{
    UINT message;
    ZEEventTypes type;
    EMouseButton button;
};

// In a window class that asks for double clicks, the second press comes as a DBLCLK message in
// place of DOWN. Both are mapped to MouseDown, or every second press of a quick series would be
// lost.
constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, ZEEventTypes::MouseDown, kLeftMouseButton},
    {WM_LBUTTONDBLCLK, ZEEventTypes::MouseDown, kLeftMouseButton},
    {WM_LBUTTONUP, ZEEventTypes::MouseUp, kLeftMouseButton},
    {WM_MBUTTONDOWN, ZEEventTypes::MouseDown, kMiddleMouseButton},
    {WM_MBUTTONDBLCLK, ZEEventTypes::MouseDown, kMiddleMouseButton},
    {WM_MBUTTONUP, ZEEventTypes::MouseUp, kMiddleMouseButton},
    {WM_RBUTTONDOWN, ZEEventTypes::MouseDown, kRightMouseButton},
    {WM_RBUTTONDBLCLK, ZEEventTypes::MouseDown, kRightMouseButton},
    {WM_RBUTTONUP, ZEEventTypes::MouseUp, kRightMouseButton},
};

struct VirtualKey
{
    WPARAM code;
    ZEKeyCode key;
};

// Keys that are not listed give no event of their own; those that type something arrive as
// WM_CHAR.
constexpr VirtualKey kVirtualKeys[] = {
    {VK_TAB, ZEKeyCode::Tab},        {VK_RETURN, ZEKeyCode::Enter},  {VK_ESCAPE, ZEKeyCode::Escape},
    {VK_BACK, ZEKeyCode::Backspace}, {VK_DELETE, ZEKeyCode::Delete}, {VK_LEFT, ZEKeyCode::Left},
    {VK_RIGHT, ZEKeyCode::Right},    {VK_UP, ZEKeyCode::Up},         {VK_DOWN, ZEKeyCode::Down},
    {VK_PRIOR, ZEKeyCode::PageUp},   {VK_NEXT, ZEKeyCode::PageDown}, {VK_HOME, ZEKeyCode::Home},
    {VK_END, ZEKeyCode::End},
};

// Wheel messages carry screen coordinates and the other mouse messages client coordinates, so only
// the wheel's position is converted.
void ReadPointer(const MSG& message, ZCEventData& event)
{
    POINT position{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (message.message == WM_MOUSEWHEEL)
        ScreenToClient(message.hwnd, &position);
    event.SetPosition(MakePoint(position.x, position.y));
    event.SetShiftDown(message.wParam & MK_SHIFT);
}

std::optional<ZEEventTypes> ReadMouseMessage(const MSG& message, ZCEventData& event)
{
    // In a move the flags tell which buttons are held; in a press or release, only the button that
    // changed.
    bool* buttons = event.GetMouseButtonPressed();
    switch (message.message)
    {
    case WM_MOUSEMOVE:
    {
        // Windows drops the request once it has sent WM_MOUSELEAVE, so it is renewed with every
        // move.
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, message.hwnd, 0};
        TrackMouseEvent(&tracking);
        ReadPointer(message, event);
        buttons[kLeftMouseButton] = message.wParam & MK_LBUTTON;
        buttons[kMiddleMouseButton] = message.wParam & MK_MBUTTON;
        buttons[kRightMouseButton] = message.wParam & MK_RBUTTON;
        return ZEEventTypes::MouseMove;
    }
    case WM_MOUSEWHEEL:
        ReadPointer(message, event);
        event.SetWheelDelta(GET_WHEEL_DELTA_WPARAM(message.wParam));
        return ZEEventTypes::MouseWheel;
    case WM_MOUSELEAVE:
        event.SetPosition({ZCEventData::kNowhere, ZCEventData::kNowhere});
        return ZEEventTypes::MouseMove;
    case WM_CAPTURECHANGED:
        // The parameter is the window that gains the capture. If that is this window, nothing was
        // lost.
        if (reinterpret_cast<HWND>(message.lParam) == message.hwnd)
            return std::nullopt;
        event.SetPosition({ZCEventData::kNowhere, ZCEventData::kNowhere});
        // Windows also sends this message after the window's own ReleaseCapture, so the callback
        // can get this second release after an ordinary one and must cope with it.
        buttons[kLeftMouseButton] = true;
        return ZEEventTypes::MouseUp;
    default:
        break;
    }

    const auto* known = std::ranges::find(kButtonMessages, message.message, &ButtonMessage::message);
    if (known == std::ranges::end(kButtonMessages))
        return std::nullopt;
    ReadPointer(message, event);
    buttons[known->button] = true;
    return known->type;
}

std::optional<ZEEventTypes> ReadKeyMessage(const MSG& message, ZCEventData& event)
{
    // Key messages do not carry the state of Shift, so it is asked for. GetKeyState matches the
    // moment of the message, not the present state of the keyboard.
    event.SetShiftDown(GetKeyState(VK_SHIFT) < 0);
    // The flag says that the key was down before, which holds for every WM_KEYUP, so releases are
    // left out.
    event.SetRepeat(message.message != WM_KEYUP && (HIWORD(message.lParam) & KF_REPEAT));
    if (message.message == WM_CHAR)
    {
        // Control characters have already come as keys.
        if (message.wParam < ' ')
            return std::nullopt;
        event.SetCharacter(static_cast<char32_t>(message.wParam));
        return ZEEventTypes::KeyDown;
    }

    // Pressing A finds nothing here and becomes an event through its WM_CHAR. Tab is found here,
    // and its WM_CHAR with code 9 is dropped above.
    const auto* known = std::ranges::find(kVirtualKeys, message.wParam, &VirtualKey::code);
    if (known == std::ranges::end(kVirtualKeys))
        return std::nullopt;
    event.SetKeyCode(known->key);
    return message.message == WM_KEYDOWN ? ZEEventTypes::KeyDown : ZEEventTypes::KeyUp;
}

std::optional<ZEEventTypes> ReadMessage(const MSG& message, ZCEventData& event)
{
    switch (message.message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return ReadKeyMessage(message, event);
    case WM_SETFOCUS:
        return ZEEventTypes::Activate;
    case WM_KILLFOCUS:
        return ZEEventTypes::Deactivate;
    case WM_PAINT:
    {
        PAINTSTRUCT paint{};
        // Without this pair the area stays invalid and Windows keeps sending WM_PAINT. Afterwards
        // the window has no update area left to ask for, so the rectangle is taken from the
        // structure.
        BeginPaint(message.hwnd, &paint);
        EndPaint(message.hwnd, &paint);
        event.SetUpdateRect(
            RectFromEdges(paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom));
        return ZEEventTypes::Paint;
    }
    default:
        return ReadMouseMessage(message, event);
    }
}

} // namespace

ZCDispatcherAbs::ZCDispatcherAbs() = default;
ZCDispatcherAbs::ZCDispatcherAbs(const ZCDispatcherAbs&) = default;
ZCDispatcherAbs& ZCDispatcherAbs::operator=(const ZCDispatcherAbs&) = default;
ZCDispatcherAbs::~ZCDispatcherAbs() = default;

// Replaces the earlier handler. With a null callback HandleEvent leaves every message to the
// default handling.
long ZCDispatcherAbs::InstallEventHandler(void* owner, void* userData, Callback callback)
{
    m_owner = owner;
    m_userData = userData;
    m_callback = callback;
    return kNoErr;
}

bool ZCDispatcherAbs::Dispatch(ZEEventTypes type, ZCEventData& event)
{
    // The callback gets the caller's record, because it may cause further messages before it is done with this one.
    m_lastEvent = ZCEventData(event);
    return m_callback && m_callback(m_owner, type, &event, m_userData);
}

ZCDispatcherWIN::ZCDispatcherWIN() = default;
ZCDispatcherWIN::ZCDispatcherWIN(const ZCDispatcherWIN&) = default;
ZCDispatcherWIN& ZCDispatcherWIN::operator=(const ZCDispatcherWIN&) = default;
ZCDispatcherWIN::~ZCDispatcherWIN() = default;

bool ZCDispatcherWIN::HandleEvent(ZCEventMessage& message)
{
    const MSG* native = message.Get();
    // Must come before ReadMessage, which validates the window: without a callback nobody would
    // learn of the area to be painted.
    if (!native || !GetDispatcherCallBack())
        return false;

    // The GUI sets the cursor on every move, and paints the window itself from its back buffer: the default handling of
    // these would make it flicker.
    if (native->message == WM_SETCURSOR)
        return LOWORD(native->lParam) == HTCLIENT;
    if (native->message == WM_ERASEBKGND)
        return true;

    ZCEventData event;
    event.SetSystemMsg(message);
    const std::optional<ZEEventTypes> type = ReadMessage(*native, event);
    // A message that gives no event returns false, and so does one that the callback did not use;
    // both go on to the default handling.
    return type && Dispatch(*type, event);
}

bool ZCDispatcherWIN::DoMouseClickOutsideWindow()
{
    // No message lies behind this event, so it carries none.
    ZCEventData event;
    return Dispatch(ZEEventTypes::Deactivate, event);
}
