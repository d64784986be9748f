// Hides a change of many values from the listener: an effect that can double-buffer them is told when the change
// begins and ends, and any other is bypassed for the time.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Vista/Shared/trace/Trace.h"

#include <algorithm>
#include <optional>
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
    // and last out of it. What is owed of the bypass is made in the same change, so that the effect stays bypassed
    // throughout when it was holding it.
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    const bool first = !brackets.IsOpen();
    // A record that ended processes left still holds the value from before their brackets.
    std::optional<double> taken;
    if (double value = 0.0; !brackets.Existed() && m_general.GetParam(VAAP_BYPASS_ALL, &value))
    {
        brackets.SetValueBefore(value);
        taken = value;
    }
    MakeOwedBracketEnds(brackets, step);
    brackets.Open();
    brackets.Write(m_general);
    // A value that a client without the lock stored meanwhile, having found no record, is taken here; one that reads
    // the record after it was written owes its value. Only one that reads before and stores after is still lost.
    if (double value = 0.0; taken && m_general.GetParam(VAAP_BYPASS_ALL, &value) && value != *taken)
    {
        brackets.SetValueBefore(value);
        brackets.Write(m_general);
    }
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
    SettleBypass(brackets, MakeOwedBracketEnds(brackets, step), step);
    return true;
}

bool CZarvoFXImpl::TakeOwedBypass(OwedEnds::Look& look, BypassBrackets& brackets)
{
    bool valueTaken = false;
    for (const OwedEnds::Listed& each : look.Owed())
    {
        if (each.end.kind == OwedEndKind::BypassBracket)
            brackets.Close(each.owner);
        else if (each.end.kind == OwedEndKind::BypassValue)
            brackets.SetValueBefore(each.end.BypassValue());
        else
            continue;
        valueTaken |= each.end.kind == OwedEndKind::BypassValue;
        look.Remove(each);
    }
    return valueTaken;
}

// Only a lock that keeps the other clients out keeps two of them from making one end twice.
bool CZarvoFXImpl::MakeOwedBracketEnds(BypassBrackets& brackets, const Step& step)
{
    if (!step.Excludes())
        return false;
    OwedEnds::Look look{Owed()};
    return TakeOwedBypass(look, brackets);
}

// The value goes into the registry before the record goes out of it, so that whoever reads without the lock finds the
// value that is to come back.
bool CZarvoFXImpl::SettleBypass(const BypassBrackets& brackets, bool valueTaken, const Step& step)
{
    const bool restore = !brackets.IsOpen() && (brackets.Existed() || valueTaken);
    if (restore)
        StoreAndSend(VAAP_BYPASS_ALL, brackets.ValueBefore(), step);
    if (brackets.Existed())
        brackets.Write(m_general);
    // A value stored without the lock behind a record that another client had opened holds the effect in bypass again.
    if (double running = 0.0;
        brackets.IsOpen() && valueTaken && m_general.GetParam(VAAP_BYPASS_ALL, &running) && running != kBypassed)
    {
        StoreAndSend(VAAP_BYPASS_ALL, kBypassed, step);
        return true;
    }
    return restore;
}

// In this order, each only when the one before sent nothing: what the bypass gets back, the running values, and one end
// of a smoothing.
bool CZarvoFXImpl::MakeOwed(const Step& step)
{
    if (!step.Excludes() || !m_channel.CanWrite())
        return false;
    OwedEnds::Look look{Owed()};
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    const bool sent = SettleBypass(brackets, TakeOwedBypass(look, brackets), step) || ResendOwedValues(look, step) ||
                      ResendOwedParameters(look, step) || ResendOwedChunk(look, step) ||
                      MakeOwedSmoothingEnd(look, step);
    for (const OwedEnds::Listed& each : look.Owed())
    {
        if (each.end.kind < OwedEndKind::BypassBracket || each.end.kind > OwedEndKind::ValuesSending)
            look.Remove(each);
    }
    if (look.LeftNone())
        m_owedWatch.Settle();
    return sent;
}

