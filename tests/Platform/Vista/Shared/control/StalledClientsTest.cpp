// Clients that keep the others waiting: one frozen in the middle of a step, as a process suspended there, and one whose
// effect is slow. Nobody waits for another client longer than a message waits for the effects, what could not be sent
// is stored all the same, and a bypass whose end could not be made is ended by the same process later.
#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/OwedEnds.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "tests/Platform/Vista/Shared/control/OtherClient.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <winternl.h>

namespace
{

using namespace std::chrono_literals;

// The mutex that every client of the main effect takes for a message, by the name that the protocol gives it.
constexpr char kClientMutex[] = "Global\\ZAVAAPO_Sync";
// How long a call waits for another client, with one effect.
constexpr auto kClientWait = 300ms;
// One such wait, and the rest for a busy machine.
constexpr auto kOneWait = 1000ms;

// Owns the client mutex on a thread of its own until it lets go: at once, or as soon as the General key shows what
// `when` looks for, in the middle of another client's call.
class FrozenClient
{
public:
    FrozenClient() : FrozenClient{nullptr} { WaitForSingleObject(m_frozen.Get(), INFINITE); }

    explicit FrozenClient(std::function<bool()> when)
    {
        m_thread = std::thread{[this, when] {
            if (when)
                WaitFor(when);
            const UniqueHandle mutex{CreateMutexA(nullptr, FALSE, kClientMutex)};
            WaitForSingleObject(mutex.Get(), INFINITE);
            SetEvent(m_frozen.Get());
            WaitForSingleObject(m_letGo.Get(), INFINITE);
            ReleaseMutex(mutex.Get());
        }};
    }

    FrozenClient(const FrozenClient&) = delete;
    FrozenClient& operator=(const FrozenClient&) = delete;
    ~FrozenClient() { LetGo(); }

    bool Froze() const { return WaitForSingleObject(m_frozen.Get(), 0) == WAIT_OBJECT_0; }
    void AwaitFrozen() const { WaitForSingleObject(m_frozen.Get(), INFINITE); }

    void LetGo()
    {
        SetEvent(m_letGo.Get());
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Armed before each look, so that no change falls between the two.
    void WaitFor(const std::function<bool()>& when) const
    {
        const UniqueHandle changed{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
        UniqueKey general;
        CreateRegistryKey(HKEY_LOCAL_MACHINE, kGeneral, KEY_NOTIFY, general);
        const HANDLE events[] = {changed.Get(), m_letGo.Get()};
        do
            RegNotifyChangeKeyValue(general.Get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed.Get(), TRUE);
        while (!when() && WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0);
    }

    UniqueHandle m_frozen{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle m_letGo{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    std::thread m_thread;
};

template <typename Call>
std::chrono::milliseconds Duration(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// The effect cannot double-buffer, so that a smoothing bypasses it. Mode 0,0 is active, with the bass at 10.
class AFrozenClient : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Register(fx, TestBank()));
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
        ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));
        ASSERT_EQ(effect.Value(kBass), 10);
    }

    // The effect, the registry and a new handle all have the value.
    void ExpectBypassValue(double value) const
    {
        EXPECT_EQ(effect.Value(kBypass), value);
        EXPECT_EQ(GetRawValue(kGeneral, "Param1"), RawValue::Double(value));
        EXPECT_EQ(Running(Handle{}, kBypass), value);
        EXPECT_EQ(GetRawValue(kGeneral, "BypassBrackets"), std::nullopt);
    }

