// The framework's lock.
#pragma once

#include "Platform/Win32/Handles.h"
#include "framework/core/Export.h"

namespace zvThread
{

class ZARVO_API noncopyableobject
{
public:
    noncopyableobject(const noncopyableobject&) = delete;
    noncopyableobject& operator=(const noncopyableobject&) = delete;

protected:
    noncopyableobject();
    ~noncopyableobject() = default;
};

// Only the thread that holds the mutex can release it; a stray release does nothing.
class ZARVO_API ThreadMutexInited : private noncopyableobject
{
public:
    ThreadMutexInited();

    bool is_init() const;
    void obtain();
    bool tryobtain();
    void release();

private:
    UniqueHandle m_handle;
};

} // namespace zvThread
