#include "Platform/Vista/Shared/ipc/InterProcessComm.h"

#include "Platform/Vista/Shared/ipc/NamedObjects.h"
#include "Platform/Vista/Shared/registry/ProcessingModes.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace
{

constexpr uint32_t kMessageOffset = 1;
constexpr std::string_view kLongestSuffix = "_Discovery_Server_COMMUNICATION";

// All the waits of one send share its time.
class Deadline
{
public:
    explicit Deadline(uint64_t milliseconds) : m_end(GetTickCount64() + milliseconds) {}

    DWORD Remaining() const
    {
        const uint64_t now = GetTickCount64();
        return now < m_end ? static_cast<DWORD>(std::min<uint64_t>(m_end - now, INFINITE - 1)) : 0;
    }

private:
    uint64_t m_end;
};

// A server resets its ready event once it is done with a message, and only then sets its read event. So the ready event
// is the proof; the read event, which may belong to an earlier message, only says when to look.
bool IsIdle(HANDLE ready)
{
    return WaitForSingleObject(ready, 0) == WAIT_TIMEOUT;
}

bool AwaitIdle(HANDLE ready, HANDLE read, const Deadline& deadline)
{
    while (WaitForSingleObject(read, deadline.Remaining()) == WAIT_OBJECT_0)
    {
        ResetEvent(read);
        if (IsIdle(ready))
            return true;
        if (deadline.Remaining() == 0)
            break;
    }
    return false;
}

bool ReportTimeOut()
{
    OutputDebugStringA("TimeOut\n");
    return false;
}

CInterProcessComm::MessageWriter CopyOf(const void* source)
{
    return [source](std::span<uint8_t> message) {
        if (source && source != message.data())
            std::memmove(message.data(), source, message.size());
    };
}

// The default and the raw mode share the names that have no suffix.
std::string ModeSuffix(const char* mode)
{
    if (!mode || IsDefaultProcessingMode(mode) || IsRawProcessingMode(mode))
        return {};
    return std::string{"_"} + mode;
}

} // namespace