    CleanProductKeys keys;
    EffectProcess effect{{.samplePresets = false, .doubleBuffering = false}};
    Handle fx;
};

TEST_F(AFrozenClient, CostsTheOthersOneWaitAndNoneOfTheirValues)
{
    const uint8_t chunk = 0x2a;
    const uint32_t ids[] = {kBass, kVolume};
    const double values[] = {8, 9};
    struct Case
    {
        const char* call;
        std::function<bool()> make;
        // In the General key, or in the key named before a '|'.
        std::vector<std::pair<std::string, std::optional<RawValue>>> stored;
    };
    // In this order: each case begins where the one before left the registry.
    const Case cases[] = {
        {"SetParameter", [&] { return ZarvoFX_SetParameter(fx, kBass, 7); }, {{"Param4", RawValue::Double(7)}}},
        {"SetParametersArray",
         [&] { return ZarvoFX_SetParametersArray(fx, ids, values, 2); },
         {{"Param4", RawValue::Double(8)}, {"Param20", RawValue::Double(9)}}},
        {"SetChunk", [&] { return ZarvoFX_SetChunk(fx, 3, &chunk, 1); }, {{"Chunk3", Binary({chunk})}}},
        {"Preset_SetParameter",
         [&] { return ZarvoFX_Preset_SetParameter(fx, kBass, 11, 0, 0); },
         {{"Param4", RawValue::Double(11)}, {ModeKey("0,0") + "|Param4", RawValue::Double(11)}}},
        {"Preset_SetActive to a sound mode",
         [&] { return ZarvoFX_Preset_SetActive(fx, 0, 2); },
         {{"ActiveSoundMode", RawValue::Dword(2)}, {"Param4", RawValue::Double(20)}}},
        {"Preset_SetActive to another output",
         [&] { return ZarvoFX_Preset_SetActive(fx, 1, 1); },
         {{"ActiveOutputMode", RawValue::Dword(1)},
          {"Param4", RawValue::Double(30)},
          {"Param153", RawValue::Double(1)}}},
        {"Preset_SetParameter of the new mode",
         [&] { return ZarvoFX_Preset_SetParameter(fx, kBass, 31, 1, 1); },
         {{"Param4", RawValue::Double(31)}, {ModeKey("1,1") + "|Param4", RawValue::Double(31)}}},
        {"Preset_SetType",
         [&] { return ZarvoFX_Preset_SetType(fx, 1, 1, 0x8); },
         {{ModeKey("1,1") + "|Type", RawValue::Dword(8)}}},
        {"Preset_RevertToDefault",
         [&] { return ZarvoFX_Preset_RevertToDefault(fx, 1, 1); },
         {{"Param4", RawValue::Double(30)}, {ModeKey("1,1") + "|Type", std::nullopt}}},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        const std::vector<std::string> before = effect.TakeMessages();
        {
            FrozenClient frozen;
            bool answer = true;
            EXPECT_LT(Duration([&] { answer = c.make(); }), kOneWait);
            EXPECT_FALSE(answer);
            for (const auto& [where, value] : c.stored)
            {
                const size_t bar = where.find('|');
                EXPECT_EQ(bar == std::string::npos ? GetRawValue(kGeneral, where)
                                                   : GetRawValue(where.substr(0, bar), where.substr(bar + 1)),
                          value)
                    << where;
            }
            EXPECT_EQ(effect.TakeMessages(), Lines{});
        }
        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1));
    }

    // A new handle has nothing to end, and so nothing to wait for; with a bracket open, it waits once.
    FrozenClient frozen;
    EXPECT_LT(Duration([] { Handle{}; }), kClientWait);
    frozen.LetGo();
    ASSERT_TRUE(ZarvoFX_SetBypassMode(fx, true));
    FrozenClient again;
    EXPECT_LT(Duration([] { Handle{}; }), kOneWait);
}

