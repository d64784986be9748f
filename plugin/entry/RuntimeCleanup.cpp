// Makes the C++ runtime, which is linked in, give back what it holds when the DLL is unloaded.
//
// Left to itself it expects to end with the process. Each load would cost the host 73 KB of memory set aside for
// exceptions, two handles for each calling thread, and a thread-local slot, of which a process has only 1088. The
// handles and the slot belong to the POSIX threads library, so the linker sends the runtime's four calls that would
// make it take them here instead (--wrap).
#include <windows.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace __gnu_cxx
{
void __freeres(); // NOLINT(bugprone-reserved-identifier): the runtime's own name
}

namespace
{

enum OnceState : pthread_once_t
{
    kNotRun = PTHREAD_ONCE_INIT,
    kRunning,
    kDone
};

// The runtime keeps all its thread-local variables under one key.
DWORD g_slot = FLS_OUT_OF_INDEXES;
void (*g_destroyValue)(void*) = nullptr;

// Windows calls it when a thread ends, and for every thread when the slot is freed.
void WINAPI DestroyValue(void* value)
{
    if (value && g_destroyValue)
        g_destroyValue(value);
}

struct RuntimeCleanup
{
    ~RuntimeCleanup()
    {
        if (g_slot != FLS_OUT_OF_INDEXES)
            FlsFree(g_slot);
        __gnu_cxx::__freeres();
    }
};

// Made before the other static objects, and so destroyed after them.
[[gnu::init_priority(101)]] RuntimeCleanup g_cleanup;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the names that the linker sends the calls to

// It takes no lock, because the runtime makes its locks through this very call.
extern "C" int __wrap_pthread_once(pthread_once_t* once, void (*function)())
{
    const std::atomic_ref state{*once};
    while (state != kDone)
    {
        if (pthread_once_t expected = kNotRun; !state.compare_exchange_strong(expected, kRunning))
        {
            Sleep(1);
            continue;
        }
        try
        {
            function();
            state = kDone;
        }
        catch (...)
        {
            state = kNotRun;
            throw;
        }
    }
    return 0;
}

extern "C" int __wrap_pthread_key_create(pthread_key_t* key, void (*destructor)(void*))
{
    if (g_slot != FLS_OUT_OF_INDEXES)
        return EAGAIN;
    g_destroyValue = destructor;
    *key = g_slot = FlsAlloc(&DestroyValue);
    return g_slot != FLS_OUT_OF_INDEXES ? 0 : EAGAIN;
}

// Reading a variable must not change the thread's last error.
extern "C" void* __wrap_pthread_getspecific(pthread_key_t key)
{
    const DWORD error = GetLastError();
    void* const value = FlsGetValue(key);
    SetLastError(error);
    return value;
}

extern "C" int __wrap_pthread_setspecific(pthread_key_t key, const void* value)
{
    return FlsSetValue(key, const_cast<void*>(value)) ? 0 : EINVAL;
}

// NOLINTEND(bugprone-reserved-identifier)
