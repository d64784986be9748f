#include "Platform/Vista/Shared/ipc/EffectMessages.h"
#include "Platform/Vista/Shared/ipc/InterProcessComm.h"
#include "tests/Platform/Vista/Shared/ipc/PlainServer.h"
#include "tests/support/DebuggerLines.h"

#include <aclapi.h>

#include <optional>

using namespace std::chrono_literals;

namespace
{

constexpr uint32_t kNoMode = 0xFFFFFFFF;
constexpr uint32_t kMediaMode = 0x20;
constexpr DWORD kBrieflyMs = 60;

bool Exists(const char* event)
{
    return static_cast<bool>(UniqueHandle{OpenEventA(SYNCHRONIZE, FALSE, event)});
}

struct Client : CInterProcessComm
{
    explicit Client(uint32_t mode = kNoMode, bool exclusive = false, bool global = true)
    {
        EXPECT_TRUE(Open("Chan", 8192, false, exclusive, 4096, global, mode));
    }

    bool SendText(std::string text, DWORD timeoutMs = kPatienceMs)
    {
        return Send(timeoutMs, text.data(), static_cast<uint32_t>(text.size()));
    }

    std::future<bool> StartSending(const std::string& text, DWORD timeoutMs = kPatienceMs)
    {
        return std::async(std::launch::async, &Client::SendText, this, text, timeoutMs);
    }

    bool TimesOut(const std::string& text, DWORD timeoutMs = kBrieflyMs) { return !SendText(text, timeoutMs); }
};

bool IsStillWaiting(const std::future<bool>& send)
{
    return send.wait_for(100ms) == std::future_status::timeout;
}

TEST(Channel, PutsEveryMessageOnTheWireByteForByte)
{
    PlainServer server;
    Client client;
    const auto expectOnWire = [&](const char* hex, const auto& send) {
        const std::string expected = FromHex(hex);
        server.memory.Put(0, std::string(100, '\xEE'));
        auto received = server.StartServing(expected.size() + 1);
        EXPECT_TRUE(send());
        EXPECT_EQ(received.get(), expected + '\xEE') << hex;
    };
    const auto plainly = [&](auto message) {
        return [&client, message] {
            auto copy = message;
            return client.Send(kPatienceMs, &copy, sizeof copy);
        };
    };

    expectOnWire("01000000 00000000 99000000 00000000 000000000000F83F 0000000000000000",
                 plainly(ParameterMessage{.id = 153, .value = 1.5}));
    expectOnWire("07000000 00000000 00000000 00000000 0000000000000000 0000000000000000", plainly(CountersMessage{}));
    expectOnWire("08000000 00000000 00000000 00000000 0000000000000000 0000000000000000", plainly(FeaturesMessage{}));
    expectOnWire("09000000 00000000 01000000 05000000 0000000000000000 0000000000000000",
                 plainly(SmoothingMessage{.mode = 1, .value = 5}));
    expectOnWire(
        "03000000 00000000 02000000 00000000 04000000 00000000 000000000000F03F 07000000 00000000 00000000000000C0",
        [&] {
            const ParameterItem items[] = {{.id = 4, .value = 1.0}, {.id = 7, .value = -2.0}};
            return client.SendInPlace(kPatienceMs, ParameterArraySize(2),
                                      [&](auto message) { WriteParameterArray(message, items); });
        });
    expectOnWire("05000000 00000000 06000000 03000000 AABBCC", [&] {
        const uint8_t chunk[] = {0xAA, 0xBB, 0xCC};
        return client.SendInPlace(kPatienceMs, ChunkMessageSize(3),
                                  [&](auto message) { WriteChunk(message, 6, chunk); });
    });
    expectOnWire("4142", [&] {
        std::memcpy(client.SharedBuffer(), "AB", 2);
        return client.Send(kPatienceMs, client.SharedBuffer(), 2);
    });
    EXPECT_FALSE(IsSet(server.read));
}

TEST(Channel, BringsBackTheAnswerToAQuery)
{
    PlainServer server;
    Client client;
    auto served = server.StartServing(32, FromHex("07000000 00000000 0A000000 0B000000 0C000000 0D000000"));
    CountersMessage message;
    ASSERT_TRUE(client.Query(kPatienceMs, &message, sizeof message));
    EXPECT_EQ(std::vector(message.counters, message.counters + 4), (std::vector<uint32_t>{10, 11, 12, 13}));
}

TEST(Channel, RefusesAMessageThatDoesNotFit)
{
    PlainServer server;
    Client client;
    EXPECT_FALSE(client.SendText(std::string(4097, 'x')));
    EXPECT_FALSE(IsSet(server.ready));
    EXPECT_EQ(server.memory.Bytes(0, 8193), std::string(8193, '\0'));

    auto received = server.StartServing(4096);
    EXPECT_TRUE(client.SendText(std::string(4096, 'x')));
    EXPECT_EQ(received.get(), std::string(4096, 'x'));
}

TEST(Channel, WritesNothingUntilAServerAppears)
{
    Client client;
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.SendText("early"));

