// Running values on their road from the API to an effect in another process.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"
#include "tests/Platform/Vista/Shared/ipc/PlainServer.h"
#include "tests/support/TestModule.h"

#include <chrono>
#include <future>
#include <numeric>

namespace
{

using namespace std::chrono_literals;
using Values = WithEffect;

// One call has three results to check: the stored Param4, the message to the main effect and the
// parameter event. The second effect and the preset event must stay untouched.
TEST_F(Values, ReachTheRegistryTheEffectAndTheEvent)
{
    EXPECT_TRUE(ZarvoFX_IsConnectionActive(fx));
    EXPECT_EQ(Running(fx, kBass), std::nullopt);

    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBass, 37.5));
    EXPECT_EQ(GetRawValue(kGeneral, "Param4"), RawValue::Double(37.5));
    EXPECT_EQ(effect.TakeMessages(), Lines{"set VAAP_VEXO_BASS_EFFECT (4) = 37.5"});
    EXPECT_EQ(effect.TakeMessages(kSecondEffect), Lines{});
    EXPECT_TRUE(parameterChanged.Take());
    EXPECT_FALSE(presetChanged.Take());

    const uint32_t ids[] = {kVolume, kBass};
    double values[] = {9, 9};
    // Volume was never set, so the call as a whole fails and leaves its slot at 9, yet the bass
    // value behind it is still filled in.
    EXPECT_FALSE(ZarvoFX_GetParametersArray(fx, ids, values, 2));
    EXPECT_EQ(values[0], 9);
    EXPECT_EQ(values[1], 37.5);
}

TEST_F(Values, OfALongArrayAreSplitIntoMessagesThatFit)
{
    std::vector<uint32_t> ids(600);
    // Each value equals its id, so a value that lands on the wrong id shows up at once.
    std::iota(ids.begin(), ids.end(), 3000);
    const std::vector<double> values{ids.begin(), ids.end()};

    EXPECT_TRUE(ZarvoFX_SetParametersArray(fx, ids.data(), values.data(), 600));
    Lines messages = effect.TakeMessages();
    // The log also holds "set" lines; without them only the message sizes remain: 255 + 255 + 90 =
    // 600.
    std::erase_if(messages, [](const std::string& line) { return line.starts_with("set "); });
    EXPECT_EQ(messages, (Lines{"array of 255", "array of 255", "array of 90"}));
    // These ids sit at the seams: 3254 ends the first message, 3255 opens the second and 3599 ends
    // the last. Each must arrive exactly once.
    for (const uint32_t id : {3000, 3254, 3255, 3599})
    {
        EXPECT_EQ(effect.ValuesReceived(id), std::vector<double>(1, id));
        EXPECT_EQ(Running(fx, id), id);
    }
    EXPECT_TRUE(parameterChanged.Take() && presetChanged.Take());

    // An empty array with null pointers succeeds and sends no message, but it still signals both
    // events.
    EXPECT_TRUE(ZarvoFX_SetParametersArray(fx, nullptr, nullptr, 0));
    EXPECT_EQ(effect.TakeMessages(), Lines{});
    EXPECT_TRUE(parameterChanged.Take() && presetChanged.Take());
}

TEST_F(Values, OfAChunkAreStoredOnlyWhenTheyCanBeSent)
{
    ByteBuffer chunk{0x0a, 0xff};
    EXPECT_TRUE(ZarvoFX_SetChunk(fx, 3, chunk.data(), 2));
    EXPECT_EQ(effect.TakeMessages(), Lines{"chunk 3 of 2 bytes: 0a ff"});
    EXPECT_FALSE(parameterChanged.Take());

    // 4080 bytes is the largest chunk that is accepted, so 4081 is the first size to fail.
    chunk.resize(4081);
    EXPECT_FALSE(ZarvoFX_SetChunk(fx, 3, chunk.data(), 4081));
    // Adding 8 to this size wraps a 32-bit sum to 0, so a limit check made after such an addition
    // would let it through. The refusal must also come before the data is read, as the buffer has
    // only 4081 bytes.
    EXPECT_FALSE(ZarvoFX_SetChunk(fx, 3, chunk.data(), 0xFFFFFFF8));
    EXPECT_EQ(GetRawValue(kGeneral, "Chunk3"), Binary({0x0a, 0xff}));

    EXPECT_TRUE(ZarvoFX_SetChunk(fx, 3, chunk.data(), 4080));
    // The size goes in as the buffer's capacity and comes back as the stored length, 4080.
    uint32_t size = 4081;
    EXPECT_TRUE(ZarvoFX_GetChunk(fx, 3, chunk.data(), &size));
    EXPECT_EQ(size, 4080u);
}

