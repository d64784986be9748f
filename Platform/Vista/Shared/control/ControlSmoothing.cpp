// Hides a change of many values from the listener: an effect that can double-buffer them is told when the change
// begins and ends, and any other is bypassed for the time.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Vista/Shared/trace/Trace.h"

namespace
{

// The time that the effect is given to fade into and out of bypass.
constexpr DWORD kEnterBypassMs = 40;
constexpr DWORD kLeaveBypassMs = 30;

} // namespace

bool CZarvoFXImpl::IsHeldByBypass(uint32_t id) const
{
    return m_bypassed && id == VAAP_BYPASS_ALL;
}

bool CZarvoFXImpl::SetBypassMode(bool on)
{
    // The flag is clear during both writes, or they would be held back themselves.
    if (on && !m_bypassed)
    {
        GetParameter(VAAP_BYPASS_ALL, &m_valueAfterBypass);
        SetParameter(VAAP_BYPASS_ALL, kBypassed);
        m_bypassed = true;
    }
    else if (!on && m_bypassed)
    {
        m_bypassed = false;
        SetParameter(VAAP_BYPASS_ALL, m_valueAfterBypass);
    }
    return true;
}

bool CZarvoFXImpl::SetDoubleBufferingMode(int32_t mode, int32_t value)
{
    if (!m_channel.CanWrite())
        return false;
    ReadFeatures();
    return mode == kBeginSmoothing ? BeginSmoothing(value) : EndSmoothing(mode, value);
}

void CZarvoFXImpl::ReadFeatures()
{
    if (m_features != 0)
        return;

    VEXO_TRACE(kTraceDetail, "Reading Features");
    FeaturesMessage message;
    if (m_channel.Query(kEffectTimeoutMs, &message, sizeof message))
    {
        m_features = message.features;
        VEXO_TRACE(kTraceDetail, "Features set to: %u", m_features);
    }
}

bool CZarvoFXImpl::BeginSmoothing(int32_t value)
{
    if (SendSmoothing(kBeginSmoothing, value))
    {
        m_smoothing.push(Smoothing::DoubleBuffering);
        return true;
    }

    VEXO_TRACE(kTraceDetail, "Smoothing BP Begin");
    SetBypassMode(true);
    m_smoothing.push(Smoothing::Bypass);
    Sleep(kEnterBypassMs);
    return true;
}

bool CZarvoFXImpl::EndSmoothing(int32_t mode, int32_t value)
{
    if (m_smoothing.empty())
        return false;
    const Smoothing begun = m_smoothing.top();
    m_smoothing.pop();

    if (begun == Smoothing::DoubleBuffering)
        return SendSmoothing(mode, value);
    if (mode != kEndSmoothing)
        return false;

    VEXO_TRACE(kTraceDetail, "Smoothing BP End");
    SetBypassMode(false);
    Sleep(kLeaveBypassMs);
    return true;
}

// Answers whether the effect double-buffers, and not whether it got the message.
bool CZarvoFXImpl::SendSmoothing(int32_t mode, int32_t value)
{
    if (!(m_features & kFeatureDoubleBuffering))
    {
        VEXO_TRACE(kTraceDetail, "Smoothing not DB");
        return false;
    }

    VEXO_TRACE(kTraceDetail, "Smoothing DB Set %d", value);
    SmoothingMessage message{.mode = static_cast<uint32_t>(mode), .value = static_cast<uint32_t>(value)};
    m_channel.Send(kEffectTimeoutMs, &message, sizeof message);
    return true;
}
