// Two clients of the main effect at once: a second handle of this process on a thread of its own, or a client in
// another process. Whatever order their calls meet in, the registry, the active mode and the effect agree afterwards.
#include "Platform/Common/Text.h"
#include "tests/Platform/Vista/Shared/control/OtherClient.h"

#include <map>
#include <memory>

namespace
{

// A pair of commands that open and close one override of the bypass value. Both ways in must read
// as 1.0 in the registry while open, and both ways out must give back what was there before. The
// name only labels a failing case.
struct Bracket
{
    const char* name;
    const char* begin;
    const char* end;
};

// The effect cannot double-buffer, so that a smoothing bypasses it.
constexpr Bracket kBypassBracket{"bypass", "bypass 1", "bypass 0"};
// The digits run against those of the bypass: "smooth 0" opens this bracket and "smooth 1" closes
// it. It only acts as a bypass because the fixture starts the effect with doubleBuffering = false.
constexpr Bracket kSmoothingBracket{"smoothing", "smooth 0", "smooth 1"};

// The peer process opens the event by this name, and its command line cuts the name off at the
// first space, so the name must hold none.
constexpr char kStartEvent[] = "VexoClientsTestStart";

// The parameter decides whether the other client is a thread or a process. Members are destroyed
// in reverse order, so both clients go before the effect, and the effect before the clean keys.
class Clients : public testing::TestWithParam<Where>
{
protected:
    // Both run at once: the other client's command on its side, and this handle's here.
    bool AtOnce(const std::string& theirs, const std::string& ours)
    {
        // NamedEvent is a manual-reset event and stays set after a trial. Without the reset, the
        // next armed command would start before this side is ready.
        ResetEvent(start.Get());
        other->Arm(kStartEvent, theirs);
        SetEvent(start.Get());
        const bool answer = RunCommand(fx, ours);
        // Finish comes first in the expression, so the other's answer is collected even when the
        // command here failed. Swapped, the && would skip it and leave that answer for the next
        // round.
        return other->Finish() && answer;
    }

    // Compares three views of one value: what the effect holds, what the registry stores, and what
    // a newly opened handle reads, which cannot lean on anything that fx remembers. The values
    // used, such as 0.25, are exact in binary, so plain equality is enough.
    void ExpectBypassValue(double value) const
    {
        EXPECT_EQ(effect.Value(kBypass), value);
        EXPECT_EQ(GetRawValue(kGeneral, "Param1"), RawValue::Double(value));
        EXPECT_EQ(Running(Handle{}, kBypass), value);
    }

    CleanProductKeys keys;
    EffectProcess effect{{.samplePresets = false, .doubleBuffering = false}};
    Handle fx;
    std::unique_ptr<OtherClient> other = MakeOtherClient(GetParam());
    NamedEvent start{kStartEvent};
};

// Runs 3 pairs with 2 closing orders, each with and without a value set meanwhile, so 12 rounds.
// The second bracket opens when the value is already 1.0; if closing it restored what it found,
// the effect would stay bypassed for good.
TEST_P(Clients, WhoseBracketsOverlapLeaveTheValueFromBeforeTheFirstOrTheOneSetMeanwhile)
{
    const std::pair<Bracket, Bracket> pairs[] = {
        {kBypassBracket, kBypassBracket}, {kSmoothingBracket, kSmoothingBracket}, {kBypassBracket, kSmoothingBracket}};
    for (const auto& [ours, theirs] : pairs)
    {
        for (const bool oursEndsFirst : {true, false})
        {
            for (const bool setMeanwhile : {false, true})
            {
                SCOPED_TRACE(FormatText("%s here, %s there, %s ends first%s", ours.name, theirs.name,
                                        oursEndsFirst ? "here" : "there",
                                        setMeanwhile ? ", a value set meanwhile" : ""));
                // The round before may have ended at 0.25, so each starts from a known 0.0.
                ASSERT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));
                ASSERT_TRUE(RunCommand(fx, ours.begin));
                ASSERT_TRUE(other->Call(theirs.begin));
                EXPECT_EQ(GetRawValue(kGeneral, "Param1"), RawValue::Double(1.0));
                if (setMeanwhile)
                {
                    // 0.25 is neither the value from before nor that of the bracket, so the final
                    // check can tell which one was restored. While the brackets are open, a reader
                    // gets 0.25 although the effect still runs with 1.0.
                    EXPECT_TRUE(other->Call("set 1 0.25"));
                    EXPECT_EQ(Running(fx, kBypass), 0.25);
                }

                // The first end leaves one bracket open, whoever owns it, so the effect must stay
                // at 1.0 until the second.
                EXPECT_TRUE(oursEndsFirst ? RunCommand(fx, ours.end) : other->Call(theirs.end));
                EXPECT_EQ(effect.Value(kBypass), 1.0);
                EXPECT_TRUE(oursEndsFirst ? other->Call(theirs.end) : RunCommand(fx, ours.end));
                ExpectBypassValue(setMeanwhile ? 0.25 : 0.0);
            }
        }
    }
}