TEST_F(Values, AreRefusedWhileAnotherControllerHoldsTheEffect)
{
    const uint8_t byte = 1;
    const double value = 2.0;
    {
        CZarvoFXImpl owner{EAPOType::RenderA};
        ASSERT_TRUE(owner.Initialize("APORenderGFX", kInitExclusive, nullptr));
        EXPECT_FALSE(ZarvoFX_SetParameter(fx, kBass, value));
        EXPECT_FALSE(ZarvoFX_SetParametersArray(fx, &kBass, &value, 1));
        EXPECT_FALSE(ZarvoFX_SetChunk(fx, 0, &byte, 1));
        EXPECT_FALSE(ZarvoFX_SetDoubleBufferingMode(fx, 0));
        // A refused call must leave no trace: neither value is stored and no event is signalled.
        EXPECT_FALSE(GetRawValue(kGeneral, "Param4") || GetRawValue(kGeneral, "Chunk0") || parameterChanged.Take());
        EXPECT_EQ(effect.TakeMessages(), Lines{});
        // The owner's own value goes through, which shows that the refusals above come from its
        // hold and not from an unreachable effect.
        EXPECT_TRUE(owner.SetParameter(kBass, 1.0));
    }
    // The owner was destroyed at the end of the block, and that alone releases the effect.
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBass, value));
}

TEST_F(Values, OfTheBypassParameterWaitUntilTheBypassEnds)
{
    ZarvoFX_SetBypassMode(fx, true);
    // Bypass is a state and not a count: 1.0 is sent again, but the single call with false below
    // ends it.
    ZarvoFX_SetBypassMode(fx, true);
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.25));
    // The waiting value already reads back as the running one, while the registry keeps the bypass
    // value 1.0.
    EXPECT_EQ(Running(fx, kBypass), 0.25);

    const double half = 0.5;
    EXPECT_TRUE(ZarvoFX_SetParametersArray(fx, &kBypass, &half, 1));
    EXPECT_EQ(GetRawValue(kGeneral, "Param1"), RawValue::Double(1.0));

    ZarvoFX_SetBypassMode(fx, false);
    // The two 1.0 come from the two bypass calls. The waiting 0.25 was replaced by 0.5 before the
    // bypass ended, so the effect never sees it.
    EXPECT_EQ(effect.ValuesReceived(kBypass), (std::vector{1.0, 1.0, 0.5}));
    EXPECT_EQ(GetRawValue(kGeneral, "Param1"), RawValue::Double(0.5));
}

TEST_F(Values, AreSmoothedInPairsThatTheEffectIsAskedAboutOnce)
{
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, 0));
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, 2));
    // Mode 1 is refused without a message, and the features query appears just once, ahead of the
    // first smoothing message.
    EXPECT_FALSE(ZarvoFX_SetDoubleBufferingMode(fx, 1));
    EXPECT_EQ(effect.TakeMessages(),
              (Lines{"features query", "smoothing begins (mode 0, value 0)", "smoothing ends (mode 2, value 0)"}));
}

TEST_F(Values, StayBypassedWhenASmoothingByBypassEndsWithAnotherMode)
{
    // An effect without double buffering is bypassed instead: mode 0 sends 1.0. Neither of the
    // refused modes that follow sends another bypass value, so the effect stays bypassed.
    effect.Restart({.samplePresets = false, .doubleBuffering = false});
    EXPECT_TRUE(ZarvoFX_SetDoubleBufferingMode(fx, 0));
    EXPECT_FALSE(ZarvoFX_SetDoubleBufferingMode(fx, 2));
    EXPECT_FALSE(ZarvoFX_SetDoubleBufferingMode(fx, 1));
    EXPECT_EQ(effect.ValuesReceived(kBypass), std::vector{1.0});
}

TEST_F(Values, AreCountedByTheEffect)
{
    CZarvoFXImpl controller{EAPOType::RenderA};
    controller.Initialize(nullptr, 0, nullptr);
    controller.SetParameter(kBass, 1.0);
    controller.SetParameter(kBass, 2.0);

    uint32_t messages = 9, chunks = 9, parameters = 9;
    EXPECT_TRUE(controller.GetCounters(&messages, nullptr, &chunks, &parameters));
    // The three messages are the two sets and this query. Both sets name the same parameter, so it
    // counts once. A null pointer skips the counter that is not wanted.
    EXPECT_EQ((std::vector{messages, chunks, parameters}), (std::vector{3u, 0u, 1u}));
}

