#include "framework/core/Mutex.h"

namespace zvThread
{

noncopyableobject::noncopyableobject() = default;

ThreadMutexInited::ThreadMutexInited() : m_handle(CreateMutexW(nullptr, FALSE, nullptr)) {}

bool ThreadMutexInited::is_init() const
{
    return static_cast<bool>(m_handle);
}

void ThreadMutexInited::obtain()
{
    WaitForSingleObject(m_handle.Get(), INFINITE);
}

bool ThreadMutexInited::tryobtain()
{
    const DWORD result = WaitForSingleObject(m_handle.Get(), 0);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void ThreadMutexInited::release()
{
    ReleaseMutex(m_handle.Get());
}

} // namespace zvThread
