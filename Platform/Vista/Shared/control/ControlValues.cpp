// The running values: written to the General key, then sent to the effect.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/BypassBrackets.h"
#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"
#include "Platform/Vista/Shared/trace/Trace.h"

#include <algorithm>

namespace
{

// The id is stored without a terminator.
bool NamesAnEndpoint(std::span<const uint8_t> property)
{
    return EndpointExists(BoundedText({reinterpret_cast<const char*>(property.data()), property.size()}));
}

} // namespace

bool CZarvoFXImpl::SetParameter(uint32_t id, double value)
{
    bool connected = false;
    const auto step = BeginStep(&connected);
    if (!step || !m_channel.CanWrite())
        return false;
    if (id == VAAP_BYPASS_ALL && HoldBackBypassValue(value))
        return true;
    return StoreAndSend(id, value, connected);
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

CInterProcessComm::ClientLock CZarvoFXImpl::BeginStep(bool* connected)
{
    // The lock is the channel's, which ConnectEffect opens.
    *connected = ConnectEffect();
    return m_channel.LockClients(kStepTimeoutMs);
}

CInterProcessComm::ClientLock CZarvoFXImpl::BeginStep()
{
    bool connected = false;
    return BeginStep(&connected);
}

// The parameter-change event is set whether or not the message went out.
bool CZarvoFXImpl::StoreAndSend(uint32_t id, double value, bool connected)
{
    m_general.SetParam(id, value);
    ParameterMessage message{.id = id, .value = value};
    const bool sent = connected && m_channel.Send(kEffectTimeoutMs, &message, sizeof message);
    m_parameterChanged.Signal();
    return sent;
}

bool CZarvoFXImpl::SetParametersArray(const uint32_t* ids, const double* values, uint32_t count)
{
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
    bool connected = false;
    const auto step = BeginStep(&connected);
    if (!step || !m_channel.CanWrite())
        return false;

    bool bypassHeld = false;
    for (uint32_t i = 0; i < count; ++i)
    {
        if (ids[i] == VAAP_BYPASS_ALL)
            bypassHeld = HoldBackBypassValue(values[i]);
        if (ids[i] != VAAP_BYPASS_ALL || !bypassHeld)
            m_general.SetParam(ids[i], values[i]);
    }
    if (!connected)
        return false;

    const bool sent = SendInMessages(ids, values, count, bypassHeld);
    if (notify)
        SignalBothChanges();
    return sent;
}

// While a bypass is held, the bypass parameter goes out as kBypassed.
bool CZarvoFXImpl::SendInMessages(const uint32_t* ids, const double* values, uint32_t count, bool bypassHeld)
{
    // An external module takes its messages whatever becomes of them on the channel, which need not even be open.
    // So it is given them all, in a size that would fit the channel too.
    const bool hasModule = m_channel.BufferSize() != 0;
    const uint32_t capacity =
        hasModule ? std::min(m_channel.BufferSize(), kEffectChannelViewSize) : m_channel.MessageCapacity();
    VEXO_TRACE(kTraceMessageSizes, "Memory size is %d", capacity);

    bool all = capacity != 0;
    for (uint32_t done = 0; done < count && (all || hasModule);)
    {
        const uint32_t batch = std::min(ItemsPerMessage(capacity), count - done);
        const uint32_t size = ParameterArraySize(batch);
        const auto itemAt = [&](uint32_t i) {
            const uint32_t id = ids[done + i];
            return ParameterItem{.id = id, .value = bypassHeld && id == VAAP_BYPASS_ALL ? kBypassed : values[done + i]};
        };
        const auto write = [&](auto message) { WriteParameterArray(message, batch, itemAt); };
        const bool sent = m_channel.SendInPlace(kEffectTimeoutMs, size, write);
        all &= sent;
        done += batch;
        VEXO_TRACE(kTraceMessageSizes, "kk= %d, bOk = %s, jj=%d, nMemorySize=%d, nPacketSize=%d, cnSizeOfEachItem=%d",
                   done - 1, sent ? "TRUE" : "FALSE", 0, capacity, size, static_cast<int>(sizeof(ParameterItem)));
    }
    return all;
}

bool CZarvoFXImpl::SetChunk(uint32_t id, const uint8_t* data, uint32_t size)
{
    if ((!data && size != 0) || !ChunkFits(size, kEffectChannelViewSize))
        return false;
    bool connected = false;
    const auto step = BeginStep(&connected);
    if (!step || !m_channel.CanWrite())
        return false;

    m_general.SetChunk(id, data, size);
    const auto write = [&](auto message) { WriteChunk(message, id, {data, size}); };
    return connected && m_channel.SendInPlace(kEffectTimeoutMs, ChunkMessageSize(size), write);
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
    CountersMessage message;
    if (!m_channel.CanWrite() || !m_channel.Query(kEffectTimeoutMs, &message, sizeof message))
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
