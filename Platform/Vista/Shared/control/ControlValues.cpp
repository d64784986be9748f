// The running values: written to the General key, then sent to the effect.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/BypassBrackets.h"
#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"
#include "Platform/Vista/Shared/trace/Trace.h"

#include <algorithm>
#include <cstring>

namespace
{

// The id is stored without a terminator.
bool NamesAnEndpoint(std::span<const uint8_t> property)
{
    return EndpointExists(BoundedText({reinterpret_cast<const char*>(property.data()), property.size()}));
}

} // namespace

CZarvoFXImpl::Call::Call(CZarvoFXImpl& controller) : m_controller{controller}
{
    if (m_controller.m_callDepth++ == 0)
        m_controller.m_waitedInVain = false;
}

CZarvoFXImpl::Call::~Call()
{
    --m_controller.m_callDepth;
}

CZarvoFXImpl::Step::Step(CZarvoFXImpl& controller, bool connected, OwedEndsMade owedEnds) : m_connected{connected}
{
    // What is owed goes first, so that nothing of the caller's goes out before it, but for a flood of it, of which a
    // few steps make what they can. Finding that nothing is owed reads nothing. Each message that it takes is a step
    // of its own, so that this one still carries one.
    for (int making = 0;; ++making)
    {
        // Outside a call, a step is a call of its own.
        const bool wait = controller.m_callDepth == 0 || !controller.m_waitedInVain;
        m_lock.emplace(controller.m_channel, wait ? kEffectTimeoutMs : 0);
        if (!*m_lock)
        {
            controller.m_waitedInVain = true;
            return;
        }
        if (owedEnds == OwedEndsMade::ByCaller || making == kMostMakingSteps ||
            !(controller.Owed().ThisProcessOwes() || controller.m_owedWatch.MayOweAny()) || !controller.MakeOwed(*this))
            return;
        m_lock.reset();
    }
}

bool CZarvoFXImpl::SetParameter(uint32_t id, double value)
{
    const Call call{*this};
    const Step step{*this, ConnectEffect()};
    return SetRunningValue(step, id, value);
}

bool CZarvoFXImpl::SetRunningValue(const Step& step, uint32_t id, double value)
{
    if (!m_channel.CanWrite())
        return false;
    if (id == VAAP_BYPASS_ALL)
    {
        if (const BypassValue taken = TakeBypassValue(step, value); taken != BypassValue::Running)
            return taken == BypassValue::Kept;
    }
    return StoreAndSend(id, value, step);
}

bool CZarvoFXImpl::GetParameter(uint32_t id, double* value)
{
    if (value && id == VAAP_BYPASS_ALL)
    {
        if (const BypassBrackets brackets = BypassBrackets::Read(m_general); brackets.IsOpen())
        {
            *value = brackets.ValueBefore();
            return true;
        }
    }
    return m_general.GetParam(id, value);
}

// The parameter-change event is set whether or not the message went out.
bool CZarvoFXImpl::StoreAndSend(uint32_t id, double value, const Step& step)
{
    const ParameterItem item{.id = id, .value = value};
    if (!step)
        OweSending({&item, 1});
    StoreRunningValue(step, item);
    const ParameterMessage message{.id = id, .value = value};
    const bool sent = SendUnder(step, sizeof message,
                                [&](std::span<uint8_t> area) { std::memcpy(area.data(), &message, sizeof message); });
    m_parameterChanged.Signal();
    return sent;
}

// A bracket that another client opened after the caller found none takes the value of VAAP_BYPASS_ALL as one stored
// behind it, and the running value back.
void CZarvoFXImpl::StoreRunningValue(const Step& step, const ParameterItem& item)
{
    m_general.SetParam(item.id, item.value);
    if (!step && item.id == VAAP_BYPASS_ALL && BypassBrackets::Read(m_general).Existed())
        Owed().Owe(OwedEnd::OfBypassValue(item.value));
}

// Before the values that they are for are stored, in each step that was not had: the catalogue's parameters are resent
// all together, any other by its id.
void CZarvoFXImpl::OweSending(std::span<const ParameterItem> items)
{
    bool runningValuesOwed = false;
    std::vector<uint32_t> owedIds;
    for (const ParameterItem& item : items)
    {
        if (m_catalogue.FindById(item.id))
        {
            if (!std::exchange(runningValuesOwed, true))
                OweRunningValues();
        }
        else if (std::ranges::find(owedIds, item.id) == owedIds.end())
        {
            owedIds.push_back(item.id);
            Owed().Owe({.kind = OwedEndKind::Parameter, .mode = item.id});
        }
    }
}

