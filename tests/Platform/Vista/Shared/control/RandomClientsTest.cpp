// Random calls of the writers of running values by two clients of the main effect, one after the other or both at once,
// while a third party now and then holds the clients' lock for up to 700 ms and, when the other client is a process,
// that process is now and then killed in the middle of a call. Whatever they did, the registry's running values, the
// active mode and the effect agree at the end, the bypass is the value from before the brackets or one set meanwhile,
// and nothing is left owed. The seeds are fixed, and a failure names its seed and its calls, so that it can be
// replayed; where a hold or a kill lands in a call is the machine's timing, so a replay can still part ways.
//
// "At the end" is once the lock is free and nothing runs: each client then makes one ordinary call, a value of the
// volume, which must answer true, since what is owed is made by the next step that can make it, in either client.
//
// The calls run in a known order, but for the pairs that run at once and the calls that a kill cut short. So the
// model does not know each value: for each parameter it keeps the values that a caller may have set last, and whether
// the active mode's may be the last, that is, whether an activation, a type or a revert may have come after them.
#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "tests/Platform/Vista/Shared/control/OtherClient.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <thread>

namespace
{

constexpr char kStartEvent[] = "VexoRandomClientsTestStart";
// The mutex that every client of the main effect takes for a message, by the name that the protocol gives it.
constexpr char kClientMutex[] = "Global\\ZAVAAPO_Sync";

// VEXO_STRESS=long runs ten times as many, and VEXO_STRESS_SEED begins the series at another seed: the one that a
// failure names is then the first.
int SeedCount()
{
    const int seeds = 24;
    const char* const form = std::getenv("VEXO_STRESS");
    return form && std::string_view{form} == "long" ? 10 * seeds : seeds;
}

uint32_t FirstSeed()
{
    const char* const text = std::getenv("VEXO_STRESS_SEED");
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 1;
}

// The same numbers in both widths and with any C++ library, which the standard distributions do not promise.
class Dice
{
public:
    explicit Dice(uint32_t seed) : m_engine{seed} {}
    uint32_t Below(size_t limit) { return static_cast<uint32_t>(m_engine() % limit); }
    bool OneIn(uint32_t count) { return Below(count) == 0; }

    template <typename Value, size_t count>
    const Value& Pick(const Value (&values)[count])
    {
        return values[Below(count)];
    }

private:
    std::mt19937 m_engine;
};

// The parameters that the calls write, and those of them that the test bank's modes hold.
constexpr uint32_t kWritten[] = {kBypass, kBass, kVolume, kLeveler};
constexpr uint32_t kInModes[] = {kBypass, kBass, kLeveler};

struct Mode
{
    int32_t output;
    int32_t sound;
};
constexpr Mode kActivated[] = {{0, 0}, {0, 2}, {1, 1}, {1, kActiveMode}, {0, kActiveMode}};
constexpr Mode kChanged[] = {{0, 0}, {0, 2}, {1, 1}, {kActiveMode, kActiveMode}, {kAllModes, kAllModes}};

// What TestBank() holds, written out: the main presets, and the sub-presets by the bit that switches each on.
const std::map<std::pair<int32_t, int32_t>, std::map<uint32_t, double>> kMainPresets{
    {{0, 0}, {{kBypass, 0}, {kBass, 10}, {kLeveler, 0}}},
    {{0, 2}, {{kBypass, 0}, {kBass, 20}, {kLeveler, 0}}},
    {{1, 1}, {{kBypass, 0}, {kBass, 30}, {kLeveler, 1}}},
};
struct SubPreset
{
    Mode mode;
    uint32_t bit;
    uint32_t id;
    double value;
};
constexpr SubPreset kSubPresets[] = {{{0, 0}, 0x1, kBypass, 1}, {{0, 0}, 0x2, kBass, 0}, {{0, 2}, 0x4, kLeveler, 1}};

// What a parameter may hold at the end.
struct Expected
{
    bool activeMode = true; // the value that the active mode has in force
    std::set<double> set;   // or one of these, which a caller set

