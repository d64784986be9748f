// The one owner template behind every handle type.
#pragma once

#include <utility>

// Owns a handle whose empty value is null, and gives it to Close when done.
template <typename Handle, auto Close>
class UniqueResource
{
public:
    UniqueResource() = default;
    explicit UniqueResource(Handle handle) : m_handle{handle} {}
    UniqueResource(UniqueResource&& other) noexcept : m_handle{other.Detach()} {}
    ~UniqueResource() { Reset(); }

    UniqueResource& operator=(UniqueResource&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    explicit operator bool() const { return m_handle != Handle{}; }
    Handle Get() const { return m_handle; }

    // Closes what is held and gives the address for a call's out-parameter.
    Handle* Put()
    {
        Reset();
        return &m_handle;
    }

    // Hands the handle over to the caller.
    Handle Detach() { return std::exchange(m_handle, Handle{}); }

    void Reset(Handle handle = Handle{})
    {
        if (const Handle previous = std::exchange(m_handle, handle))
            Close(previous);
    }

private:
    Handle m_handle{};
};