// One resend from the earliest item that any of them still needs covers them all, since each needs only what the
// registry holds now, once a process that was ended while it stored a mode's values has had them stored. One that
// lives and is stuck, or forged, has them only resent. Without an effect there is nobody to resend to: one that starts
// reads the registry.
bool CZarvoFXImpl::ResendOwedValues(OwedEnds::Look& look, const Step& step)
{
    std::vector<const OwedEnds::Listed*> owed;
    bool storeAgain = false;
    for (const OwedEnds::Listed& each : look.Owed())
    {
        const bool ended = IsWithdrawnByOwner(each.end.kind) && !BypassBrackets::IsLive(each.owner);
        if (each.end.kind == OwedEndKind::RunningValues ||
            (IsWithdrawnByOwner(each.end.kind) && (ended || each.IsOlderThan(OwedEnds::kLongestCallMs))))
            owed.push_back(&each);
        storeAgain |= ended && each.end.kind == OwedEndKind::ValuesUnderway;
    }
    if (owed.empty())
        return false;
    if (storeAgain)
        StoreValuesInForce();
    const auto from = [](const OwedEnds::Listed* each) {
        return each->end.kind == OwedEndKind::RunningValues ? each->end.mode : 0;
    };
    const OwedEnds::Listed* const earliest = *std::ranges::min_element(owed, {}, from);

    bool sent = false;
    uint32_t next = UINT32_MAX;
    if (const std::vector<uint32_t> ids = CatalogueIds(); step.CanSend() && from(earliest) < ids.size())
    {
        const uint32_t capacity = m_channel.BufferSize() != 0 ? std::min(m_channel.BufferSize(), kEffectChannelViewSize)
                                                              : m_channel.MessageCapacity();
        const size_t most = std::max<uint32_t>(ItemsPerMessage(capacity), 1);
        std::vector<ParameterItem> items;
        size_t index = from(earliest);
        for (; index < ids.size() && items.size() < most; ++index)
        {
            if (double value = 0.0; m_general.GetParam(ids[index], &value))
                items.push_back({.id = ids[index], .value = value});
        }
        if (!items.empty())
        {
            SendUnder(step, ParameterArraySize(static_cast<uint32_t>(items.size())),
                      [&](auto message) { WriteParameterArray(message, items); });
            sent = true;
        }
        if (index < ids.size())
            next = static_cast<uint32_t>(index);
    }
    for (const OwedEnds::Listed* each : owed)
    {
        if (each == earliest && next != UINT32_MAX)
            look.Replace(*each, {.kind = OwedEndKind::RunningValues, .mode = next});
        else
            look.Remove(*each);
    }
    return sent;
}

// Those that the catalogue does not know, as the registry holds them now, in one message.
bool CZarvoFXImpl::ResendOwedParameters(OwedEnds::Look& look, const Step& step)
{
    std::vector<ParameterItem> items;
    for (const OwedEnds::Listed& each : look.Owed())
    {
        if (each.end.kind != OwedEndKind::Parameter)
            continue;
        const uint32_t id = each.end.mode;
        if (double value = 0.0;
            std::ranges::find(items, id, &ParameterItem::id) == items.end() && m_general.GetParam(id, &value))
            items.push_back({.id = id, .value = value});
        look.Remove(each);
    }
    if (items.empty() || !step.CanSend())
        return false;
    SendUnder(step, ParameterArraySize(static_cast<uint32_t>(items.size())),
              [&](auto message) { WriteParameterArray(message, items); });
    return true;
}