    void Set(double value) { *this = {.activeMode = false, .set = {value}}; }
    void Join(const Expected& other)
    {
        activeMode |= other.activeMode;
        set.insert(other.set.begin(), other.set.end());
    }
};
using Model = std::map<uint32_t, Expected>;

// How the command changes what may be expected.
void Apply(Model& model, const std::string& command)
{
    std::istringstream words{command};
    std::string verb;
    words >> verb;
    if (verb == "set" || verb == "array")
    {
        uint32_t id = 0;
        double value = 0;
        while (words >> id >> value)
            model[id].Set(value);
    }
    else if (verb == "activate")
    {
        for (const uint32_t id : kInModes)
            model[id] = {};
    }
    // The mode that they change may or may not be the active one, and a sub-preset may govern the value.
    else if (verb == "preset")
    {
        uint32_t id = 0;
        words >> id;
        model[id].activeMode = true;
    }
    else if (verb == "type" || verb == "typex" || verb == "revert")
    {
        for (const uint32_t id : kInModes)
            model[id].activeMode = true;
    }
}

// Either may have come first.
Model EitherOrder(const Model& before, const std::string& one, const std::string& other)
{
    Model first = before, second = before;
    Apply(first, one);
    Apply(first, other);
    Apply(second, other);
    Apply(second, one);
    for (auto& [id, expected] : first)
        expected.Join(second[id]);
    return first;
}

// A call cut short by a kill: it may have done all it was to do, or nothing, or part of it.
Model PerhapsApplied(const Model& before, const std::string& command)
{
    Model after = before;
    Apply(after, command);
    for (auto& [id, expected] : after)
        expected.Join(before.at(id));
    return after;
}

// What one client has begun, so that each begin gets its end.
struct Brackets
{
    bool bypass = false;
    int smoothings = 0;
};

class Calls
{
public:
    Calls(uint32_t seed, bool killable) : m_dice{seed}, m_killable{killable} {}

    std::string Next(Brackets& brackets)
    {
        const double value = m_dice.Below(41);
        const uint32_t id = m_dice.Pick(kWritten);
        const double bypassValues[] = {0, 0.25, 0.5, 0.75, 1};
        const auto valueOf = [&](uint32_t each) { return each == kBypass ? m_dice.Pick(bypassValues) : value; };
        const Mode activated = m_dice.Pick(kActivated);
        const Mode changed = m_dice.Pick(kChanged);
        const uint32_t bits[] = {0, 0x1, 0x2, 0x4};

        switch (m_dice.Below(12))
        {
        case 0:
        case 1:
            return FormatText("set %u %g", id, valueOf(id));
        case 2:
        {
            const uint32_t other = m_dice.Pick(kWritten);
            if (other == id)
                return FormatText("array %u %g", id, valueOf(id));
            return FormatText("array %u %g %u %g", id, valueOf(id), other, valueOf(other));
        }
        case 3:
            return FormatText("chunk 3 %u", m_dice.Below(256));
        case 4:
        {
            const uint32_t inMode = m_dice.Pick(kInModes);
            return FormatText("preset %u %g %d %d", inMode, valueOf(inMode), changed.output, changed.sound);
        }
        case 5:
        case 6:
            return FormatText("activate %d %d", activated.output, activated.sound);
        case 7:
            return FormatText("type %d %d %u", changed.output, changed.sound, m_dice.Below(8) & 0x7);
        case 8:
            return FormatText("typex %d %d %u %u", changed.output, changed.sound, m_dice.Pick(bits), m_dice.Pick(bits));
        case 9:
            return FormatText("revert %d %d", changed.output, changed.sound);
        case 10:
            brackets.bypass = !brackets.bypass;
            return brackets.bypass ? "bypass 1" : "bypass 0";
        default:
            if (brackets.smoothings > 0 && m_dice.OneIn(2))
            {
                --brackets.smoothings;
                return "smooth 1";
            }
            ++brackets.smoothings;
            return "smooth 0";
        }
    }

