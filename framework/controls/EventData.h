// The record that carries a mouse, key or window event from the host to a GUI and its controls.
#pragma once

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

#include <cstdint>

struct tagMSG;

enum class ZEEventTypes
{
    MouseDown,
    MouseMove,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Paint,
    Activate,
    Deactivate
};

// Keys that type something come as None, with a character.
enum class ZEKeyCode : int32_t
{
    None,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

// Positions in the array of pressed buttons.
enum EMouseButton
{
    kLeftMouseButton,
    kMiddleMouseButton,
    kRightMouseButton,
    kNumMouseButtons
};

// Refers to a window message, which it does not own. A copy-constructed one refers to none.
class ZARVO_API ZCEventMessage
{
public:
    explicit ZCEventMessage(const tagMSG* message = nullptr);
    ZCEventMessage(const ZCEventMessage&);
    ZCEventMessage& operator=(const ZCEventMessage&);
    ~ZCEventMessage();

    const tagMSG* Get() const { return m_message; }

private:
    const tagMSG* m_message;
};

class ZARVO_API ZCEventData
{
public:
    static constexpr int32_t kWheelNotch = 120;
    // The coordinate of a pointer that has left the window.
    static constexpr short kNowhere = -0x4000;

    ZCEventData();
    ZCEventData(const ZCEventData&);
    ZCEventData& operator=(const ZCEventData&);
    virtual ~ZCEventData();

    // What a paint event asks for.
    ZURect<short> GetUpdateRect() const { return m_updateRect; }
    void SetUpdateRect(const ZURect<short>& rect) { m_updateRect = rect; }

    ZARVO_API short GetControlID() const { return m_controlId; }
    ZARVO_API void SetControlID(short id) { m_controlId = id; }
    ZARVO_API short GetCommand() const { return m_command; }
    ZARVO_API void SetCommand(const short& command) { m_command = command; }

    // In the window's client coordinates.
    ZCPoint<short> GetPosition() const { return m_position; }
    void SetPosition(const ZCPoint<short>& position) { m_position = position; }

    // Positive away from the user.
    int32_t GetWheelDelta() const { return m_wheelDelta; }
    void SetWheelDelta(int32_t delta) { m_wheelDelta = delta; }

    ZEKeyCode GetKeyCode() const { return m_keyCode; }
    void SetKeyCode(ZEKeyCode key) { m_keyCode = key; }
    char32_t GetCharacter() const { return m_character; }
    void SetCharacter(char32_t character) { m_character = character; }
    // The key is being held, and this is not its first event.
    bool IsRepeat() const { return m_repeat; }
    void SetRepeat(bool repeat) { m_repeat = repeat; }

    // Indexed by EMouseButton. A press or release names only the button that changed.
    bool* GetMouseButtonPressed();

    bool IsShiftDown() const { return m_shift; }
    void SetShiftDown(bool down) { m_shift = down; }

    ZARVO_API ZCEventMessage* GetSystemMsg() { return &m_systemMessage; }
    ZARVO_API void SetSystemMsg(const ZCEventMessage& message) { m_systemMessage = message; }

    // Set by a control whose press ran a menu or a dialog, so that no release will follow.
    ZARVO_API bool GetModalWindowOnMouseDownFlag() const { return m_modalWindowOnMouseDown; }
    ZARVO_API void SetModalWindowOnMouseDownFlag(bool modal) { m_modalWindowOnMouseDown = modal; }

private:
    ZURect<short> m_updateRect;
    short m_controlId = 0;
    short m_command = 0;
    ZCPoint<short> m_position;
    int32_t m_wheelDelta = 0;
    ZEKeyCode m_keyCode = ZEKeyCode::None;
    char32_t m_character = 0;
    uint32_t m_reserved1[2] = {};
    bool m_buttons[kNumMouseButtons] = {};
    bool m_shift = false;
    bool m_repeat = false;
    bool m_reserved2[3] = {};
    uint32_t m_reserved3[2] = {};
    ZCEventMessage m_systemMessage;
    bool m_modalWindowOnMouseDown = false;
    uint32_t m_reserved4 = 0;
};