CInterProcessComm::ClientLock::ClientLock(HANDLE mutex, DWORD timeoutMs)
{
    // A channel whose mutex could not be opened still works, for a lone client.
    if (!mutex)
    {
        m_held = true;
        return;
    }
    HANDLE own = nullptr;
    const HANDLE process = GetCurrentProcess();
    if (!DuplicateHandle(process, mutex, process, &own, SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, 0))
        return;
    m_mutex.Reset(own);
    // An abandoned mutex guards nothing broken: the ready events tell whether its owner left a message behind.
    const DWORD result = WaitForSingleObject(own, timeoutMs);
    m_held = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

// The effects found last time, since looking for them again costs more than a whole parameter write.
CInterProcessComm::ClientLock::ClientLock(const CInterProcessComm& channel, DWORD timeoutMs)
    : ClientLock{channel.m_mutex.Get(),
                 static_cast<DWORD>(std::min<uint64_t>(
                     uint64_t{timeoutMs} * std::max<size_t>(channel.m_servers.size(), 1), INFINITE - 1))}
{
}

CInterProcessComm::ClientLock::~ClientLock()
{
    if (m_held && m_mutex)
        ReleaseMutex(m_mutex.Get());
}

CInterProcessComm::~CInterProcessComm()
{
    CInterProcessComm::Close();
}

bool CInterProcessComm::Open(std::string_view baseName, uint32_t mappingSize, bool listen, bool exclusive,
                             uint32_t viewSize, bool global, uint32_t processingMode)
{
    m_settings = {mappingSize, viewSize != 0 ? viewSize : mappingSize, listen, exclusive, global};
    if (std::string suffix = ModeSuffix(GetProcessingModeNameByFlag(processingMode)); !suffix.empty())
        m_names.modeSuffix = std::move(suffix);
    return (HasNames() || BuildNames(baseName)) && OpenObjects();
}

void CInterProcessComm::Close()
{
    if (m_listener.joinable())
    {
        SetEvent(m_stopEvent.Get());
        m_listener.join();
    }
    m_stopEvent.Reset();
    m_presenceEvent.Reset();
    m_memory.Close();
    m_ownEvents = {};
    m_servers.clear();
    m_mutex.Reset();
    m_exclusiveEvent.Reset();
}

bool CInterProcessComm::Send(DWORD timeoutMs, void* message, uint32_t size)
{
    return Deliver(timeoutMs, size, CopyOf(message), nullptr);
}

bool CInterProcessComm::SendInPlace(DWORD timeoutMs, uint32_t size, const MessageWriter& write)
{
    return Deliver(timeoutMs, size, write, nullptr);
}

bool CInterProcessComm::Query(DWORD timeoutMs, void* message, uint32_t size)
{
    return Deliver(timeoutMs, size, CopyOf(message), message);
}

uint8_t* CInterProcessComm::SharedBuffer()
{
    return MessageArea().data();
}

uint32_t CInterProcessComm::BufferSize() const
{
    return MessageCapacity();
}

uint32_t CInterProcessComm::MessageCapacity() const
{
    return static_cast<uint32_t>(MessageArea().size());
}

bool CInterProcessComm::IsConnected()
{
    if (!HasNames())
        return false;
    if (m_settings.listen)
        return EventExists(ClientPresenceName());

    const bool found = std::ranges::any_of(
        ServerSuffixes(), [this](const std::string& suffix) { return EventExists(ServerPresenceName(suffix)); });
    // Creating a global mapping takes a privilege that opening the server's does not, so it is worth another try.
    if (found && !m_memory.IsOpen())
        OpenObjects();
    return found;
}

bool CInterProcessComm::IsOpen() const
{
    return m_ownEvents.ready && m_ownEvents.read;
}

// A server creates its presence event not set, so one that is not set has started since a client last looked.
uint64_t CInterProcessComm::ServerStarts()
{
    for (const auto& [name, events] : m_servers)
    {
        const UniqueHandle presence{OpenEventA(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, name.c_str())};
        if (presence && WaitForSingleObject(presence.Get(), 0) == WAIT_TIMEOUT)
        {
            SetEvent(presence.Get());
            ++m_serverStarts;
        }
    }
    return m_serverStarts;
}

bool CInterProcessComm::IsExclusiveActive() const
{
    return m_exclusiveEvent || !CanWrite();
}

bool CInterProcessComm::CanWrite() const
{
    return m_exclusiveEvent || !HasNames() || !EventExists(m_names.exclusive);
}

UniqueHandle CInterProcessComm::CreateGlobalEvent(std::string_view name)
{
    return CreateSharedEvent(QualifyObjectName(name, true));
}

CInterProcessComm::ClientLock CInterProcessComm::LockClients(DWORD timeoutMs) const
{
    return ClientLock{*this, timeoutMs};
}

bool CInterProcessComm::BuildNames(std::string_view baseName)
{
    // Names cut short would fall together.
    const std::string base = QualifyObjectName(baseName, m_settings.global);
    if (base.size() + kLongestSuffix.size() > kMaxObjectNameLength)
        return false;

    m_names.sync = base + "_Sync";
    m_names.memory = base + "_Mem";
    m_names.ready = base + "_Ready" + m_names.modeSuffix;
    m_names.read = base + "_Read" + m_names.modeSuffix;
    m_names.discovery = base + "_Discovery";
    m_names.exclusive = base + "_Exclusive";
    return true;
}

bool CInterProcessComm::OpenObjects()
{
    const auto createOnce = [](UniqueHandle& event, const std::string& name, bool signalled = false) {
        if (!event)
            event = CreateSharedEvent(name, signalled);
    };

    if (!m_mutex)
        m_mutex.Reset(CreateMutexA(SharedSecurityAttributes(), FALSE, m_names.sync.c_str()));

    if (m_memory.OpenPartially(m_names.memory, m_settings.mappingSize + kMessageOffset,
                               m_settings.viewSize + kMessageOffset))
    {
        createOnce(m_ownEvents.read, m_names.read);
        createOnce(m_ownEvents.ready, m_names.ready);
        const bool wasPresent = static_cast<bool>(m_presenceEvent);
        createOnce(m_presenceEvent, m_settings.listen ? ServerPresenceName(m_names.modeSuffix) : ClientPresenceName());
        // A message that is pending as a server becomes present was left for a predecessor, since a client holds the
        // ready event across a restart. Its value, or a newer one, is in the registry that the server reads next.
        if (m_settings.listen && !wasPresent && m_presenceEvent && m_ownEvents.ready)
            ResetEvent(m_ownEvents.ready.Get());
        if (m_settings.exclusive)
            createOnce(m_exclusiveEvent, m_names.exclusive, true);
        if (IsOpen() && (!m_settings.listen || StartListener()))
            return true;
    }
    CInterProcessComm::Close();
    return false;
}

bool CInterProcessComm::StartListener()
try
{
    if (!m_stopEvent)
        m_stopEvent.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (m_stopEvent && !m_listener.joinable())
        m_listener = std::thread{&CInterProcessComm::Listen, this};
    return m_listener.joinable();
}
catch (const std::system_error&)
{
    return false;
}

void CInterProcessComm::Listen()
{
    const HANDLE events[] = {m_stopEvent.Get(), m_ownEvents.ready.Get()};
    for (;;)
    {
        const DWORD result = WaitForMultipleObjectsEx(2, events, FALSE, INFINITE, TRUE);
        if (result == WAIT_IO_COMPLETION)
            continue;
        if (result != WAIT_OBJECT_0 + 1)
            return;

        try
        {
            OnMessage();
        }
        catch (...)
        {
            // The message is acknowledged all the same: left pending, it would block every later one.
        }
        ResetEvent(m_ownEvents.ready.Get());
        SetEvent(m_ownEvents.read.Get());
    }
}

std::vector<std::string> CInterProcessComm::ServerSuffixes() const
{
    if (!m_names.modeSuffix.empty())
        return {m_names.modeSuffix};

    std::vector<std::string> suffixes;
    for (const ProcessingMode& mode : ProcessingModeTable)
    {
        if (std::string suffix = ModeSuffix(mode.name); std::ranges::count(suffixes, suffix) == 0)
            suffixes.push_back(std::move(suffix));
    }
    return suffixes;
}

std::string CInterProcessComm::ServerPresenceName(const std::string& suffix) const
{
    return m_names.discovery + "_Server" + suffix;
}

std::string CInterProcessComm::ClientPresenceName() const
{
    return m_names.discovery + "_Client";
}

bool CInterProcessComm::DiscoverServers()
{
    if (!HasNames())
        return false;

    bool reachable = true;
    for (const std::string& suffix : ServerSuffixes())
    {
        const std::string presenceName = ServerPresenceName(suffix);
        if (!EventExists(presenceName))
        {
            ForgetServer(presenceName);
        }
        else if (!m_servers.contains(presenceName))
        {
            // The names of a client with a mode of its own end in the suffix already.
            const std::string ending = m_names.modeSuffix.empty() ? suffix : "";
            EventPair events{CreateSharedEvent(m_names.ready + ending), CreateSharedEvent(m_names.read + ending)};
            if (events.ready && events.read)
            {
                m_servers.emplace(presenceName, std::move(events));
                ++m_serverStarts;
            }
            else
                reachable = false;
        }
    }
    return reachable && !m_servers.empty();
}

void CInterProcessComm::ForgetServer(const std::string& presenceName)
{
    const auto server = m_servers.find(presenceName);
    if (server == m_servers.end())
        return;

    // A message that it died without reading is withdrawn, or its successor would apply it over newer registry values.
    if (const ClientLock lock{m_mutex.Get(), 0}; lock && !EventExists(presenceName))
        ResetEvent(server->second.ready.Get());
    m_servers.erase(server);
}

std::span<uint8_t> CInterProcessComm::MessageArea() const
{
    if (!m_memory.IsOpen())
        return {};
    return std::span{m_memory.Data(), m_memory.Size()}.subspan(kMessageOffset);
}

bool CInterProcessComm::Deliver(DWORD timeoutMs, uint32_t size, const MessageWriter& write, void* answer)
{
    if (m_settings.listen && !CInterProcessComm::IsConnected())
        return false;
    if (!DiscoverServers() || !(m_memory.IsOpen() || OpenObjects()) || size > MessageCapacity())
        return false;

    const Deadline deadline{uint64_t{timeoutMs} * m_servers.size()};
    const ClientLock lock{m_mutex.Get(), deadline.Remaining()};
    if (!lock)
        return ReportTimeOut();

    // A server that is behind may yet read the area, or write an answer into it.
    for (const auto& [name, events] : m_servers)
    {
        if (!IsIdle(events.ready.Get()) && !AwaitIdle(events.ready.Get(), events.read.Get(), deadline))
            return ReportTimeOut();
    }

    const std::span message = MessageArea().first(size);
    write(message);

    bool delivered = true;
    for (const auto& [name, events] : m_servers)
        delivered &= SetEvent(events.ready.Get()) != FALSE;
    for (const auto& [name, events] : m_servers)
        delivered &= AwaitIdle(events.ready.Get(), events.read.Get(), deadline);
    if (!delivered)
        return ReportTimeOut();

    if (answer)
        std::memmove(answer, message.data(), size);
    return true;
}
