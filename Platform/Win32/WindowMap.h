// Which object serves which window, for a window procedure to look up.
#pragma once

#include <windows.h>

#include <map>
#include <mutex>

// Locked, because the windows of one process may live on several threads. It owns no object.
template <typename Object>
class WindowMap
{
public:
    Object* Find(HWND window)
    {
        const std::scoped_lock lock{m_mutex};
        const auto entry = m_objects.find(window);
        return entry != m_objects.end() ? entry->second : nullptr;
    }

    void Insert(HWND window, Object* object)
    {
        const std::scoped_lock lock{m_mutex};
        m_objects[window] = object;
    }

    void Erase(HWND window)
    {
        const std::scoped_lock lock{m_mutex};
        m_objects.erase(window);
    }

private:
    std::mutex m_mutex;
    std::map<HWND, Object*> m_objects;
};