// The modes activated here, "Phones" and "Movie", both carry a bypass value of 0. Their other
// values must reach the effect at once, shown by bass 30 and 20, while the 0 waits for the bracket
// to end.
TEST_P(Clients, KeepAnOpenBracketWhileTheOtherActivatesAnotherOutput)
{
    ASSERT_TRUE(Register(fx, TestBank()));
    ASSERT_EQ(effect.Value(kBypass), 0.0);

    ASSERT_TRUE(RunCommand(fx, kBypassBracket.begin));
    EXPECT_TRUE(other->Call("activate 1 1"));
    EXPECT_EQ(effect.Value(kBass), 30);
    EXPECT_EQ(effect.Value(kBypass), 1.0);
    EXPECT_TRUE(RunCommand(fx, kBypassBracket.end));
    ExpectBypassValue(0.0);

    // The same with the roles swapped: the other client holds the bracket and this handle
    // activates.
    ASSERT_TRUE(other->Call(kBypassBracket.begin));
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 2));
    EXPECT_EQ(effect.Value(kBass), 20);
    EXPECT_EQ(effect.Value(kBypass), 1.0);
    EXPECT_TRUE(other->Call(kBypassBracket.end));
    ExpectBypassValue(0.0);
}

// The next handle of any process, or the next bracket, ends what the process had left open.
TEST(ClientsThatEnd, InTheirBracketsLeaveTheValueFromBeforeThemOrTheOneSetAfterwards)
{
    const CleanProductKeys keys;
    const EffectProcess effect{{.samplePresets = false}};
    const Handle fx;
    // Leaves a bracket that nobody will close, because its process is killed. Neither the kill nor
    // a read through the handle already open ends it, so both still show 1.0.
    const auto leftBypassed = [&] {
        EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.0));
        PeerProcess peer;
        EXPECT_TRUE(peer.Call(kBypassBracket.begin));
        peer.Kill();
        EXPECT_EQ(effect.Value(kBypass), 1.0);
        EXPECT_EQ(Running(fx, kBypass), 1.0);
    };

    // First way out: a whole bracket of this handle. It must restore the 0.0 from before the dead
    // client, not the 1.0 it finds.
    leftBypassed();
    EXPECT_TRUE(ZarvoFX_SetBypassMode(fx, true));
    EXPECT_TRUE(ZarvoFX_SetBypassMode(fx, false));
    EXPECT_EQ(effect.Value(kBypass), 0.0);

    leftBypassed();
    // Second way: a value set after the death replaces the one from before, so the next bracket
    // ends at 0.5.
    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBypass, 0.5));
    EXPECT_TRUE(ZarvoFX_SetBypassMode(fx, true));
    EXPECT_TRUE(ZarvoFX_SetBypassMode(fx, false));
    EXPECT_EQ(effect.Value(kBypass), 0.5);

    leftBypassed();
    // Third way: merely opening a handle is enough, and that same handle already reads 0.0. No
    // record of open brackets may stay in the registry.
    EXPECT_EQ(Running(Handle{}, kBypass), 0.0);
    EXPECT_EQ(effect.Value(kBypass), 0.0);
    EXPECT_EQ(GetRawValue(kGeneral, "BypassBrackets"), std::nullopt);
}