// The stand-in always counts the query itself; a server in plain calls answers what the counters may be.
TEST(Counters, AreStoredAsAnsweredAndAreTrueOnlyWhenOneIsAboveZero)
{
    const ScratchRegistry registry;
    const Handle fx;
    PlainServer server{"", std::string{"Global\\"} + kMainEffect};
    // The counters are little-endian and judged as signed numbers: ffffffff is -1 and 00000080 is
    // the lowest 32-bit value, so that row answers false, while the 2 in the last row is enough
    // for true.
    const struct
    {
        const char* counters; // as the effect writes them over the query
        bool answer;
    } cases[] = {
        {"00000000 00000000 00000000 00000000", false}, {"00000000 00000000 00000000 01000000", true},
        {"00000000 07000000 00000000 00000000", true},  {"ffffffff 00000080 00000000 00000000", false},
        {"ffffffff 00000000 02000000 00000000", true},
    };
    for (const auto& [counters, answer] : cases)
    {
        uint32_t stored[4] = {9, 9, 9, 9};
        // GetCounters blocks until it is answered, so it runs on another thread while this one
        // plays the server.
        auto asked = std::async(std::launch::async, [&] {
            return static_cast<ZARVOFX>(fx)->GetCounters(&stored[0], &stored[1], &stored[2], &stored[3]);
        });
        // The 32 bytes are an 8-byte head, the four counters in 16 bytes and 8 bytes of tail.
        const std::string query =
            server.Serve(32, FromHex("07000000 00000000" + std::string(counters) + "00000000 00000000"));
        // Waiting here also makes it safe to read the array that the other thread fills. The
        // counters are stored even when the answer is false.
        EXPECT_EQ(asked.get(), answer) << counters;
        EXPECT_EQ(query.substr(0, 4), FromHex("07000000"));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored), sizeof stored), FromHex(counters)) << counters;
    }
}

TEST_F(Values, OfTheRuntimeDataSignalOnlyWhenTheyChange)
{
    EXPECT_TRUE(ZarvoFX_SetRuntimeData_Value(fx, 22, -5));
    EXPECT_TRUE(parameterChanged.Take());
    // Storing an equal value succeeds but stays silent; the Take above has already consumed the
    // first signal.
    EXPECT_TRUE(ZarvoFX_SetRuntimeData_Value(fx, 22, -5));
    EXPECT_FALSE(parameterChanged.Take());
    EXPECT_TRUE(ZarvoFX_SetRuntimeData_Text(fx, 13, "speaker"));
    EXPECT_TRUE(parameterChanged.Take());

    // A second handle reads what the first one stored, so the runtime data does not belong to a
    // single controller.
    const Handle other;
    char text[260];
    EXPECT_EQ(Ask<int32_t>([&](int32_t* value) { return ZarvoFX_GetRuntimeData_Value(other, 22, value); }), -5);
    EXPECT_FALSE(ZarvoFX_GetRuntimeData_Text(other, 13, text, -1));
    ASSERT_TRUE(ZarvoFX_GetRuntimeData_Text(other, 13, text, sizeof text));
    EXPECT_STREQ(text, "speaker");
}

TEST_F(Values, AlsoReachAnExternalModule)
{
    TestModule module;
    const Handle named{("ExternalModule;" + module.Path()).c_str()};
    std::vector<uint32_t> ids(300, kBass);
    const std::vector<double> values(300, 0.5);
    // This drops the calls made while the handle was opened, so that only the array's calls are
    // compared.
    module.TakeCalls();

    EXPECT_TRUE(ZarvoFX_SetParametersArray(named, ids.data(), values.data(), 300));
    // The module gets one call per value, even for repeated ids, while the effect still receives
    // all 300 as well.
    EXPECT_EQ(module.TakeCalls(), Lines(300, "SetParameter(4, 0.5)"));
    EXPECT_EQ(effect.ValuesReceived(kBass), values);

    // A module's path as the extra text turns the main effect into the external-module type.
    const NamedEvent moduleChanged{"Global\\ParameterChangeNotification11"};
    // This clears any signal left by the array above; otherwise the check below could pass without
    // the probed controller.
    moduleChanged.Take();
    CZarvoFXImpl probed{EAPOType::RenderA};
    EXPECT_TRUE(probed.Initialize("APORenderGFX;name", 0, module.Path().c_str()));
    EXPECT_TRUE(probed.SetParameter(kVolume, 1.0));
    EXPECT_EQ(module.TakeCalls(), (Lines{"Initialize(name, 0, " + module.Path() + ")", "SetParameter(20, 1)"}));
    EXPECT_TRUE(moduleChanged.Take());
    EXPECT_FALSE(parameterChanged.Take());
}