    PlainServer server;
    EXPECT_EQ(server.memory.Bytes(1, 5), std::string(5, '\0'));
    EXPECT_FALSE(IsSet(server.ready));
    EXPECT_TRUE(client.IsConnected());
}

TEST(Channel, LookingForAServerNeverShowsAnotherClientOne)
{
    const auto seesOne = [] {
        Client client;
        bool seen = false;
        for (int i = 0; i < 300; ++i)
            seen |= client.IsConnected();
        return seen;
    };
    auto other = std::async(std::launch::async, seesOne);
    EXPECT_FALSE(seesOne());
    EXPECT_FALSE(other.get());
}

TEST(Channel, ReachesTheServersOfItsOwnModeOrElseOfEveryMode)
{
    PlainServer plain;
    PlainServer media{"_MEDIA"};
    {
        auto received = media.StartServing(3);
        EXPECT_TRUE(Client{kMediaMode}.SendText("one"));
        EXPECT_EQ(received.get(), "one");
        EXPECT_FALSE(IsSet(plain.ready));
    }
    EXPECT_FALSE(Client{0x40}.IsConnected());

    for (const uint32_t mode : {0x01u, 0x02u, kNoMode})
    {
        Client client{mode};
        SCOPED_TRACE(mode);
        auto send = client.StartSending("all");
        EXPECT_EQ(plain.Serve(3), "all");
        EXPECT_TRUE(IsStillWaiting(send));
        EXPECT_EQ(media.Serve(3), "all");
        EXPECT_TRUE(send.get());
        EXPECT_FALSE(IsSet(plain.read) || IsSet(media.read));
    }
}

TEST(Channel, GivesEachSilentServerItsShareOfTheTime)
{
    PlainServer plain;
    PlainServer speech{"_SPEECH"};
    Client client;
    DebuggerLines debugger;

    const DWORD start = GetTickCount();
    EXPECT_TRUE(client.TimesOut("anyone?", 200));
    EXPECT_GE(GetTickCount() - start, 360u);
    EXPECT_LT(GetTickCount() - start, 3000u);
    EXPECT_EQ(debugger.Take(), std::vector<std::string>{"TimeOut\n"});
}

TEST(Channel, AnAcknowledgementThatCameLateDoesNotCountForTheNextMessage)
{
    PlainServer server;
    Client client;
    EXPECT_TRUE(client.TimesOut("old"));
    server.Acknowledge();
    EXPECT_TRUE(client.TimesOut("new"));
    EXPECT_EQ(server.Receive(3), "new");
}

TEST(Channel, WaitsForAServerThatIsBehindBeforeItWrites)
{
    PlainServer server;
    Client client;
    EXPECT_TRUE(client.TimesOut("old"));
    EXPECT_TRUE(client.TimesOut("two"));

    auto send = client.StartSending("new");
    EXPECT_TRUE(IsStillWaiting(send));
    EXPECT_EQ(server.Serve(3), "old");
    EXPECT_TRUE(IsStillWaiting(send));
    EXPECT_EQ(server.Serve(3), "new");
    EXPECT_TRUE(send.get());
}

