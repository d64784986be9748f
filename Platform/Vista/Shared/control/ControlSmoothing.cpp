// Hides a change of many values from the listener: an effect that can double-buffer them is told when the change
// begins and ends, and any other is bypassed for the time.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Vista/Shared/control/BypassBrackets.h"
#include "Platform/Vista/Shared/trace/Trace.h"

namespace
{

// The time that the effect is given to fade into and out of bypass.
constexpr DWORD kEnterBypassMs = 40;
constexpr DWORD kLeaveBypassMs = 30;

} // namespace

// Brackets of several handles may overlap in any order: the last one to end restores the value from before the first,
// or the one that a caller set meanwhile.
bool CZarvoFXImpl::SetBypassMode(bool on)
{
    if (on == m_bypassed)
        return true;
    bool connected = false;
    const auto step = BeginStep(&connected);
    if (!step || !m_channel.CanWrite())
        return false;

    // Whoever reads without the lock finds the value that is to come back: the record goes first into the registry,
    // and last out of it.
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    m_bypassed = on;
    if (on)
    {
        const bool first = !brackets.IsOpen();
        // A record that ended processes left still holds the value from before their brackets.
        if (double value = 0.0; !brackets.Existed() && m_general.GetParam(VAAP_BYPASS_ALL, &value))
            brackets.SetValueBefore(value);
        brackets.Open();
        brackets.Write(m_general);
        if (first)
            StoreAndSend(VAAP_BYPASS_ALL, kBypassed, connected);
    }
    else
    {
        brackets.Close();
        if (!brackets.IsOpen())
            StoreAndSend(VAAP_BYPASS_ALL, brackets.ValueBefore(), connected);
        brackets.Write(m_general);
    }
    return true;
}

// While a bracket is open anywhere, the value waits for the last one to end. A record whose brackets were all left open
// by processes that have ended is dropped, since this value takes the place of the one that it kept.
bool CZarvoFXImpl::HoldBackBypassValue(double value)
{
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    if (brackets.IsOpen())
        brackets.SetValueBefore(value);
    else if (!brackets.Existed())
        return false;
    brackets.Write(m_general);
    return brackets.IsOpen();
}

// Brackets that only ended processes had open would hold the effect in bypass for good.
void CZarvoFXImpl::EndAbandonedBrackets(bool connected)
{
    const auto step = m_channel.LockClients(kStepTimeoutMs);
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    if (!step || !brackets.Existed() || brackets.IsOpen() || !m_channel.CanWrite())
        return;
    StoreAndSend(VAAP_BYPASS_ALL, brackets.ValueBefore(), connected);
    brackets.Write(m_general);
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
    if (!SetBypassMode(true))
        return false;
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
    if (!SetBypassMode(false))
        return false;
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