// Each trial lets the two clients write the same value at once, each a value of its own.
TEST_P(Clients, WritingOneValueAtOnceLeaveTheRegistryAndTheEffectAgreeing)
{
    constexpr int kTrials = 100;
    // Gives the last word of the newest "chunk 3" message, as two hex digits. Without such a
    // message it gives an empty text, which equals no stored byte and so counts as a disagreement.
    const auto lastChunk = [this] {
        std::string chunk;
        for (const std::string& line : effect.TakeMessages())
        {
            if (line.starts_with("chunk 3 "))
                chunk = line.substr(line.rfind(' ') + 1);
        }
        return chunk;
    };

    for (const std::string verb : {"set", "array", "chunk"})
    {
        int disagreements = 0;
        for (int trial = 0; trial < kTrials; ++trial)
        {
            // No number comes twice: trial 7 writes 14 here and 15 there. The largest is 199,
            // which still fits the single byte that the chunk check compares.
            const int ours = 2 * trial, theirs = ours + 1;
            ASSERT_TRUE(AtOnce(FormatText("%s %u %d", verb.c_str(), verb == "chunk" ? 3 : kBass, theirs),
                               FormatText("%s %u %d", verb.c_str(), verb == "chunk" ? 3 : kBass, ours)));
            if (verb == "chunk")
            {
                const std::optional<RawValue> stored = GetRawValue(kGeneral, "Chunk3");
                // The cast keeps a stored byte above 127 from being sign-extended where char is
                // signed: 199 must print as "c7", not "ffffffc7".
                disagreements +=
                    !stored || FormatText("%02x", static_cast<uint8_t>(stored->bytes.at(0))) != lastChunk();
            }
            else
            {
                // Either client may win; only a registry and an effect with different winners
                // count.
                disagreements += Running(fx, kBass) != effect.Value(kBass);
            }
        }
        EXPECT_EQ(disagreements, 0) << verb << ": in " << kTrials << " trials";
    }
}

TEST_P(Clients, ActivatingModesAtOnceLeaveTheActiveModeAndTheEffectAgreeing)
{
    constexpr int kTrials = 60;
    ASSERT_TRUE(Register(fx, TestBank()));
    // Bass is 10 in "Music" and 20 in "Movie", so it tells whose values are running. Any other
    // active mode makes at() throw and fails the test.
    const std::map<std::pair<int32_t, int32_t>, double> bassOfMode{{{0, 0}, 10}, {{0, 2}, 20}};

    int disagreements = 0;
    for (int trial = 0; trial < kTrials; ++trial)
    {
        // Swaps the commands every other trial, so that neither mode is tied to the client that
        // tends to start first.
        const bool swapped = trial % 2 != 0;
        ASSERT_TRUE(AtOnce(swapped ? "activate 0 0" : "activate 0 2", swapped ? "activate 0 2" : "activate 0 0"));
        std::pair<int32_t, int32_t> active;
        ASSERT_TRUE(ZarvoFX_Preset_GetActive(fx, &active.first, &active.second));
        const double bass = bassOfMode.at(active);
        disagreements += Running(fx, kBass) != bass || effect.Value(kBass) != bass;
    }
    EXPECT_EQ(disagreements, 0) << "in " << kTrials << " trials";
}

// Each trial lets one client change the user's value of the active mode while the other activates another mode.
TEST_P(Clients, ChangingAModeWhileTheOtherActivatesOneLeaveTheActiveModeAndTheEffectAgreeing)
{
    constexpr int kTrials = 60;
    ASSERT_TRUE(Register(fx, TestBank()));

    int disagreements = 0;
    for (int trial = 0; trial < kTrials; ++trial)
    {
        // The trial before may have left 0,0 active, and the change is only of interest while its
        // mode, 0,2, is the active one.
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 2));
        const bool swapped = trial % 2 != 0;
        // From 100 to 159, so never the 10 or 20 of the bank nor the value of an earlier trial.
        const double changed = 100 + trial;
        const std::string change = FormatText("preset %u %g 0 2", kBass, changed);
        ASSERT_TRUE(AtOnce(swapped ? change : "activate 0 0", swapped ? "activate 0 0" : change));
        std::pair<int32_t, int32_t> active;
        ASSERT_TRUE(ZarvoFX_Preset_GetActive(fx, &active.first, &active.second));
        // Once 0,0 is active, a change of 0,2 that lands late must not reach the effect, which
        // then has to run with 10.
        const double bass = active == std::pair{0, 2} ? changed : 10;
        disagreements += Running(fx, kBass) != bass || effect.Value(kBass) != bass;
    }
    EXPECT_EQ(disagreements, 0) << "in " << kTrials << " trials";
}

// Both suites run every TEST_P above; the plain ClientsThatEnd test needs a process to kill and
// runs once.
INSTANTIATE_TEST_SUITE_P(InOneProcess, Clients, testing::Values(Where::Thread));
INSTANTIATE_TEST_SUITE_P(InTwoProcesses, Clients, testing::Values(Where::Process));

} // namespace