TEST(ExternalModule, GetsAWholeArrayWithNoEffectOnTheChannelAndWithNoChannel)
{
    const ScratchRegistry registry;
    TestModule module;
    const std::vector<uint32_t> ids(300, kBass);
    const std::vector<double> values(300, 0.5);
    const auto valuesArriving = [&] {
        const Handle fx{("ExternalModule;" + module.Path()).c_str()};
        module.TakeCalls();
        // The call reports failure because no effect reads the values, yet the module must get all
        // 300, including those beyond the first message of 255.
        EXPECT_FALSE(ZarvoFX_SetParametersArray(fx, ids.data(), values.data(), 300));
        return module.TakeCalls().size();
    };
    EXPECT_EQ(valuesArriving(), 300u);

    // An object of another kind has the name of the channel's memory.
    const NamedEvent inTheWay{"Global\\ZAVAAPO_Mem"};
    // Events and file mappings share one namespace in Windows, so the channel's memory cannot be
    // created under this name. The handle is opened inside the lambda so that this run meets the
    // obstacle.
    EXPECT_EQ(valuesArriving(), 300u);
}

// Every send to an effect that may be absent, silent or late ends in one of two ways, and each
// helper checks one of them.
class UnreliableEffect : public WithEffect
{
protected:
    // The call reports false once the wait runs out, but the value is already stored and
    // announced, which is what lets an effect find it later.
    void ExpectStoredButNotSent(double value)
    {
        // The wait is 300 ms; the rest is for a busy machine.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ZarvoFX_SetParameter(fx, kBass, value));
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
        EXPECT_EQ(GetRawValue(kGeneral, "Param4"), RawValue::Double(value));
        EXPECT_TRUE(parameterChanged.Take());
    }

    void ExpectSent(double value)
    {
        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBass, value));
        EXPECT_EQ(effect.Value(kBass), value);
    }
};

TEST_F(UnreliableEffect, ThatComesAfterTheControllerFindsTheValueAndGetsTheNext)
{
    effect.Stop();
    // The old handle is closed first, because the assignment builds the new one before it would
    // release the old.
    fx.Close();
    fx = Handle{};
    EXPECT_FALSE(ZarvoFX_IsConnectionActive(fx));
    EXPECT_FALSE(ZarvoFX_SetRuntimeData_Value(fx, 22, 1));
    ExpectStoredButNotSent(1.0);

    effect.Restart({.samplePresets = false});
    // No send has succeeded yet, so the effect found this value by itself when it started.
    EXPECT_EQ(effect.Value(kBass), 1.0);
    ExpectSent(2.0);
    EXPECT_TRUE(ZarvoFX_SetRuntimeData_Value(fx, 22, 1));
}

TEST_F(UnreliableEffect, ThatFallsSilentGetsTheNextValueOnceItListens)
{
    effect.Silence();
    ExpectStoredButNotSent(1.0);
    ExpectStoredButNotSent(2.0);
    effect.Resume();
    ExpectSent(3.0);
}

TEST_F(UnreliableEffect, ThatIsLateNeverCountsAsHavingRead)
{
    // The first acknowledgement comes in the middle of the second call.
    effect.Restart({.samplePresets = false, .delayMs = 500});
    // The call gives up after 300 ms and the acknowledgement comes at about 500 ms, inside the
    // second call's wait. It must not pass for an answer to the second value.
    ExpectStoredButNotSent(1.0);
    ExpectStoredButNotSent(2.0);
    effect.Restart({.samplePresets = false});
    ExpectSent(3.0);
}

TEST_F(UnreliableEffect, ThatIsKilledWithAMessagePendingRestartsWithTheNewestValue)
{
    effect.Silence();
    ExpectStoredButNotSent(1.0);
    effect.Kill();
    ExpectStoredButNotSent(2.0);

    effect.Restart({.samplePresets = false});
    // Once this send is acknowledged, the effect has dealt with whatever was pending, so a stale
    // 1.0 would by now have replaced 2.0.
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1.0));
    EXPECT_EQ(effect.Value(kBass), 2.0);
    ExpectSent(3.0);
}

TEST_F(UnreliableEffect, ThatIsRestartedBeforeTheNextSendRunsWithTheNewestValue)
{
    effect.Silence();
    ExpectStoredButNotSent(11.0);
    ExpectStoredButNotSent(22.0);

    effect.Restart({.samplePresets = false});
    // This waits for the effect to be done with anything that it found pending.
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kVolume, 1.0));
    EXPECT_EQ(effect.Value(kBass), 22.0);
    // No message brought a bass value: 22 was picked up at the start, and the pending 11 was not
    // replayed.
    EXPECT_EQ(effect.ValuesReceived(kBass), std::vector<double>{});
}

} // namespace
