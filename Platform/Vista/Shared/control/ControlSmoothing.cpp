// Hides a change of many values from the listener: an effect that can double-buffer them is told when the change
// begins and ends, and any other is bypassed for the time.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Vista/Shared/trace/Trace.h"

#include <utility>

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
    const Call call{*this};
    if (on != m_bypassOn)
    {
        m_bypassOn = on && OpenBracket();
        return on ? m_bypassOn : CloseBracket();
    }
    // An end asked for again makes the ends that are owed, if it can.
    return on || !Owed().ThisProcessOwes() || (MakeOwedEndsNow(ConnectEffect()) && !Owed().ThisProcessOwes());
}

bool CZarvoFXImpl::OpenBracket()
{
    const Step step{*this, ConnectEffect(), Step::OwedEndsMade::ByCaller};
    if (!step || !m_channel.CanWrite())
        return false;

    // Whoever reads without the lock finds the value that is to come back: the record goes first into the registry,
    // and last out of it. Ends that are owed are made in the same change, so that the effect stays bypassed throughout
    // when they were holding it.
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    const bool first = !brackets.IsOpen();
    MakeOwedBracketEnds(brackets, step);
    // A record that ended processes left still holds the value from before their brackets.
    if (double value = 0.0; !brackets.Existed() && m_general.GetParam(VAAP_BYPASS_ALL, &value))
        brackets.SetValueBefore(value);
    brackets.Open();
    brackets.Write(m_general);
    if (first)
        StoreAndSend(VAAP_BYPASS_ALL, kBypassed, step);
    return true;
}

bool CZarvoFXImpl::CloseBracket()
{
    const Step step{*this, ConnectEffect(), Step::OwedEndsMade::ByCaller};
    if (!step || !m_channel.CanWrite())
    {
        Owed().Owe({.kind = OwedEndKind::BypassBracket});
        return false;
    }
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    brackets.Close();
    MakeOwedBracketEnds(brackets, step);
    if (!brackets.Existed())
        return true;
    if (!brackets.IsOpen())
        StoreAndSend(VAAP_BYPASS_ALL, brackets.ValueBefore(), step);
    brackets.Write(m_general);
    return true;
}

// At most one message: the value that the brackets kept, or else one owed end of a smoothing.
size_t CZarvoFXImpl::SettleBrackets(const Step& step)
{
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    size_t taken = MakeOwedBracketEnds(brackets, step);
    const bool restore = brackets.Existed() && !brackets.IsOpen();
    if (restore)
        StoreAndSend(VAAP_BYPASS_ALL, brackets.ValueBefore(), step);
    if (brackets.Existed())
        brackets.Write(m_general);
    if (!restore)
        taken += MakeOwedSmoothingEnd(step);
    return taken;
}

// Only a lock that keeps the other clients out keeps two of them from making one end twice.
size_t CZarvoFXImpl::MakeOwedBracketEnds(BypassBrackets& brackets, const Step& step)
{
    if (!step.Excludes())
        return 0;
    return Owed().MakeAll([&](const BypassHolder& owner, const OwedEnd& end) {
        if (end.kind != OwedEndKind::BypassBracket)
            return end.kind != OwedEndKind::Smoothing;
        brackets.Close(owner);
        return true;
    });
}

// One, so that the step carries one message; the others wait for the next. Without an effect there is nobody that
// began the smoothing, and an effect that starts begins none.
size_t CZarvoFXImpl::MakeOwedSmoothingEnd(const Step& step)
{
    if (!step.Excludes())
        return 0;
    bool tried = false;
    return Owed().MakeAll([&](const BypassHolder&, const OwedEnd& end) {
        if (end.kind == OwedEndKind::BypassBracket)
            return false;
        if (end.kind != OwedEndKind::Smoothing || static_cast<int32_t>(end.mode) == kBeginSmoothing || !step.CanSend())
            return true;
        if (std::exchange(tried, true))
            return false;
        // One that is late may still be read: it is not sent again.
        SmoothingMessage message{.mode = end.mode, .value = end.value};
        m_channel.Send(kEffectTimeoutMs, &message, sizeof message);
        return true;
    });
}