// Whoever gets the lock next makes the end: the handle's next call, its closing, another handle or another process.
TEST_F(AFrozenClient, DelaysTheEndOfABracketUntilTheLockCanBeHad)
{
    enum class Then
    {
        EndAgain,
        AnotherCall,
        Close,
        CloseWhileFrozenThenNewHandle,
        CloseWhileFrozenThenAnotherProcess,
        AnotherProcessSetsTheBypass,
    };
    struct Bracket
    {
        const char* name;
        bool doubleBuffering; // of the effect: the smoothing then bypasses nothing
        bool (*begin)(ZARVOFX);
        bool (*end)(ZARVOFX);
        bool endedAgain; // the answer of another end
    };
    const auto smoothingBegins = [](ZARVOFX h) { return ZarvoFX_SetDoubleBufferingMode(h, kBeginSmoothing); };
    const auto smoothingEnds = [](ZARVOFX h) { return ZarvoFX_SetDoubleBufferingMode(h, kEndSmoothing); };
    const Bracket brackets[] = {
        {"bypass", false, [](ZARVOFX h) { return ZarvoFX_SetBypassMode(h, true); },
         [](ZARVOFX h) { return ZarvoFX_SetBypassMode(h, false); }, true},
        {"smoothing by bypass", false, smoothingBegins, smoothingEnds, false},
        {"double-buffered smoothing", true, smoothingBegins, smoothingEnds, false},
    };
    const auto smoothingEndsHeard = [this] {
        return std::ranges::count(effect.TakeMessages(), std::string{"smoothing ends (mode 1, value 0)"});
    };

    for (const Bracket& bracket : brackets)
    {
        effect.Restart({.samplePresets = false, .doubleBuffering = bracket.doubleBuffering});
        for (const Then then : {Then::EndAgain, Then::AnotherCall, Then::Close, Then::CloseWhileFrozenThenNewHandle,
                                Then::CloseWhileFrozenThenAnotherProcess, Then::AnotherProcessSetsTheBypass})
        {
            SCOPED_TRACE(FormatText("%s, then %d", bracket.name, static_cast<int>(then)));
            std::optional<PeerProcess> peer;
            if (then == Then::AnotherProcessSetsTheBypass)
                peer.emplace();
            auto own = std::make_unique<Handle>();
            ASSERT_TRUE(bracket.begin(*own));
            const double bypassed = bracket.doubleBuffering ? 0.0 : 1.0;
            {
                FrozenClient frozen;
                bool answer = true;
                EXPECT_LT(Duration([&] { answer = bracket.end(*own); }), kOneWait);
                EXPECT_FALSE(answer);
                if (then == Then::CloseWhileFrozenThenNewHandle || then == Then::CloseWhileFrozenThenAnotherProcess)
                {
                    EXPECT_LT(Duration([&] { own.reset(); }), kOneWait);
                }
                EXPECT_EQ(effect.Value(kBypass), bypassed);
            }
            EXPECT_EQ(effect.Value(kBypass), bypassed);
            EXPECT_EQ(smoothingEndsHeard(), 0);

            switch (then)
            {
            case Then::EndAgain:
                EXPECT_EQ(bracket.end(*own), bracket.endedAgain);
                break;
            case Then::AnotherCall:
                EXPECT_TRUE(ZarvoFX_SetParameter(*own, kVolume, 1));
                break;
            case Then::Close:
                own.reset();
                break;
            case Then::CloseWhileFrozenThenNewHandle:
                Handle{};
                break;
            case Then::CloseWhileFrozenThenAnotherProcess:
                PeerProcess{};
                break;
            case Then::AnotherProcessSetsTheBypass:
                // The value takes the place of the one that the bracket kept.
                EXPECT_TRUE(peer->Call("set 1 0"));
                break;
            }
            // A value of the bypass does not end a smoothing; the new handle below does.
            if (bracket.doubleBuffering && then != Then::AnotherProcessSetsTheBypass)
            {
                EXPECT_EQ(smoothingEndsHeard(), 1);
            }
            ExpectBypassValue(0.0);
            EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
        }
    }
}

// Anyone may write the key: values of other names and shapes are cleared away, a few at each step.
TEST_F(AFrozenClient, LeavesOwedEndsThatStrayValuesCannotHold)
{
    // Names that are listed before those of ours, since the registry may sort them.
    const std::string owed = kGeneral + "\\EndsOwed";
    UniqueKey key;
    ASSERT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, owed, KEY_SET_VALUE, key), ERROR_SUCCESS);
    const DWORD one = 1;
    for (int i = 0; i < 20; ++i)
    {
        const std::wstring unreadable = L"\u65e5" + std::to_wstring(i);
        RegSetValueExW(key.Get(), unreadable.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
        PutRawValue(owed, std::string(300, '!') + std::to_string(i), RawValue::Dword(1));
        PutRawValue(owed, FormatText("%lu.1.%d.1", GetCurrentProcessId(), i), RawValue::Dword(1));
    }

    ASSERT_TRUE(ZarvoFX_SetBypassMode(fx, true));
    {
        const FrozenClient frozen;
        EXPECT_FALSE(ZarvoFX_SetBypassMode(fx, false));
    }
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1));
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 2));
    EXPECT_EQ(ValuesIn(owed), 0u);
    ExpectBypassValue(0.0);
}

