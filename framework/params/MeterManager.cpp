/*
 * Reads the meters through the listener at intervals and reports those whose display has changed.
 * ReadFromDSP tells each meter how much time has passed, lets the listener feed in new readings,
 * and then has ShowChanges notify it. The resets end in the same notification. A meter index is a
 * position in the list last given to SetMeters, whose extension pointers must not be null.
 */
#include "framework/params/MeterManager.h"

#include "framework/core/Errors.h"
#include "framework/core/ValueTypes.h"

#include <algorithm>
#include <utility>

ZCMeterManager::Listener::Listener() = default;
ZCMeterManager::Listener::Listener(const Listener&) = default;
ZCMeterManager::Listener& ZCMeterManager::Listener::operator=(const Listener&) = default;
ZCMeterManager::Listener::~Listener() = default;

void ZCMeterManager::Listener::UpdateMeterDisplay(unsigned long, ZCParamExtensionMeter*) {}

void ZCMeterManager::Listener::ReadMeters(sMeter*, unsigned long, bool) {}

void ZCMeterManager::Listener::Meters_ExecuteTrim(double) {}

ZCMeterManager::ZCMeterManager(Listener* listener) : m_listener(listener) {}

ZCMeterManager::ZCMeterManager(const ZCMeterManager&) = default;
ZCMeterManager& ZCMeterManager::operator=(const ZCMeterManager&) = default;
ZCMeterManager::~ZCMeterManager() = default;

// Replaces the whole list, which invalidates earlier indexes and pointers from GetMeter.
void ZCMeterManager::SetMeters(std::vector<sMeter> meters)
{
    m_meters = std::move(meters);
}

unsigned long ZCMeterManager::GetNumMeters() const
{
    return static_cast<unsigned long>(m_meters.size());
}

double ZCMeterManager::AutoTrimGet() const
{
    return m_autoTrim;
}

const ZCMeterManager::sMeter* ZCMeterManager::GetMeter(unsigned long meterIndex) const
{
    return meterIndex < m_meters.size() ? &m_meters[meterIndex] : nullptr;
}

unsigned long ZCMeterManager::GetMeterIndex(unsigned long paramIndex) const
{
    // If two meters name the same parameter, the first one is found.
    const auto found = std::ranges::find(m_meters, paramIndex, &sMeter::paramIndex);
    return found != m_meters.end() ? static_cast<unsigned long>(found - m_meters.begin()) : kNoMeter;
}

long ZCMeterManager::SetMeterReadOffset(unsigned long meterIndex, unsigned long offset)
{
    const sMeter* meter = GetMeter(meterIndex);
    if (!meter)
        return kErrOutOfRange;
    meter->extension->SetStateOffset(offset);
    return kNoErr;
}

long ZCMeterManager::GetMeterValue(unsigned long meterIndex, double* value, long* clipped) const
{
    const sMeter* meter = GetMeter(meterIndex);
    if (!meter)
        return kErrOutOfRange;
    // This is the reading before smoothing, so it can be lower than the level on display while
    // that is still falling.
    if (value)
        *value = meter->extension->GetReading();
    if (clipped)
        *clipped = meter->extension->IsClipped();
    return kNoErr;
}

long ZCMeterManager::GetMeterInfo(unsigned long meterIndex, ZarvoMeterInfo& info) const
{
    const sMeter* meter = GetMeter(meterIndex);
    if (!meter)
        return kErrOutOfRange;
    info = meter->extension->GetMeterInfo();
    return kNoErr;
}

long ZCMeterManager::ResetClip(unsigned long meterIndex)
{
    const sMeter* meter = GetMeter(meterIndex);
    if (!meter)
        return kErrOutOfRange;
    meter->extension->ResetClip();
    // This goes through all meters, so changes still pending on others are shown as well.
    ShowChanges();
    return kNoErr;
}

void ZCMeterManager::ResetAllClip()
{
    for (const sMeter& meter : m_meters)
        meter.extension->ResetClip();
    ShowChanges();
}

void ZCMeterManager::ResetAllPeak()
{
    for (const sMeter& meter : m_meters)
        meter.extension->ResetPeak();
    ShowChanges();
}

long ZCMeterManager::ReadFromDSP()
{
    if (!m_listener)
        return kErrNotReady;
    if (m_meters.empty())
        return kNoErr;

    const double now = UMicroseconds().Seconds();
    // The first read has no predecessor and counts as zero seconds, so nothing falls or expires in
    // it.
    const double elapsed = now - m_lastReadSeconds.value_or(now);
    m_lastReadSeconds = now;
    // This has to come before the reading: the meters use the elapsed time to limit their fall,
    // and a new reading sets that time back to zero.
    for (const sMeter& meter : m_meters)
        meter.extension->Elapse(elapsed);

    m_listener->ReadMeters(m_meters.data(), GetNumMeters(), true);
    ShowChanges();
    return kNoErr;
}

void ZCMeterManager::ShowChanges()
{
    // Without a listener the refresh marks stay set, so the changes are not lost.
    for (unsigned long index = 0; m_listener && index < m_meters.size(); ++index)
    {
        ZCParamExtensionMeter* meter = m_meters[index].extension;
        if (meter->NeedsRefresh())
        {
            // Cleared before the call, so that a refresh requested from within the listener
            // survives until the next pass.
            meter->ClearRefresh();
            m_listener->UpdateMeterDisplay(index, meter);
        }
    }
}