    // What happens before the next call: nothing, a pair at once, a hold of the lock, or a kill.
    enum class Turn
    {
        Ours,
        Theirs,
        BothAtOnce,
        Hold,
        Kill,
    };
    Turn NextTurn()
    {
        if (m_dice.OneIn(7))
            return Turn::Hold;
        if (m_killable && m_dice.OneIn(12))
            return Turn::Kill;
        if (m_dice.OneIn(5))
            return Turn::BothAtOnce;
        return m_dice.OneIn(2) ? Turn::Ours : Turn::Theirs;
    }

    // Ms, for the lock, and where a kill lands.
    DWORD HoldFor() { return 100 * (1 + m_dice.Below(7)); }
    DWORD HoldAfter() { return m_dice.OneIn(2) ? 0 : m_dice.Below(40); }
    DWORD KillAfter() { return m_dice.Below(30); }

private:
    Dice m_dice;
    bool m_killable;
};

// A third party that takes the clients' mutex on a thread of its own, as soon as asked or a little later, and keeps
// it for a while.
class LockHolder
{
public:
    ~LockHolder()
    {
        SetEvent(m_cancel.Get());
        Join();
    }

    // Returns once the mutex is held, unless the holder is to take it later.
    void Hold(DWORD afterMs, DWORD forMs)
    {
        Join();
        ResetEvent(m_held.Get());
        m_thread = std::thread{[this, afterMs, forMs] {
            // When it takes the lock is where it meets the calls. Only a test that stops early cuts the times short.
            WaitForSingleObject(m_cancel.Get(), afterMs);
            const UniqueHandle mutex{CreateMutexA(nullptr, FALSE, kClientMutex)};
            // A killed client leaves it abandoned, which is ours all the same.
            WaitForSingleObject(mutex.Get(), INFINITE);
            SetEvent(m_held.Get());
            WaitForSingleObject(m_cancel.Get(), forMs);
            ReleaseMutex(mutex.Get());
        }};
        if (afterMs == 0)
            WaitForSingleObject(m_held.Get(), INFINITE);
    }