// The other client stalls in the middle of the activation, once the new mode's values have gone out.
TEST_F(AFrozenClient, CostsAnActivationOneWaitAndLeavesNoSmoothingOpen)
{
    for (const bool doubleBuffering : {false, true})
    {
        SCOPED_TRACE(doubleBuffering ? "double buffering" : "bypassed");
        effect.Restart({.samplePresets = false, .doubleBuffering = doubleBuffering});
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
        const auto unfrozen = Duration([&] { EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 1, 1)); });
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
        effect.TakeMessages();

        FrozenClient frozen{[] { return GetRawValue(kGeneral, "Param4") == RawValue::Double(30); }};
        bool answer = true;
        // One wait, where a second would take as long again.
        EXPECT_LT(Duration([&] { answer = ZarvoFX_Preset_SetActive(fx, 1, 1); }), unfrozen + kClientWait * 3 / 2);
        EXPECT_TRUE(frozen.Froze());
        EXPECT_FALSE(answer);
        EXPECT_EQ(effect.Value(kBass), 30);
        frozen.LetGo();

        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1));
        const std::vector<std::string> heard = effect.TakeMessages();
        if (doubleBuffering)
        {
            EXPECT_EQ(std::ranges::count(heard, "smoothing ends (mode 1, value 0)"), 1);
        }
        else
        {
            ExpectBypassValue(0.0);
        }
    }
}

TEST(AHandle, KeepsItsOwnBypassAcrossItsOwnSmoothings)
{
    const CleanProductKeys keys;
    const EffectProcess effect{{.samplePresets = false, .doubleBuffering = false}};
    const Handle fx;
    ASSERT_TRUE(Register(fx, TestBank()));
    ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));

    const size_t received = effect.ValuesReceived(kBypass).size();
    ASSERT_TRUE(ZarvoFX_SetBypassMode(fx, true));
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 1, 1));
    EXPECT_EQ(effect.Value(kBass), 30);
    EXPECT_EQ(effect.Value(kBypass), 1.0);
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, kBeginSmoothing));
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, kBeginSmoothing));
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, kEndSmoothing));
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, kEndSmoothing));
    const std::vector<double> values = effect.ValuesReceived(kBypass);
    EXPECT_EQ(std::vector(values.begin() + static_cast<ptrdiff_t>(received), values.end()), std::vector{1.0});

    EXPECT_TRUE(ZarvoFX_SetBypassMode(fx, false));
    EXPECT_EQ(effect.Value(kBypass), 0.0);

    // Smoothings nest too.
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, kBeginSmoothing));
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    EXPECT_EQ(effect.Value(kBypass), 1.0);
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, kEndSmoothing));
    EXPECT_EQ(effect.Value(kBypass), 0.0);
}

// Once the lock is free, what a call stored behind it reaches the effect from the next call that takes it: the same
// call again, or another one. In this order: each case begins where the one before left the registry.
TEST_F(AFrozenClient, LeavesWhatItCouldNotSendToTheNextHolderOfTheLock)
{
    struct Case
    {
        const char* call;
        std::function<bool()> make;
        std::function<bool()> then;                      // none: the same call again
        std::vector<std::pair<uint32_t, double>> values; // that the effect and the registry hold afterwards
    };
    const auto setVolume = [&] { return ZarvoFX_SetParameter(fx, kVolume, 1); };
    const Case cases[] = {
        {"SetParameter", [&] { return ZarvoFX_SetParameter(fx, kBass, 7); }, setVolume, {{kBass, 7}}},
        {"SetParameter of an id that no catalogue knows",
         [&] { return ZarvoFX_SetParameter(fx, 5000, 3); },
         setVolume,
         {{5000, 3}}},
        {"the master switch off", [&] { return ZarvoFX_SetParameter(fx, kBypass, 1); }, setVolume, {{kBypass, 1}}},
        {"the master switch on", [&] { return ZarvoFX_SetParameter(fx, kBypass, 0); }, setVolume, {{kBypass, 0}}},
        {"Preset_SetParameter",
         [&] { return ZarvoFX_Preset_SetParameter(fx, kBass, 12, 0, 0); },
         setVolume,
         {{kBass, 12}}},
        {"Preset_SetType", [&] { return ZarvoFX_Preset_SetType(fx, 0, 0, 0x2); }, nullptr, {{kBass, 0}}},
        {"Preset_SetTypeEx", [&] { return ZarvoFX_Preset_SetTypeEx(fx, 0, 0, 0, 0x2); }, nullptr, {{kBass, 12}}},
        {"Preset_SetActive to a sound mode",
         [&] { return ZarvoFX_Preset_SetActive(fx, 0, 2); },
         nullptr,
         {{kBass, 20}, {kLeveler, 1}}},
        {"Preset_SetActive to another output",
         [&] { return ZarvoFX_Preset_SetActive(fx, 1, 1); },
         nullptr,
         {{kBass, 30}, {kLeveler, 1}, {kBypass, 0}}},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        {
            const FrozenClient frozen;
            EXPECT_FALSE(c.make());
        }
        EXPECT_TRUE(c.then ? c.then() : c.make());
        for (const auto& [id, value] : c.values)
        {
            EXPECT_EQ(effect.Value(id), value) << id;
            EXPECT_EQ(GetRawValue(kGeneral, FormatText("Param%u", id)), RawValue::Double(value)) << id;
        }
        EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
    }
}