// One chunk, as the registry holds it now, for every owed value that names it. A chunk that no longer fits a message
// cannot have been stored by a client, and is not sent.
bool CZarvoFXImpl::ResendOwedChunk(OwedEnds::Look& look, const Step& step)
{
    const auto owed =
        std::ranges::find(look.Owed(), OwedEndKind::Chunk, [](const OwedEnds::Listed& each) { return each.end.kind; });
    if (owed == look.Owed().end())
        return false;
    const uint32_t id = owed->end.mode;
    std::vector<uint8_t> chunk(kEffectChannelViewSize);
    uint32_t size = static_cast<uint32_t>(chunk.size());
    const bool sending =
        step.CanSend() && m_general.GetChunk(id, chunk.data(), &size) && ChunkFits(size, kEffectChannelViewSize);
    if (sending)
        SendUnder(step, ChunkMessageSize(size), [&](auto message) { WriteChunk(message, id, {chunk.data(), size}); });
    for (const OwedEnds::Listed& each : look.Owed())
    {
        if (each.end.kind == OwedEndKind::Chunk && each.end.mode == id)
            look.Remove(each);
    }
    return sending;
}

// One, so that the step carries one message; the others wait for the next. Without an effect there is nobody that
// began the smoothing, and an effect that starts begins none.
bool CZarvoFXImpl::MakeOwedSmoothingEnd(OwedEnds::Look& look, const Step& step)
{
    for (const OwedEnds::Listed& each : look.Owed())
    {
        if (each.end.kind != OwedEndKind::Smoothing)
            continue;
        const bool sending = static_cast<int32_t>(each.end.mode) != kBeginSmoothing && step.CanSend();
        // One that is late may still be read: it is not sent again.
        if (sending)
        {
            SmoothingMessage message{.mode = each.end.mode, .value = each.end.value};
            m_channel.Send(kEffectTimeoutMs, &message, sizeof message);
        }
        look.Remove(each);
        if (sending)
            return true;
    }
    return false;
}

// Finding that nothing is owed reads nothing, so a timer may call it often.
bool CZarvoFXImpl::MakeOwedEnds()
{
    if (!Owed().ThisProcessOwes() && !m_owedWatch.MayOweAny())
        return true;
    const Call call{*this};
    m_waitedInVain = true;
    return MakeOwedEndsNow(ConnectEffect()) && !Owed().ThisProcessOwes();
}

bool CZarvoFXImpl::MakeOwedEndsNow(bool connected)
{
    for (int making = 0; making < Step::kMostMakingSteps; ++making)
    {
        const Step step{*this, connected, Step::OwedEndsMade::ByCaller};
        if (!step)
            return false;
        if (!MakeOwed(step))
            break;
    }
    return true;
}

// Brackets that only ended processes had open would hold the effect in bypass for good, and so would what is owed.
// When there are neither, there is no lock to wait for.
void CZarvoFXImpl::EndLeftBrackets(bool connected)
{
    if (!BypassBrackets::Read(m_general).Existed() && !Owed().AnyOwed())
        return;
    MakeOwedEndsNow(connected);
}

OwedEnds CZarvoFXImpl::Owed() const
{
    return {m_paths.general, RegistryView()};
}

void CZarvoFXImpl::OweRunningValues()
{
    Owed().Owe({.kind = OwedEndKind::RunningValues});
}

bool CZarvoFXImpl::SetDoubleBufferingMode(int32_t mode, int32_t value)
{
    const Call call{*this};
    if (!m_channel.CanWrite())
        return false;
    ReadFeatures();
    return mode == kBeginSmoothing ? BeginSmoothing(value) : EndSmoothing(mode, value);
}

// Asked once of the effects that serve the channel, and again when the channel has found one start since.
void CZarvoFXImpl::ReadFeatures()
{
    if (m_features && m_featuresOfServers == m_channel.ServerStarts())
        return;

    VEXO_TRACE(kTraceDetail, "Reading Features");
    const Step step{*this, true};
    FeaturesMessage message;
    if (step && m_channel.Query(kEffectTimeoutMs, &message, sizeof message))
    {
        m_features = message.features;
        m_featuresOfServers = m_channel.ServerStarts();
        VEXO_TRACE(kTraceDetail, "Features set to: %u", *m_features);
    }
}

bool CZarvoFXImpl::BeginSmoothing(int32_t value)
{
    if (m_features.value_or(0) & kFeatureDoubleBuffering)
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
        if (!(m_features.value_or(0) & kFeatureDoubleBuffering))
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