    // Once it has let go.
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    UniqueHandle m_held{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle m_cancel{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    std::thread m_thread;
};

// A value of the registry's type for the number, and of its size; none otherwise.
template <typename Number>
std::optional<Number> NumberIn(const std::string& path, const std::string& name, DWORD type)
{
    const std::optional<RawValue> raw = GetRawValue(path, name);
    if (!raw || raw->type != type || raw->bytes.size() != sizeof(Number))
        return std::nullopt;
    Number value = 0;
    std::memcpy(&value, raw->bytes.data(), sizeof value);
    return value;
}

std::optional<double> DoubleIn(const std::string& path, const std::string& name)
{
    return NumberIn<double>(path, name, REG_BINARY);
}

std::optional<uint32_t> DwordIn(const std::string& path, const std::string& name)
{
    return NumberIn<uint32_t>(path, name, REG_DWORD);
}

// The value that the mode names in force, from the registry's type and user's values and the bank above.
std::optional<double> InForce(int32_t output, int32_t sound, uint32_t id)
{
    const std::string key = ModeKey(FormatText("%d,%d", output, sound));
    const uint32_t type = DwordIn(key, "Type").value_or(0);
    for (const SubPreset& sub : kSubPresets)
    {
        if (sub.mode.output == output && sub.mode.sound == sound && (type & sub.bit) && sub.id == id)
            return sub.value;
    }
    if (const std::optional<double> user = DoubleIn(key, FormatText("Param%u", id)))
        return user;
    const auto main = kMainPresets.find({output, sound});
    if (main == kMainPresets.end() || !main->second.contains(id))
        return std::nullopt;
    return main->second.at(id);
}

std::string Describe(const std::optional<double>& value)
{
    return value ? FormatText("%g", *value) : "none";
}

// One seed: fresh keys, a fresh effect and fresh clients. Every other seed's effect double-buffers, so that a smoothing
// sends its own messages there, and bypasses the others.
class Round
{
public:
    Round(Where where, uint32_t seed)
        : effect{{.samplePresets = false, .doubleBuffering = seed % 2 == 0}}, other{MakeOtherClient(where)}
    {
    }

    CleanProductKeys keys;
    EffectProcess effect;
    Handle fx;
    std::unique_ptr<OtherClient> other;
    NamedEvent start{kStartEvent};
    LockHolder holder;
};

// What disagrees at the end, one line each; empty when all agrees.
std::string Disagreements(Round& round, const Model& model)
{
    std::string found;
    const auto disagree = [&](const std::string& line) { found += "  " + line + "\n"; };

    if (GetRawValue(kGeneral, "BypassBrackets"))
        disagree("a BypassBrackets record is left");
    if (const DWORD owed = ValuesIn(kGeneral + "\\EndsOwed"))
        disagree(FormatText("%lu owed ends are left", owed));

    const std::optional<uint32_t> output = DwordIn(kGeneral, "ActiveOutputMode");
    const std::optional<uint32_t> sound = DwordIn(kGeneral, "ActiveSoundMode");
    if (!output || !sound)
        disagree("no mode is active");
    const std::string active =
        FormatText("%d,%d", static_cast<int32_t>(output.value_or(0)), static_cast<int32_t>(sound.value_or(0)));

    for (const auto& [id, expected] : model)
    {
        const std::optional<double> running = DoubleIn(kGeneral, FormatText("Param%u", id));
        const std::optional<double> effect = round.effect.Value(id);
        const std::optional<double> inForce =
            output && sound ? InForce(static_cast<int32_t>(*output), static_cast<int32_t>(*sound), id) : std::nullopt;
        if (running != effect)
            disagree(FormatText("Param%u: the registry runs %s, the effect %s", id, Describe(running).c_str(),
                                Describe(effect).c_str()));
        const bool asInForce = expected.activeMode && inForce && running == inForce;
        const bool asSet = running && expected.set.contains(*running);
        if (!asInForce && !asSet)
        {
            std::string set;
            for (const double each : expected.set)
                set += FormatText(" %g", each);
            disagree(FormatText("Param%u: the registry runs %s, where mode %s has %s in force%s and the calls set%s",
                                id, Describe(running).c_str(), active.c_str(), Describe(inForce).c_str(),
                                expected.activeMode ? "" : " (which is not what they left)",
                                set.empty() ? " none" : set.c_str()));
        }
    }

    std::string lastChunk;
    for (const std::string& line : round.effect.TakeMessages())
    {
        if (line.starts_with("chunk 3 "))
            lastChunk = line.substr(line.rfind(' ') + 1);
    }
    if (const std::optional<RawValue> chunk = GetRawValue(kGeneral, "Chunk3"))
    {
        const std::string stored =
            chunk->bytes.size() == 1 ? FormatText("%02x", static_cast<uint8_t>(chunk->bytes[0])) : "?";
        if (stored != lastChunk)
            disagree("Chunk3: the registry has " + stored + ", the effect " + lastChunk);
    }
    return found;
}

class RandomClients : public testing::TestWithParam<Where>
{
};

TEST_P(RandomClients, LeaveTheRegistryTheActiveModeAndTheEffectAgreeing)
{
    constexpr int kTurns = 24;
    const int seeds = SeedCount();
    std::string failedSeeds;

    for (uint32_t seed = FirstSeed(); seed < FirstSeed() + static_cast<uint32_t>(seeds); ++seed)
    {
        Round round{GetParam(), seed};
        Calls calls{seed, GetParam() == Where::Process};
        std::string log;
        const auto note = [&](const std::string& line) { log += "  " + line + "\n"; };

        // Mode 0,0 is active, the bypass off and the volume at 0, and all agree.
        ASSERT_TRUE(Register(round.fx, TestBank()));
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(round.fx, 0, 0));
        ASSERT_TRUE(ZarvoFX_SetParameter(round.fx, kBypass, 0));
        ASSERT_TRUE(ZarvoFX_SetParameter(round.fx, kVolume, 0));
        Model model;
        for (const uint32_t id : kInModes)
            model[id] = {};
        model[kVolume].Set(0);

        Brackets ours, theirs;
        const auto runOurs = [&](const std::string& command) {
            note(FormatText("ours:   %s = %d", command.c_str(), RunCommand(round.fx, command)));
            Apply(model, command);
        };
        const auto runTheirs = [&](const std::string& command) {
            note(FormatText("theirs: %s = %d", command.c_str(), round.other->Call(command)));
            Apply(model, command);
        };

        for (int turn = 0; turn < kTurns; ++turn)
        {
            switch (calls.NextTurn())
            {
            case Calls::Turn::Ours:
                runOurs(calls.Next(ours));
                break;
            case Calls::Turn::Theirs:
                runTheirs(calls.Next(theirs));
                break;
            case Calls::Turn::BothAtOnce:
            {
                const std::string mine = calls.Next(ours), yours = calls.Next(theirs);
                ResetEvent(round.start.Get());
                round.other->Arm(kStartEvent, yours);
                SetEvent(round.start.Get());
                const bool mineAnswered = RunCommand(round.fx, mine);
                const bool yoursAnswered = round.other->Finish();
                note(FormatText("at once: ours %s = %d, theirs %s = %d", mine.c_str(), mineAnswered, yours.c_str(),
                                yoursAnswered));
                model = EitherOrder(model, mine, yours);
                break;
            }
            case Calls::Turn::Hold:
            {
                const DWORD after = calls.HoldAfter(), lasting = calls.HoldFor();
                note(FormatText("the lock is held for %lu ms, from %lu ms on", lasting, after));
                round.holder.Hold(after, lasting);
                break;
            }
            case Calls::Turn::Kill:
            {
                const std::string cut = calls.Next(theirs);
                const DWORD after = calls.KillAfter();
                note(FormatText("theirs: %s, killed after %lu ms, and a new client in its place", cut.c_str(), after));
                ResetEvent(round.start.Get());
                round.other->Arm(kStartEvent, cut);
                SetEvent(round.start.Get());
                // Where the kill lands in the call is the point of it: there is nothing to wait for.
                Sleep(after);
                round.other->KillAndReplace();
                model = PerhapsApplied(model, cut);
                theirs = {};
                break;
            }
            }
        }
        // Every begin has its end, and some of them meet the lock.
        for (; ours.smoothings > 0; --ours.smoothings)
            runOurs("smooth 1");
        if (ours.bypass)
            runOurs("bypass 0");
        for (; theirs.smoothings > 0; --theirs.smoothings)
            runTheirs("smooth 1");
        if (theirs.bypass)
            runTheirs("bypass 0");

        round.holder.Join();
        note("the lock is free");
        const bool ourLast = RunCommand(round.fx, "set 20 41");
        const bool theirLast = round.other->Call("set 20 42");
        note(FormatText("ours:   set 20 41 = %d", ourLast));
        note(FormatText("theirs: set 20 42 = %d", theirLast));
        model[kVolume].Set(42);

        std::string found = Disagreements(round, model);
        if (!ourLast || !theirLast)
            found += "  a call with the lock free answered false\n";
        if (!found.empty())
        {
            failedSeeds += FormatText(" %u", seed);
            ADD_FAILURE() << "seed " << seed << " (VEXO_STRESS_SEED=" << seed << " replays it first):\n"
                          << found << "after these calls:\n"
                          << log;
        }
    }
    EXPECT_EQ(failedSeeds, "") << "of " << seeds << " seeds from " << FirstSeed();
}

INSTANTIATE_TEST_SUITE_P(InOneProcess, RandomClients, testing::Values(Where::Thread));
INSTANTIATE_TEST_SUITE_P(InTwoProcesses, RandomClients, testing::Values(Where::Process));

} // namespace
