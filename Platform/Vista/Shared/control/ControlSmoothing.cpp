// Hides a change of many values from the listener: an effect that can double-buffer them is told when the change
// begins and ends, and any other is bypassed for the time.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/BypassBrackets.h"
#include "Platform/Vista/Shared/trace/Trace.h"

namespace
{

// The time that the effect is given to fade into and out of bypass.
constexpr DWORD kEnterBypassMs = 40;
constexpr DWORD kLeaveBypassMs = 30;

} // namespace

// Brackets of several handles may overlap in any order, and so may the caller's own and this handle's smoothings: the
// last one to end restores the value from before the first, or the one that a caller set meanwhile.
bool CZarvoFXImpl::SetBypassMode(bool on)
{
    if (on == m_bypassOn)
        return true;
    if (on)
    {
        m_bypassOn = OpenBracket();
        return m_bypassOn;
    }
    m_bypassOn = false;
    return CloseBracket();
}

bool CZarvoFXImpl::OpenBracket(bool wait)
{
    const Step step{*this, ConnectEffect(), wait};
    if (!step || !m_channel.CanWrite())
        return false;

    // Whoever reads without the lock finds the value that is to come back: the record goes first into the registry,
    // and last out of it.
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    const bool first = !brackets.IsOpen();
    // A record that ended processes left still holds the value from before their brackets.
    if (double value = 0.0; !brackets.Existed() && m_general.GetParam(VAAP_BYPASS_ALL, &value))
        brackets.SetValueBefore(value);
    brackets.Open();
    brackets.Write(m_general);
    if (first)
        StoreAndSend(VAAP_BYPASS_ALL, kBypassed, step);
    return true;
}

bool CZarvoFXImpl::CloseBracket(bool wait)
{
    const Step step{*this, ConnectEffect(), wait};
    if (!step || !m_channel.CanWrite())
    {
        OweBracketEnds(BracketsName(), 1);
        return false;
    }
    SettleBrackets(step, 1);
    return true;
}

void CZarvoFXImpl::SettleBrackets(const Step& step, uint32_t ends)
{
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    if (!brackets.Existed())
        return;
    for (; ends != 0; --ends)
        brackets.Close();
    if (!brackets.IsOpen())
        StoreAndSend(VAAP_BYPASS_ALL, brackets.ValueBefore(), step);
    brackets.Write(m_general);
}

// Brackets that only ended processes had open would hold the effect in bypass for good. With no record there is nothing
// to end, and no lock to wait for.
void CZarvoFXImpl::EndLeftBrackets(bool connected)
{
    if (!BypassBrackets::Read(m_general).Existed())
        return;
    const Step step{*this, connected};
    if (step && m_channel.CanWrite())
        SettleBrackets(step, 0);
}

std::string CZarvoFXImpl::BracketsName() const
{
    return FormatText("%lu:%s", static_cast<unsigned long>(RegistryView()), m_paths.general.c_str());
}

bool CZarvoFXImpl::SetDoubleBufferingMode(int32_t mode, int32_t value)
{
    if (!m_channel.CanWrite())
        return false;
    const bool answered = ReadFeatures();
    return mode == kBeginSmoothing ? BeginSmoothing(value, answered) : EndSmoothing(mode, value, answered);
}

bool CZarvoFXImpl::ReadFeatures()
{
    if (m_features != 0)
        return true;

    VEXO_TRACE(kTraceDetail, "Reading Features");
    FeaturesMessage message;
    if (!m_channel.Query(kEffectTimeoutMs, &message, sizeof message))
        return false;
    m_features = message.features;
    VEXO_TRACE(kTraceDetail, "Features set to: %u", m_features);
    return true;
}

// After a question that went unanswered, perhaps behind a client that keeps the lock, the bracket is not waited for.
bool CZarvoFXImpl::BeginSmoothing(int32_t value, bool answered)
{
    if (SendSmoothing(kBeginSmoothing, value))
    {
        m_smoothing.push(Smoothing::DoubleBuffering);
        return true;
    }

    VEXO_TRACE(kTraceDetail, "Smoothing BP Begin");
    if (!OpenBracket(answered))
        return false;
    m_smoothing.push(Smoothing::Bypass);
    Sleep(kEnterBypassMs);
    return true;
}

bool CZarvoFXImpl::EndSmoothing(int32_t mode, int32_t value, bool answered)
{
    if (m_smoothing.empty())
        return false;
    const Smoothing begun = m_smoothing.top();
    m_smoothing.pop();

    if (begun == Smoothing::DoubleBuffering)
        return SendSmoothing(mode, value);
    if (mode != kEndSmoothing)
    {
        // The effect stays bypassed, as by the caller's own bracket, which SetBypassMode(false) ends.
        if (m_bypassOn)
            CloseBracket();
        m_bypassOn = true;
        return false;
    }

    VEXO_TRACE(kTraceDetail, "Smoothing BP End");
    if (!CloseBracket(answered))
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
