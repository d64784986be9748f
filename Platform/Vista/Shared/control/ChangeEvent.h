// One of the named events by which the parties that control an effect tell each other of changes.
#pragma once

#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <string_view>

class ChangeEvent
{
public:
    ChangeEvent() = default;
    ChangeEvent(const ChangeEvent&) = delete;
    ChangeEvent& operator=(const ChangeEvent&) = delete;
    ~ChangeEvent();

    // The name is taken in the global namespace. Only an event that is not open may be created.
    void Create(std::string_view name);
    bool IsOpen() const { return static_cast<bool>(m_event); }
    // Does nothing while the event is not open.
    void Signal() const;

    // Starts a thread, unless one runs, that posts the message to the window whenever the event is set.
    // The window must last until Close.
    bool Watch(HWND window, UINT message);
    // Returns once that thread has ended. The other parties notice nothing.
    void Close();

private:
    static DWORD WINAPI WaiterThread(void* self);
    void PostChanges() const;

    UniqueHandle m_event;
    UniqueHandle m_stop;
    UniqueHandle m_waiter;
    HWND m_window = nullptr;
    UINT m_message = 0;
};