// A value that the brackets refused for want of the lock takes its place among them once it is free.
TEST_F(AFrozenClient, LeavesAChunkThatItCouldNotSendToTheNextHolderOfTheLock)
{
    const uint8_t stored[] = {0x0a, 0xff};
    effect.TakeMessages();
    {
        const FrozenClient frozen;
        EXPECT_FALSE(ZarvoFX_SetChunk(fx, 3, stored, sizeof stored));
    }
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1));
    const std::vector<std::string> received = effect.TakeMessages();
    EXPECT_EQ(std::ranges::count(received, "chunk 3 of 2 bytes: 0a ff"), 1) << testing::PrintToString(received);
    EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
}

TEST_F(AFrozenClient, GivesARefusedValueOfTheBypassItsPlaceBehindTheBrackets)
{
    const Handle other;
    ASSERT_TRUE(ZarvoFX_SetBypassMode(other, true));
    {
        const FrozenClient frozen;
        EXPECT_FALSE(ZarvoFX_SetParameter(fx, kBypass, 0.75));
    }
    EXPECT_EQ(effect.Value(kBypass), 1.0);
    EXPECT_TRUE(ZarvoFX_SetBypassMode(other, false));
    ExpectBypassValue(0.75);
}

// Another process that stays idle keeps its ends owed; the steps of any client make them.
TEST_F(AFrozenClient, LeavesWhatAnIdleProcessOwesToTheStepsOfAnyClient)
{
    struct Bracket
    {
        const char* begin;
        const char* end;
    };
    for (const Bracket bracket : {Bracket{"bypass 1", "bypass 0"}, Bracket{"smooth 0", "smooth 1"}})
    {
        SCOPED_TRACE(bracket.begin);
        PeerProcess peer;
        ASSERT_TRUE(peer.Call(bracket.begin));
        {
            const FrozenClient frozen;
            EXPECT_FALSE(peer.Call(bracket.end));
        }
        EXPECT_EQ(effect.Value(kBypass), 1.0);
        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1));
        ExpectBypassValue(0.0);
        EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
    }
}

// A process that stays in the middle of an activation, or values forged in its name, cost every step of every client a
// look only for as long as a call can last.
TEST_F(AFrozenClient, LeavesNoActivationUnderwayForLongerThanACallLasts)
{
    const std::string owed = kGeneral + "\\EndsOwed";
    UniqueKey key;
    ASSERT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, owed, KEY_SET_VALUE, key), ERROR_SUCCESS);
    const BypassHolder own = BypassBrackets::ThisProcess();
    const OwedEnd underway{.kind = OwedEndKind::ValuesUnderway};
    for (int i = 0; i < 16; ++i)
    {
        const std::string name = FormatText("%lu.%llu.1.%d", static_cast<unsigned long>(own.processId),
                                            static_cast<unsigned long long>(own.processStart), i);
        ASSERT_EQ(RegSetValueExA(key.Get(), name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&underway),
                                 sizeof underway),
                  ERROR_SUCCESS);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, i));
    EXPECT_EQ(ValuesIn(owed), 0u);
}

