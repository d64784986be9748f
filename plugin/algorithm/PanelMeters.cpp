// Feeds the output meters from the effect's meter block, scaled to what the system volume lets through.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "framework/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace
{

// While the block is missing, ReadMeters tries to open it at most once in this time instead of on
// each poll.
constexpr DWORD kRetryIntervalMs = 500;

// With no new reading for this long, the stream has stopped.
constexpr DWORD kHoldTimeMs = 600;

} // namespace

// Closes the block first, so a repeated call starts afresh; on failure the block is gone and the
// read offsets stay as they were.
bool CVexoAudioKaTAlg::OpenMeterBlock()
{
    m_meterBlock.Close();
    if (!m_meterBlock.Open(m_streamSlot))
        return false;

    m_meterManager.SetMeterReadOffset(m_meterManager.GetMeterIndex(PARAM_VU_OUT_L), kMeterSlotOutputLeft);
    m_meterManager.SetMeterReadOffset(m_meterManager.GetMeterIndex(PARAM_VU_OUT_R), kMeterSlotOutputRight);
    return true;
}

void CVexoAudioKaTAlg::OpenMeterBlockIfWanted()
{
    if (HasGuiFlag(kGuiFlagMeters))
        m_meterBlockMissing = !OpenMeterBlock();
}

void CVexoAudioKaTAlg::ResetPanelMeters()
{
    if (!m_meterBlock.IsOpen())
        return;

    m_meterManager.ResetAllClip();
    m_meterManager.ResetAllPeak();
    MarkChanged(PARAM_VU_OUT_L);
    MarkChanged(PARAM_VU_OUT_R);
}

void CVexoAudioKaTAlg::ReadMeters(ZCMeterManager::sMeter* meters, unsigned long count, bool reset)
{
    if (count == 0 || !IsWindowVisible(m_panelWindow))
        return;

    if (!m_meterBlock.IsOpen())
    {
        // The unsigned difference stays right when the tick count wraps to 0. Without the missing
        // flag, which only a wanted but failed opening sets here, nothing is retried.
        if (m_meterBlockMissing && GetTickCount() - m_meterRetryTime >= kRetryIntervalMs)
        {
            m_meterRetryTime = GetTickCount();
            OpenMeterBlockIfWanted();
        }
        return;
    }

    const bool silent = m_allDisabled || m_systemVolume.GetMute();
    const double volume = silent ? 0.0 : dbToGain(m_systemVolume.GetVolumeDb());

    // Only the first meter's offset is asked for; the others are read from the slots that follow,
    // so the meters must come in slot order.
    uint32_t slot = meters[0].extension->GetStateOffset();
    for (const auto& [meter, parameter] : std::span{meters, count})
    {
        double level = TakeMeterReading(slot++, *meter, reset || m_allDisabled);
        ReadMeterSelf(parameter, meter, level);
        // The cap keeps the display within full scale: at volume 0.5 a level of 0.8 shows 0.4,
        // while a level of 3.0 shows 1.0.
        meter->SetValueFromProcess(silent ? 0.0 : std::min(volume * level, 1.0));
    }
}

// The read-reset value left in the slot shows, the next time, whether the effect has written since.
double CVexoAudioKaTAlg::TakeMeterReading(uint32_t slot, ZCParamExtensionMeter& meter, bool reset)
{
    float reading = 0.0f;
    if (!m_meterBlock.ReadSlot(slot, reading) || !std::isfinite(reading))
        reading = 0.0f;

    const double resetValue = meter.GetReadResetValue(true);
    if (reset)
        m_meterBlock.WriteSlot(slot, static_cast<float>(resetValue));

    // One hold time serves all meters, so a fresh reading in one channel also keeps the other from
    // being reset.
    if (reading != resetValue)
        m_meterHoldTime = GetTickCount();
    else if (GetTickCount() - m_meterHoldTime >= kHoldTimeMs)
        meter.ResetValue();
    return reading;
}