// While a bracket is open anywhere, the value waits for the last one to end. A record whose brackets were all left open
// by processes that have ended is dropped, since this value takes the place of the one that it kept.
CZarvoFXImpl::BypassValue CZarvoFXImpl::TakeBypassValue(const Step& step, double value)
{
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    if (!brackets.Existed())
        return BypassValue::Running;
    if (!step)
    {
        // Whoever has the lock next gives it its place, before anything newer.
        Owed().Owe(OwedEnd::OfBypassValue(value));
        return BypassValue::Refused;
    }
    // Ends that are owed would keep the value from the effect.
    MakeOwedBracketEnds(brackets, step);
    if (brackets.IsOpen())
        brackets.SetValueBefore(value);
    brackets.Write(m_general);
    return brackets.IsOpen() ? BypassValue::Kept : BypassValue::Running;
}

// Answers what is to be sent. A bypass value that the brackets keep goes out as kBypassed; one that they refuse not at
// all, and is owed.
std::vector<ParameterItem> CZarvoFXImpl::StoreItems(const Step& step, std::span<const ParameterItem> items)
{
    if (!step)
        OweSending(items);
    std::vector<ParameterItem> stored;
    for (ParameterItem item : items)
    {
        const BypassValue taken = item.id == VAAP_BYPASS_ALL ? TakeBypassValue(step, item.value) : BypassValue::Running;
        if (taken == BypassValue::Refused)
            continue;
        if (taken == BypassValue::Kept)
            item.value = kBypassed;
        else
            StoreRunningValue(step, item);
        stored.push_back(item);
    }
    return stored;
}

bool CZarvoFXImpl::SetParametersArray(const uint32_t* ids, const double* values, uint32_t count)
{
    const Call call{*this};
    return (count == 0 || (ids && values)) && SendParameterArray(ids, values, count, true);
}

bool CZarvoFXImpl::GetParametersArray(const uint32_t* ids, double* values, uint32_t count)
{
    if (count != 0 && (!ids || !values))
        return false;

    bool all = true;
    for (uint32_t i = 0; i < count; ++i)
        all &= GetParameter(ids[i], &values[i]);
    return all;
}

bool CZarvoFXImpl::SendParameterArray(const uint32_t* ids, const double* values, uint32_t count, bool notify)
{
    const bool connected = ConnectEffect();
    if (!m_channel.CanWrite())
        return false;

    const auto read = [&](uint32_t first, uint32_t batch) {
        std::vector<ParameterItem> items;
        for (uint32_t i = first; i < first + batch; ++i)
            items.push_back({.id = ids[i], .value = values[i]});
        return items;
    };
    const Outcome outcome = StoreAndSendInSteps(connected, count, read);
    if (!connected)
        return false;
    if (notify)
        SignalBothChanges();
    return outcome.delivered;
}

// Each message is a step with the values that it carries, so that no other client waits for more than one message.
CZarvoFXImpl::Outcome CZarvoFXImpl::StoreAndSendInSteps(bool connected, uint32_t count, const ItemReader& read)
{
    // An external module takes its messages whatever becomes of them on the channel, which need not even be open.
    // So it is given them all, in a size that would fit the channel too.
    const bool hasModule = m_channel.BufferSize() != 0;
    const uint32_t capacity =
        hasModule ? std::min(m_channel.BufferSize(), kEffectChannelViewSize) : m_channel.MessageCapacity();
    VEXO_TRACE(kTraceMessageSizes, "Memory size is %d", capacity);

    Outcome outcome{.delivered = connected && capacity != 0};
    for (uint32_t done = 0; done < count;)
    {
        const Step step{*this, connected};
        outcome.held &= static_cast<bool>(step);
        const bool sending = step.IsConnected() && (outcome.delivered || hasModule);
        const uint32_t batch = sending ? std::min(ItemsPerMessage(capacity), count - done) : count - done;

        const std::vector<ParameterItem> items = StoreItems(step, read(done, batch));
        done += batch;
        if (!sending || items.empty())
            continue;

        const uint32_t size = ParameterArraySize(static_cast<uint32_t>(items.size()));
        const bool sent = SendUnder(step, size, [&](auto message) { WriteParameterArray(message, items); });
        outcome.delivered &= sent;
        VEXO_TRACE(kTraceMessageSizes, "kk= %d, bOk = %s, jj=%d, nMemorySize=%d, nPacketSize=%d, cnSizeOfEachItem=%d",
                   done - 1, sent ? "TRUE" : "FALSE", 0, capacity, size, static_cast<int>(sizeof(ParameterItem)));
    }
    outcome.delivered &= outcome.held;
    return outcome;
}

