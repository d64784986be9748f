// One of the named events by which the parties that control an effect tell each other of changes.
#pragma once

#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <functional>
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

    // Runs the loop on a thread of its own, unless there is one already. The loop must not throw, may block only in
    // AwaitChange, and ends when that answers false.
    bool StartWaiter(std::function<void()> loop);
    // Resets the event before it returns, so a change that the reset swallows is older than whatever the caller does
    // next. False once Close is under way, or when the wait fails.
    bool AwaitChange() const;
    // Returns once the waiter has ended. The other parties notice nothing.
    void Close();

private:
    static DWORD WINAPI WaiterThread(void* self);

    UniqueHandle m_event;
    UniqueHandle m_stop;
    UniqueHandle m_waiter;
    std::function<void()> m_loop;
};