TEST(Channel, IsNotFooledByAServerCaughtHalfWayThroughAnAcknowledgement)
{
    PlainServer server;
    Client client;
    EXPECT_TRUE(client.TimesOut("old"));
    ResetEvent(server.ready.Get());

    auto send = client.StartSending("new");
    EXPECT_EQ(server.Receive(3), "new");
    SetEvent(server.read.Get());
    EXPECT_TRUE(IsStillWaiting(send));
    server.Acknowledge();
    EXPECT_TRUE(send.get());
}

TEST(Channel, WithdrawsAMessageWhoseServerHasGone)
{
    std::optional<PlainServer> server{std::in_place};
    Client client;
    EXPECT_TRUE(client.TimesOut("old"));
    server.reset();
    EXPECT_FALSE(client.SendText("two"));

    server.emplace();
    auto received = server->StartServing(3);
    EXPECT_TRUE(client.SendText("new"));
    EXPECT_EQ(received.get(), "new");
}

TEST(Channel, AServerThatComesAfterAnotherLeavesItsUnreadMessageAlone)
{
    struct Server : CInterProcessComm
    {
        ~Server() override { Close(); }
        void OnMessage() override { received.emplace_back(reinterpret_cast<char*>(SharedBuffer()), 3); }
        std::vector<std::string> received;
    } successor;

    std::optional<PlainServer> hung{std::in_place};
    Client client;
    EXPECT_TRUE(client.TimesOut("old"));
    hung.reset();

    ASSERT_TRUE(successor.Open("Chan", 8192, true, false, 4096, true, kNoMode));
    EXPECT_TRUE(client.SendText("new"));
    EXPECT_EQ(successor.received, std::vector<std::string>{"new"});
}

TEST(Channel, WaitsOnlySoLongForTheMutexAndTakesOverAnAbandonedOne)
{
    PlainServer server;
    Client client;
    const UniqueHandle mutex{OpenMutexA(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, "Global\\Chan_Sync")};
    ASSERT_EQ(WaitForSingleObject(mutex.Get(), 0), WAIT_OBJECT_0);
    EXPECT_FALSE(client.StartSending("old", kBrieflyMs).get());
    ReleaseMutex(mutex.Get());
    std::thread{WaitForSingleObject, mutex.Get(), kPatienceMs}.join();
    EXPECT_EQ(server.memory.Bytes(1, 3), std::string(3, '\0'));

    auto received = server.StartServing(3);
    EXPECT_TRUE(client.SendText("new"));
    EXPECT_EQ(received.get(), "new");
}

TEST(Channel, AnExclusiveClientKeepsOthersFromWritingUntilItCloses)
{
    Client other;
    EXPECT_FALSE(other.IsExclusiveActive());

    Client holder{kNoMode, true};
    EXPECT_TRUE(IsSet(PlainEvent("Global\\Chan_Exclusive")));
    EXPECT_TRUE(holder.CanWrite() && holder.IsExclusiveActive() && other.IsExclusiveActive());
    EXPECT_FALSE(other.CanWrite());

    holder.Close();
    EXPECT_TRUE(other.CanWrite());
}

TEST(Channel, KeepsItsFirstNamesAndLeavesNothingBehind)
{
    Client client{kNoMode, false, false};
    EXPECT_EQ(client.BufferSize(), 4096u);
    client.Close();
    client.Close();
    EXPECT_FALSE(client.IsOpen() || client.SharedBuffer() || client.BufferSize());
    EXPECT_FALSE(Exists("Local\\Chan_Ready") || Exists("Local\\Chan_Read") || Exists("Local\\Chan_Discovery_Client"));
    EXPECT_FALSE(PlainBlock("Local\\Chan_Mem", 1).existed);

    ASSERT_TRUE(client.Open("Other", 100, false, false, 0, true, kNoMode));
    EXPECT_TRUE(Exists("Local\\Chan_Discovery_Client"));
    EXPECT_FALSE(Exists("Global\\Chan_Discovery_Client") || Exists("Global\\Other_Discovery_Client"));
    EXPECT_EQ(client.BufferSize(), 100u);

    EXPECT_FALSE(CInterProcessComm{}.Open(std::string(250, 'n'), 100, false, false, 0, true, kNoMode));
}