std::optional<size_t> CZarvoFXImpl::MakeOwedEndsNow(bool connected)
{
    const Step making{*this, connected, Step::OwedEndsMade::ByCaller};
    if (!making)
        return std::nullopt;
    return m_channel.CanWrite() ? SettleBrackets(making) : 0;
}

// Brackets that only ended processes had open would hold the effect in bypass for good, and so would ends that are
// owed. When there are neither, there is no lock to wait for.
void CZarvoFXImpl::EndLeftBrackets(bool connected)
{
    if (!BypassBrackets::Read(m_general).Existed() && !Owed().AnyOwed())
        return;
    const Step step{*this, connected, Step::OwedEndsMade::ByCaller};
    if (step && m_channel.CanWrite())
        SettleBrackets(step);
}

OwedEnds CZarvoFXImpl::Owed() const
{
    return {m_paths.general, RegistryView()};
}

bool CZarvoFXImpl::SetDoubleBufferingMode(int32_t mode, int32_t value)
{
    const Call call{*this};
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
    const Step step{*this, true};
    FeaturesMessage message;
    if (step && m_channel.Query(kEffectTimeoutMs, &message, sizeof message))
    {
        m_features = message.features;
        VEXO_TRACE(kTraceDetail, "Features set to: %u", m_features);
    }
}

bool CZarvoFXImpl::BeginSmoothing(int32_t value)
{
    if (m_features & kFeatureDoubleBuffering)
    {
        VEXO_TRACE(kTraceDetail, "Smoothing DB Set %d", value);
        if (!SendSmoothing(kBeginSmoothing, value))
            return false;
        m_smoothing.push(Smoothing::DoubleBuffering);
        return true;
    }

    VEXO_TRACE(kTraceDetail, "Smoothing not DB");
    VEXO_TRACE(kTraceDetail, "Smoothing BP Begin");
    if (!OpenBracket())
        return false;
    m_smoothing.push(Smoothing::Bypass);
    Sleep(kEnterBypassMs);
    return true;
}

bool CZarvoFXImpl::EndSmoothing(int32_t mode, int32_t value)
{
    // An end asked for again makes the ends that are owed, if it can; it has none of its own to make.
    if (m_smoothing.empty())
    {
        if (Owed().ThisProcessOwes())
            MakeOwedEndsNow(ConnectEffect());
        return false;
    }
    const Smoothing begun = m_smoothing.top();
    m_smoothing.pop();

    if (begun == Smoothing::DoubleBuffering)
    {
        if (!(m_features & kFeatureDoubleBuffering))
        {
            VEXO_TRACE(kTraceDetail, "Smoothing not DB");
            return false;
        }
        VEXO_TRACE(kTraceDetail, "Smoothing DB Set %d", value);
        if (SendSmoothing(mode, value))
            return true;
        Owed().Owe({.kind = OwedEndKind::Smoothing,
                    .mode = static_cast<uint32_t>(mode),
                    .value = static_cast<uint32_t>(value)});
        return false;
    }
    if (mode != kEndSmoothing)
    {
        // The effect stays bypassed, as by the caller's own bracket, which SetBypassMode(false) ends.
        if (m_bypassOn)
            CloseBracket();
        m_bypassOn = true;
        return false;
    }

    VEXO_TRACE(kTraceDetail, "Smoothing BP End");
    if (!CloseBracket())
        return false;
    Sleep(kLeaveBypassMs);
    return true;
}

bool CZarvoFXImpl::SendSmoothing(int32_t mode, int32_t value)
{
    const Step step{*this, true};
    if (!step)
        return false;
    SmoothingMessage message{.mode = static_cast<uint32_t>(mode), .value = static_cast<uint32_t>(value)};
    m_channel.Send(kEffectTimeoutMs, &message, sizeof message);
    return true;
}
