// A repeating timer without a window or a thread: its owner polls it from the GUI's idle work.
#pragma once

#include "framework/core/Export.h"

#include <chrono>
#include <cstdint>

class ZARVO_API ZCTimer
{
public:
    ZCTimer();
    ZCTimer(const ZCTimer&);
    ZCTimer& operator=(const ZCTimer&);
    virtual ~ZCTimer();

    virtual void Start();
    virtual void Stop();
    virtual void YourCallbackFunc() = 0;

    // In seconds.
    ZARVO_API double GetInterval() const { return m_interval; }
    ZARVO_API void SetInterval(double seconds) { m_interval = seconds; }

    // Runs the callback when the timer is started and an interval has passed.
    void Poll();

private:
    double m_interval = 0;
    uint32_t m_running = 0;

    std::chrono::steady_clock::time_point m_lastTick;
};