TEST(Channel, OpensAgainWhenAServerAppearsAfterAFailedOpen)
{
    CInterProcessComm client;
    {
        const UniqueHandle squatter = PlainEvent("Global\\Chan_Mem");
        EXPECT_FALSE(client.Open("Chan", 8192, false, false, 4096, true, kNoMode));
        const UniqueHandle presence = PlainEvent("Global\\Chan_Discovery_Server");
        char message = 'x';
        EXPECT_TRUE(client.IsConnected());
        EXPECT_FALSE(client.Send(kPatienceMs, &message, 1));
    }
    PlainServer server;
    EXPECT_TRUE(client.IsConnected());
    EXPECT_TRUE(client.IsOpen());
}

TEST(Channel, CreatesObjectsThatEveryAccountMayOpen)
{
    const UniqueHandle created = CInterProcessComm::CreateGlobalEvent("ChanChange");
    const UniqueHandle event{OpenEventA(READ_CONTROL, FALSE, "Global\\ChanChange")};
    PACL accessList = nullptr;
    UniqueLocal<void> descriptor;
    ASSERT_EQ(GetSecurityInfo(event.Get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &accessList,
                              nullptr, descriptor.Put()),
              DWORD{ERROR_SUCCESS});
    EXPECT_EQ(accessList, nullptr);
}

TEST(Channel, ServesAPlainClientEvenAfterItsHandlerThrows)
{
    struct Server : CInterProcessComm
    {
        ~Server() override { Close(); }
        void OnMessage() override
        {
            if (++SharedBuffer()[0] == 'b')
                throw std::bad_alloc{};
        }
    } server;
    ASSERT_TRUE(server.Open("Chan", 8192, true, false, 4096, true, kMediaMode));
    EXPECT_TRUE(Exists("Global\\Chan_Discovery_Server_MEDIA"));
    EXPECT_FALSE(server.IsConnected());

    const UniqueHandle presence = PlainEvent("Global\\Chan_Discovery_Client");
    const UniqueHandle ready = PlainEvent("Global\\Chan_Ready_MEDIA");
    const UniqueHandle read = PlainEvent("Global\\Chan_Read_MEDIA");
    PlainBlock memory{"Global\\Chan_Mem", 8193};
    EXPECT_TRUE(server.IsConnected());
    memory.Put(1, "a");
    for (const char* answer : {"b", "c"})
    {
        ResetEvent(read.Get());
        ASSERT_EQ(SignalObjectAndWait(ready.Get(), read.Get(), kPatienceMs, FALSE), WAIT_OBJECT_0);
        EXPECT_EQ(memory.Bytes(1, 1), answer);
        EXPECT_FALSE(IsSet(ready));
    }
}

TEST(Messages, AreSplitAndBoundedByTheCapacity)
{
    for (const auto& [capacity, items] :
         {std::pair{0u, 1u}, {31u, 1u}, {47u, 1u}, {48u, 2u}, {4096u, 255u}, {8191u, 510u}})
        EXPECT_EQ(ItemsPerMessage(capacity), items) << capacity;
    EXPECT_TRUE(ChunkFits(4080, 4096) && ChunkFits(0, 16));
    EXPECT_FALSE(ChunkFits(4081, 4096) || ChunkFits(0, 0) || ChunkFits(0xFFFFFFF8, 4096));

    const std::string liar = FromHex("03000000 00000000 FFFFFFFF F8FFFFFF 04000000 00000000 000000000000F03F");
    const std::vector<uint8_t> message{liar.begin(), liar.end()};
    EXPECT_FALSE(ReadParameterArray(message));
    EXPECT_FALSE(ReadChunk(message));
}

} // namespace