// The registry's own calls write names that hold a NUL, which the calls of text cannot delete.
TEST_F(AFrozenClient, LeavesOwedEndsThatNamesWithANulCannotHide)
{
    using SetValueCall = LONG(NTAPI*)(HANDLE, UNICODE_STRING*, ULONG, ULONG, const void*, ULONG);
    const auto setValue = reinterpret_cast<SetValueCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtSetValueKey")));
    ASSERT_NE(setValue, nullptr);
    const std::string owed = kGeneral + "\\EndsOwed";
    UniqueKey key;
    ASSERT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, owed, KEY_SET_VALUE, key), ERROR_SUCCESS);
    for (int i = 0; i < 20; ++i)
    {
        // Listed before the names of ours, which begin with the process id.
        std::wstring name = std::wstring{L"0"} + L'\0' + std::to_wstring(i);
        UNICODE_STRING counted{static_cast<USHORT>(name.size() * sizeof(wchar_t)),
                               static_cast<USHORT>(name.size() * sizeof(wchar_t)), name.data()};
        const OwedEnd end{.kind = OwedEndKind::BypassBracket};
        ASSERT_GE(setValue(key.Get(), &counted, 0, REG_BINARY, &end, sizeof end), 0);
    }
    ASSERT_EQ(ValuesIn(owed), 20u);

    ASSERT_TRUE(ZarvoFX_SetBypassMode(fx, true));
    {
        const FrozenClient frozen;
        EXPECT_FALSE(ZarvoFX_SetBypassMode(fx, false));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, i));
    EXPECT_EQ(ValuesIn(owed), 0u);
    ExpectBypassValue(0.0);
}

// A client killed between the steps of an activation, while another client keeps the lock: the next client to take it
// finds the registry with the new mode's values and sends them.
TEST(AKilledClient, LeavesItsActivationToTheNextHolderOfTheLock)
{
    const CleanProductKeys keys;
    const EffectProcess effect{{.samplePresets = false, .doubleBuffering = false, .delayMs = 100}};
    const Handle fx;
    ASSERT_TRUE(Register(fx, TestBank()));
    ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));

    PeerProcess peer;
    const NamedEvent start{"VexoKilledClientTestStart"};
    peer.Arm("VexoKilledClientTestStart", "activate 1 1");
    {
        const FrozenClient frozen{[] { return GetRawValue(kGeneral, "ActiveOutputMode") == RawValue::Dword(1); }};
        SetEvent(start.Get());
        frozen.AwaitFrozen();
        peer.Kill();
    }
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 7));
    EXPECT_EQ(GetRawValue(kGeneral, "Param4"), RawValue::Double(30));
    EXPECT_EQ(GetRawValue(kGeneral, "Param153"), RawValue::Double(1));
    EXPECT_EQ(effect.Value(kBass), 30);
    EXPECT_EQ(effect.Value(kLeveler), 1);
    EXPECT_EQ(effect.Value(kBypass), 0.0);
    EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
    EXPECT_EQ(GetRawValue(kGeneral, "BypassBrackets"), std::nullopt);
}

// Lets an armed peer start, and returns as soon as the key's value is `stored`: the key is watched from before the
// start and armed again before each look, so that the peer can be ended in the step that stores it.
void StartAndAwait(const NamedEvent& start, const std::string& path, const char* name, DWORD stored)
{
    constexpr DWORD kLongestStartMs = 10'000;
    const UniqueHandle changed{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueKey key;
    ASSERT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, path, KEY_NOTIFY | KEY_QUERY_VALUE, key), ERROR_SUCCESS);
    RegNotifyChangeKeyValue(key.Get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed.Get(), TRUE);
    SetEvent(start.Get());
    while (GetRawValue(path, name) != RawValue::Dword(stored) &&
           WaitForSingleObject(changed.Get(), kLongestStartMs) == WAIT_OBJECT_0)
        RegNotifyChangeKeyValue(key.Get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed.Get(), TRUE);
}

