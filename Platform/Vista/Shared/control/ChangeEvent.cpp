#include "Platform/Vista/Shared/control/ChangeEvent.h"

#include "Platform/Vista/Shared/ipc/InterProcessComm.h"
#include "Platform/Win32/Com.h"

#include <iterator>
#include <utility>

ChangeEvent::~ChangeEvent()
{
    Close();
}

void ChangeEvent::Create(std::string_view name)
{
    m_event = CInterProcessComm::CreateGlobalEvent(name);
}

void ChangeEvent::Signal() const
{
    if (m_event)
        SetEvent(m_event.Get());
}

bool ChangeEvent::StartWaiter(std::function<void()> loop)
{
    if (m_waiter)
        return true;

    m_loop = std::move(loop);
    m_stop.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (m_event && m_stop)
        m_waiter.Reset(CreateThread(nullptr, 0, WaiterThread, this, 0, nullptr));
    return static_cast<bool>(m_waiter);
}

bool ChangeEvent::AwaitChange() const
{
    const HANDLE events[] = {m_stop.Get(), m_event.Get()};
    if (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1)
        return false;
    ResetEvent(m_event.Get());
    return true;
}

void ChangeEvent::Close()
{
    if (m_waiter)
    {
        // The waiter blocks on nothing but its events, so this is short. Giving up on it would leave it running in a
        // library that may be unloaded next.
        SetEvent(m_stop.Get());
        WaitForSingleObject(m_waiter.Get(), INFINITE);
    }
    m_waiter.Reset();
    m_stop.Reset();
    m_event.Reset();
}

DWORD WINAPI ChangeEvent::WaiterThread(void* self)
{
    const ComApartment apartment;
    static_cast<const ChangeEvent*>(self)->m_loop();
    return 0;
}