// An external module is this handle's alone, so it is told even when the step was not had.
bool CZarvoFXImpl::SendUnder(const Step& step, uint32_t size, const CInterProcessComm::MessageWriter& write)
{
    if (step.CanSend())
        return m_channel.SendInPlace(kEffectTimeoutMs, size, write);
    if (step.IsConnected())
        m_channel.TellModule(size, write);
    return false;
}

bool CZarvoFXImpl::SetChunk(uint32_t id, const uint8_t* data, uint32_t size)
{
    if ((!data && size != 0) || !ChunkFits(size, kEffectChannelViewSize))
        return false;
    const Call call{*this};
    const Step step{*this, ConnectEffect()};
    if (!m_channel.CanWrite())
        return false;

    if (!step)
        Owed().Owe({.kind = OwedEndKind::Chunk, .mode = id});
    m_general.SetChunk(id, data, size);
    const auto write = [&](auto message) { WriteChunk(message, id, {data, size}); };
    return SendUnder(step, ChunkMessageSize(size), write);
}

bool CZarvoFXImpl::GetChunk(uint32_t id, uint8_t* data, uint32_t* size)
{
    return m_general.GetChunk(id, data, size);
}

bool CZarvoFXImpl::SetProperty(uint32_t id, const uint8_t* data, uint32_t size)
{
    return m_general.SetBinary(PropertyValueName(id).c_str(), data, size);
}

bool CZarvoFXImpl::GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size)
{
    const ByteBuffer property = m_general.ReadValue(PropertyValueName(id).c_str());
    if (!size || property.empty() || (data && property.size() > capacity))
        return false;

    if (id == kEndpointIdProperty && !NamesAnEndpoint(property))
    {
        if (data)
            std::fill_n(data, property.size(), uint8_t{0});
        *size = 0;
        return false;
    }
    if (data)
        std::ranges::copy(property, data);
    *size = static_cast<uint32_t>(property.size());
    return true;
}

bool CZarvoFXImpl::GetCounters(uint32_t* first, uint32_t* second, uint32_t* third, uint32_t* fourth)
{
    const Call call{*this};
    const Step step{*this, true};
    CountersMessage message;
    if (!step || !m_channel.CanWrite() || !m_channel.Query(kEffectTimeoutMs, &message, sizeof message))
        return false;

    uint32_t* const outputs[] = {first, second, third, fourth};
    for (size_t i = 0; i < std::size(outputs); ++i)
    {
        if (outputs[i])
            *outputs[i] = message.counters[i];
    }
    return std::ranges::any_of(message.counters, [](uint32_t counter) { return static_cast<int32_t>(counter) > 0; });
}

// The effect creates the block, and may do so after the controller has started.
bool CZarvoFXImpl::OpenRuntimeData()
{
    return m_runtimeData.IsOpen() || m_runtimeData.Open(m_registrationName.c_str(), false);
}

bool CZarvoFXImpl::SetRuntimeData_Value(uint32_t item, int32_t value)
{
    bool changed = false;
    const bool stored = OpenRuntimeData() && m_runtimeData.SetValue(item, static_cast<uint32_t>(value), &changed);
    if (changed)
        m_parameterChanged.Signal();
    return stored;
}

bool CZarvoFXImpl::GetRuntimeData_Value(uint32_t item, int32_t* value)
{
    return OpenRuntimeData() && m_runtimeData.GetValue(item, reinterpret_cast<uint32_t*>(value));
}

bool CZarvoFXImpl::SetRuntimeData_Text(uint32_t item, const char* text)
{
    bool changed = false;
    const bool stored = OpenRuntimeData() && m_runtimeData.SetString(item, text, &changed);
    if (changed)
        m_parameterChanged.Signal();
    return stored;
}

bool CZarvoFXImpl::GetRuntimeData_Text(uint32_t item, char* text, uint32_t capacity)
{
    return OpenRuntimeData() && m_runtimeData.GetString(item, text, capacity);
}