// A client ended within the step that stores a type or a mode, once that is stored and before the values in force
// are, leaves them to the next holder of the lock, who stores and sends them.
TEST(AKilledClient, LeavesWhatItBeganToStoreInAStepToTheNextHolderOfTheLock)
{
    struct Case
    {
        const char* command;
        std::string key;
        const char* value;
        uint32_t stored;
        std::vector<std::pair<uint32_t, double>> values; // that the effect and the registry hold afterwards
    };
    const Case cases[] = {
        {"type 0 0 2", ModeKey("0,0"), "Type", 0x2, {{kBass, 0}}},
        {"activate 0 2", kGeneral, "ActiveSoundMode", 2, {{kBass, 20}, {kLeveler, 1}}},
        {"revert 0 2", kGeneral, "ActiveSoundMode", 2, {{kBass, 20}, {kLeveler, 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        const CleanProductKeys keys;
        const EffectProcess effect{{.samplePresets = false, .doubleBuffering = false}};
        const Handle fx;
        ASSERT_TRUE(Register(fx, TestBank()));
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
        ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));

        PeerProcess peer;
        const NamedEvent start{"VexoKilledClientTestStart"};
        peer.Arm("VexoKilledClientTestStart", c.command);
        StartAndAwait(start, c.key, c.value, c.stored);
        peer.Kill();

        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 7));
        for (const auto& [id, value] : c.values)
        {
            EXPECT_EQ(GetRawValue(kGeneral, FormatText("Param%u", id)), RawValue::Double(value)) << id;
            EXPECT_EQ(effect.Value(id), value) << id;
        }
        EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
    }
}

// A client ended once its activation has stored the values, while it still sends them and ends its smoothing, leaves
// only their sending: a value that another client set meanwhile stays.
TEST(AKilledClient, LeavesAValueSetAfterItsActivationStoredItsValues)
{
    const CleanProductKeys keys;
    const EffectProcess effect{{.samplePresets = false, .doubleBuffering = false, .delayMs = 100}};
    const Handle fx;
    ASSERT_TRUE(Register(fx, TestBank()));
    ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));

    PeerProcess peer;
    const NamedEvent start{"VexoKilledClientTestStart"};
    peer.Arm("VexoKilledClientTestStart", "activate 1 1");
    StartAndAwait(start, kGeneral, "ActiveOutputMode", 1);
    // Its step, which holds the lock while the slow effect reads, is over once this one has been had.
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBass, 99));
    peer.Kill();

    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 7));
    EXPECT_EQ(GetRawValue(kGeneral, "Param4"), RawValue::Double(99));
    EXPECT_EQ(effect.Value(kBass), 99);
    EXPECT_EQ(GetRawValue(kGeneral, "Param153"), RawValue::Double(1));
    EXPECT_EQ(ValuesIn(kGeneral + "\\EndsOwed"), 0u);
}

constexpr char kStartEvent[] = "VexoStalledClientsTestStart";

// Every message takes the effect this long, which is in time.
constexpr auto kSlowMessage = 250ms;
// The other client's call is then busy with its first message.
constexpr DWORD kIntoTheActivationMs = 60;

class ASlowEffect : public testing::TestWithParam<Where>
{
protected:
    CleanProductKeys keys;
    EffectProcess effect{{.samplePresets = false, .doubleBuffering = false, .delayMs = kSlowMessage.count()}};
    Handle fx;
    std::unique_ptr<OtherClient> other = MakeOtherClient(GetParam());
    NamedEvent start{kStartEvent};
};

TEST_P(ASlowEffect, KeepsAClientWaitingForNoMoreThanOneMessageOfAnotherClientsActivation)
{
    ASSERT_TRUE(Register(fx, TestBank()));
    ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));

    other->Arm(kStartEvent, "activate 1 1");
    SetEvent(start.Get());
    Sleep(kIntoTheActivationMs);
    bool answer = false;
    // At most one message of the other client's to wait for, one of its own, and the rest for a busy machine.
    EXPECT_LT(Duration([&] { answer = ZarvoFX_SetParameter(fx, kVolume, 7); }), 2 * kSlowMessage + kClientWait);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(other->Finish());

    EXPECT_EQ(effect.Value(kVolume), 7);
    EXPECT_EQ(Running(fx, kVolume), 7);
    EXPECT_EQ(effect.Value(kBass), 30);
    EXPECT_EQ(effect.Value(kBypass), 0.0);
    EXPECT_EQ(GetRawValue(kGeneral, "ActiveOutputMode"), RawValue::Dword(1));
}

INSTANTIATE_TEST_SUITE_P(InOneProcess, ASlowEffect, testing::Values(Where::Thread));
INSTANTIATE_TEST_SUITE_P(InTwoProcesses, ASlowEffect, testing::Values(Where::Process));

} // namespace
