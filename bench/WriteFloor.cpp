/*
 * Makes one registry write and one event round trip per call: the constructor gets the key and
 * opens the effect's events, and Write stores the value, signals m_ready, waits for m_read and
 * sets m_changed.
 */
#include "bench/WriteFloor.h"

#include <stdexcept>

namespace
{

constexpr DWORD kPatienceMs = 10'000;

} // namespace

WriteFloor::WriteFloor()
    : m_ready{OpenEventA(EVENT_ALL_ACCESS, FALSE, "Global\\ZAVABAPO_Ready")},
      m_read{OpenEventA(EVENT_ALL_ACCESS, FALSE, "Global\\ZAVABAPO_Read")}, m_changed{CreateEventA(nullptr, TRUE, FALSE,
                                                                                                   nullptr)}
{
    RegCreateKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zarvo Audio\\VexoAudio_B\\General", m_key.Put());
    if (!m_key || !m_ready || !m_read || !m_changed)
        throw std::runtime_error{"the floor needs a running effect"};
}

void WriteFloor::Write(double value)
{
    RegSetValueExA(m_key.Get(), "Floor", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), sizeof value);

    SetEvent(m_ready.Get());
    if (WaitForSingleObject(m_read.Get(), kPatienceMs) != WAIT_OBJECT_0)
        throw std::runtime_error{"the effect did not answer"};
    // Clears the answer, since the next Write's wait could otherwise end at once on this old one.
    ResetEvent(m_read.Get());

    SetEvent(m_changed.Get());
}
