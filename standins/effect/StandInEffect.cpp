/*
 * Plays the effect's end of a message channel. Start opens the shared blocks and the channel and
 * loads the stored values; from then on each message arrives in OnMessage, which waits until it
 * may listen and passes the shared buffer to Handle. Handle records values and counters, and
 * writes answers over the request in the same buffer. One mutex for each object guards values and
 * counters, and a global one guards the lookup of names. The global one is taken while the
 * object's own is held, so code under it must not ask for the object's.
 */
#include "standins/effect/StandInEffect.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "Platform/Vista/Shared/ipc/EffectMessages.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/ProcessingModes.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <charconv>
#include <cstdio>

namespace
{

// Each channel has its own thread, and the catalogue serves one at a time.
std::mutex g_catalogueMutex;

// The value has as many digits as it takes to read it back exactly.
std::string Describe(uint32_t id, double value)
{
    // std::to_chars writes no terminator. The shortest form of a double takes at most 24
    // characters, so the zeroed array ends the string.
    char digits[32] = {};
    std::to_chars(std::begin(digits), std::end(digits), value);
    const std::scoped_lock lock{g_catalogueMutex};
    return FormatText("%s (%u) = %s", ParamNameById(id).c_str(), id, digits);
}

// Each byte brings its own leading space: 0a and ff give " 0a ff", which fits straight after a
// colon.
std::string Hex(std::span<const uint8_t> bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
        text += FormatText(" %02x", byte);
    return text;
}

} // namespace

// The line and its end go out in one call, so that the lines of two channel threads do not mix.
// The flush matters when the output goes to a pipe or a file, which would otherwise be buffered.
void PrintLine(const std::string& line)
{
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

// The last-value block is opened by its member initialiser, which uses m_name; that works because
// m_name is declared, and so initialised, before it.
StandInEffect::StandInEffect(EAPOType type, const EffectOptions& options, HANDLE listening, HANDLE stop)
    : m_type(type), m_name(GetApoTypeInfo(type).registrationName), m_options(options), m_listening(listening),
      m_stop(stop)
{
}

StandInEffect::~StandInEffect()
{
    // Closed here and not left to the base class: by the time its destructor runs, the override
    // and the members that OnMessage uses are gone.
    Close();
}

bool StandInEffect::Start()
{
    constexpr bool kListen = true;
    constexpr bool kExclusive = false;
    constexpr bool kGlobal = true;

    // Present first, then the registry: the other way round, a value stored between the two would be neither read nor
    // sent. Messages wait meanwhile.
    const std::scoped_lock lock{m_valuesMutex};
    // The channel is opened last, so that the first message finds the other two blocks in place.
    if (!m_lastValue.IsOpen() || !m_runtimeData.Open(m_name.c_str(), true) ||
        !Open(m_name, kEffectChannelMappingSize, kListen, kExclusive, kEffectChannelViewSize, kGlobal,
              kDefaultProcessingMode))
        return false;
    ReadStoredValues();
    return true;
}

void StandInEffect::ReadStoredValues()
{
    UniqueKey key;
    // If the key does not open, it stays empty, the loop below ends at once and the report says 0
    // values.
    OpenRegistryKey(HKEY_LOCAL_MACHINE, GetGeneralKeyPath(m_type, 0), KEY_READ | m_options.registryView, key);

    CParamMap catalogue{ParamMapType::Main};
    for (const sParamMapEntry* entry = catalogue.FirstById(); key && entry; entry = catalogue.NextById())
    {
        std::vector<uint8_t> data;
        ReadKeyValue(key.Get(), ParamValueName(entry->id).c_str(), data);
        // Only data of exactly 8 bytes is taken for a double; anything else is passed over without
        // a report.
        if (data.size() != sizeof(double))
            continue;
        const double value = m_values[entry->id] = *ReadMessagePart<double>(data);
        if (m_options.listStoredValues)
            Report("stored " + Describe(entry->id, value));
    }
    Report(FormatText("read %zu values from the registry", m_values.size()));
}

void StandInEffect::OnMessage()
{
    const HANDLE events[] = {m_listening, m_stop};
    // Stop ends this wait too, so a silent effect can shut down with a message pending. That
    // message is still handled.
    WaitForMultipleObjects(2, events, FALSE, INFINITE);
    // Waits on the stop event instead of sleeping, so that a long delay does not hold up the end.
    if (m_options.delayMs != 0)
        WaitForSingleObject(m_stop, m_options.delayMs);

    // Taken after the waits, so the lock is not held while idle. A message that arrives during
    // Start gets it once the stored values are in, and so the newer value wins.
    const std::scoped_lock lock{m_valuesMutex};
    ++m_messagesReceived;
    Handle({SharedBuffer(), BufferSize()});
}

// The area is longer than any message of a fixed size; only arrays and chunks can claim more than there is.
void StandInEffect::Handle(std::span<uint8_t> message)
{
    // A copy, because the answers below overwrite the buffer.
    const MessageHeader header = *ReadMessagePart<MessageHeader>(message);
    switch (header.type)
    {
    case MessageType::SetParameter:
        SetValue(header.first, ReadMessagePart<ParameterMessage>(message)->value);
        return;
    case MessageType::SetParameterArray:
        if (const auto items = ReadParameterArray(message))
        {
            Report(FormatText("array of %zu", items->size()));
            // Each item goes through SetValue, so the last-value block ends up with the last item
            // of the array.
            for (const ParameterItem& item : *items)
                SetValue(item.id, item.value);
            return;
        }
        break;
    case MessageType::SetChunk:
        if (const auto chunk = ReadChunk(message))
        {
            ++m_chunksReceived;
            Report(FormatText("chunk %u of %zu bytes:", header.first, chunk->size()) + Hex(*chunk));
            return;
        }
        break;
    case MessageType::QueryCounters:
        Report("counters query");
        // The query counts itself, and the last counter is the number of distinct ids, stored ones
        // included. With nothing stored, an array of two different ids and then a query give 2, 2,
        // 0 and 2.
        WriteMessagePart(message, CountersMessage{.counters = {m_messagesReceived, m_valuesReceived, m_chunksReceived,
                                                               static_cast<uint32_t>(m_values.size())}});
        return;
    case MessageType::QueryFeatures:
        Report("features query");
        WriteMessagePart(message, FeaturesMessage{.features = m_options.doubleBuffering ? kFeatureDoubleBuffering : 0});
        return;
    case MessageType::Smoothing:
        Report(FormatText("smoothing %s (mode %u, value %u)", header.first == 0 ? "begins" : "ends", header.first,
                          header.second));
        return;
    default:
        break;
    }
    // Reached by unknown types, and by arrays and chunks that could not be read.
    Report(FormatText("ignored a message of type %u", static_cast<uint32_t>(header.type)));
}

// The caller holds m_valuesMutex. A repeated id raises the count of values received but replaces
// the entry in the map.
void StandInEffect::SetValue(uint32_t id, double value)
{
    ++m_valuesReceived;
    m_values[id] = value;

    auto& last = *reinterpret_cast<LastValue*>(m_lastValue.Data());
    last.value = value;
    // Taken once the value is in place and after any --delay, so the delay is part of the time
    // that another process measures.
    QueryPerformanceCounter(&last.time);
    Report("set " + Describe(id, value));
}

void StandInEffect::Report(const std::string& text) const
{
    if (m_options.printMessages)
        PrintLine(m_name + ": " + text);
}
