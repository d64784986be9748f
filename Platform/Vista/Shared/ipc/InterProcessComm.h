// The channel between the control library (a client) and the effects in the audio engine (its servers): one shared
// message area, handed back and forth with named events. See docs/effect-protocol.md.
#pragma once

#include "Platform/Vista/Shared/ipc/NamedSharedMemory.h"
#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The sizes with which every effect's channel is opened, and how long a client waits for each effect.
constexpr uint32_t kEffectChannelMappingSize = 8192;
constexpr uint32_t kEffectChannelViewSize = 4096;
constexpr DWORD kEffectTimeoutMs = 300;

// One thread at a time may use an object. Any number of clients, in any process, may use one channel.
class CInterProcessComm
{
public:
    // Fills the whole message, whose bytes are unspecified on entry.
    using MessageWriter = std::function<void(std::span<uint8_t> message)>;

    CInterProcessComm() = default;
    CInterProcessComm(const CInterProcessComm&) = delete;
    CInterProcessComm& operator=(const CInterProcessComm&) = delete;
    virtual ~CInterProcessComm();

    // Opens whatever is not open yet; `listen` takes the server's role. The objects' names are fixed by the first call.
    // A view size of 0 means the mapping size. A failure leaves the channel closed. A server drops any message left
    // before it became present, and so reads the stored values once Open has succeeded.
    bool Open(std::string_view baseName, uint32_t mappingSize, bool listen, bool exclusive, uint32_t viewSize,
              bool global, uint32_t processingMode);
    // Waits for an OnMessage that is under way.
    virtual void Close();

    // Blocks until every present effect has read this message, at most timeoutMs for each. False when none is present,
    // one is late or still busy with an earlier message, or the message does not fit; the next call starts afresh.
    // This class only reads the message.
    virtual bool Send(DWORD timeoutMs, void* message, uint32_t size);

    // As Send, for a message that `write` builds in the buffer once the channel is this client's alone.
    virtual bool SendInPlace(DWORD timeoutMs, uint32_t size, const MessageWriter& write);

    // As Send; on success the message has been replaced by the effects' answer, before another client could touch it.
    bool Query(DWORD timeoutMs, void* message, uint32_t size);

    // The message area; null and 0 while closed. A message built there is sent without a copy, but only SendInPlace
    // keeps it safe from other clients.
    virtual uint8_t* SharedBuffer();
    virtual uint32_t BufferSize() const;

    // The longest message that reaches the effects, whatever buffer a derived class offers; 0 while closed.
    uint32_t MessageCapacity() const;

    // For a client, whether a server is present; for a server, whether a client is. False before the first Open.
    virtual bool IsConnected();
    bool IsOpen() const;

    // Counts the servers that this client has seen start: those that it found, and those that are present under a name
    // that it knew, but have not been marked since they started. It marks them, by setting their presence events.
    uint64_t ServerStarts();

    // Whether anyone, this channel included, holds the channel exclusively.
    bool IsExclusiveActive() const;
    // False while someone else does.
    bool CanWrite() const;

    // A manual-reset event in the global namespace that every account can open.
    static UniqueHandle CreateGlobalEvent(std::string_view name);

    // While it lives, no other client, in this process or another, sends on the channel; its own thread still may, and
    // may take it again. The effects never wait for it. Held at once while the channel is not open, as for a lone
    // client. It keeps a handle of its own, so the channel may be closed and opened again meanwhile. Hold it across no
    // more than a store and one message: the other clients wait for it only as long as a send waits for the effects.
    class ClientLock
    {
    public:
        ClientLock(HANDLE mutex, DWORD timeoutMs);
        // Waits for another client no longer than a Send on the channel waits for the effects: timeoutMs for each
        // effect that the last send found, and for one before the first.
        ClientLock(const CInterProcessComm& channel, DWORD timeoutMs);
        ClientLock(const ClientLock&) = delete;
        ClientLock& operator=(const ClientLock&) = delete;
        ~ClientLock();

        // False when another client kept the channel for timeoutMs.
        explicit operator bool() const { return m_held; }
        // Whether it keeps the other clients out: not while the channel has no mutex.
        bool Excludes() const { return m_held && m_mutex; }

    private:
        UniqueHandle m_mutex;
        bool m_held = false;
    };

    // As the ClientLock that takes the channel.
    ClientLock LockClients(DWORD timeoutMs) const;

protected:
    // Runs on the listener thread for each message, which lies in SharedBuffer and is answered there.
    // A class that overrides it calls Close in its own destructor.
    virtual void OnMessage() {}

private:
    struct Names
    {
        std::string sync;
        std::string memory;
        std::string ready;
        std::string read;
        std::string discovery;
        std::string exclusive;
        std::string modeSuffix;
    };

    struct Settings
    {
        uint32_t mappingSize = 0;
        uint32_t viewSize = 0;
        bool listen = false;
        bool exclusive = false;
        bool global = false;
    };

    struct EventPair
    {
        UniqueHandle ready;
        UniqueHandle read;
    };

    bool HasNames() const { return !m_names.discovery.empty(); }
    bool BuildNames(std::string_view baseName);
    bool OpenObjects();
    bool StartListener();
    void Listen();

    std::vector<std::string> ServerSuffixes() const;
    std::string ServerPresenceName(const std::string& suffix) const;
    std::string ClientPresenceName() const;
    bool DiscoverServers();
    void ForgetServer(const std::string& presenceName);

    std::span<uint8_t> MessageArea() const;
    bool Deliver(DWORD timeoutMs, uint32_t size, const MessageWriter& write, void* answer);

    Names m_names;
    Settings m_settings;
    CNamedSharedMemory m_memory;
    UniqueHandle m_mutex;
    EventPair m_ownEvents;
    UniqueHandle m_presenceEvent;
    UniqueHandle m_exclusiveEvent;
    UniqueHandle m_stopEvent;
    std::thread m_listener;
    std::map<std::string, EventPair> m_servers; // by the name of their presence event
    uint64_t m_serverStarts = 0;
};
