#include "framework/controls/Timer.h"

ZCTimer::ZCTimer() = default;
ZCTimer::ZCTimer(const ZCTimer&) = default;
ZCTimer& ZCTimer::operator=(const ZCTimer&) = default;
ZCTimer::~ZCTimer() = default;

void ZCTimer::Start()
{
    m_running = true;
    m_lastTick = std::chrono::steady_clock::now();
}

void ZCTimer::Stop()
{
    m_running = false;
}

void ZCTimer::Poll()
{
    const auto now = std::chrono::steady_clock::now();
    if (!m_running || now - m_lastTick < std::chrono::duration<double>(m_interval))
        return;
    m_lastTick = now;
    YourCallbackFunc();
}
