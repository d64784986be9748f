// Stands in for the two render effects of the audio engine, so that the panel and the tests have someone to talk to.
#include "Platform/Vista/Shared/ipc/MeterIPC.h"
#include "Platform/Vista/Shared/ipc/NamedObjects.h"
#include "standins/effect/SampleBank.h"
#include "standins/effect/StandInEffect.h"
#include "standins/effect/StandInEvents.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace
{

constexpr char kUsage[] = R"(Usage: effect-standin [OPTIONS]

Serves the channels of the two render effects and prints what they receive. It processes no audio.

  --registry-view 32|64   the view of the registry that the panel uses (default: this program's own)
  --delay MS              read every message that much later
  --silent                be present, but read no message
  --no-double-buffering   leave it to the client to smooth a change of preset
  --no-sample-presets     write no sample settings, also when the product has none
  --list-stored           print the values read from the registry at start
  --quiet                 print no messages
  --stop                  end the stand-in effect that is running
)";

// The two codes let a script tell a run that failed from a command line that was not understood.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Also the longest time between two looks at the levels; a stop request does not have to wait for
// it, since the pause is a wait on the stop event.
constexpr DWORD kMeterPeriodMs = 30;

struct Options
{
    EffectOptions effect;
    bool silent = false;
    bool samplePresets = true;
    bool stop = false;
};

// The whole text must be a number: "12x" fails because the end is not reached, "-5" because the
// type is unsigned, and 4294967296 because it does not fit in a DWORD.
bool ParseNumber(std::string_view text, DWORD& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

// Gives nothing at the first option that is unknown or has a bad value. When an option is
// repeated, the last one counts.
std::optional<Options> ParseOptions(std::span<char*> arguments)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view option = arguments[i];
        DWORD number = 0;
        // Moves on to the option's value, so it may run only after the name has matched, which the
        // && below ensures. If the value is missing or bad, the index has moved, but no later
        // branch matches the same name and the parse ends in nullopt.
        const auto takeNumber = [&] { return ++i < arguments.size() && ParseNumber(arguments[i], number); };

        if (option == "--registry-view" && takeNumber() && (number == 32 || number == 64))
            options.effect.registryView = number == 32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
        else if (option == "--delay" && takeNumber())
            options.effect.delayMs = number;
        else if (option == "--silent")
            options.silent = true;
        else if (option == "--no-double-buffering")
            options.effect.doubleBuffering = false;
        else if (option == "--no-sample-presets")
            options.samplePresets = false;
        else if (option == "--list-stored")
            options.effect.listStoredValues = true;
        else if (option == "--quiet")
            options.effect.printMessages = false;
        else if (option == "--stop")
            options.stop = true;
        else
            return std::nullopt;
    }
    return options;
}

int Fail(const char* reason)
{
    std::fprintf(stderr, "effect-standin: %s\n", reason);
    return kExitFailure;
}

int StopRunningEffect()
{
    const UniqueHandle stop{OpenEventA(EVENT_MODIFY_STATE, FALSE, kStandInStopEvent)};
    return stop && SetEvent(stop.Get()) ? 0 : Fail("none is running");
}

// A slow swell with a beat on it, between 0.1 and 0.8 of full scale.
void WriteSyntheticLevels(CMeterIPC& meters)
{
    // The extremes are 0.45 - 0.2 - 0.15 = 0.1 and 0.45 + 0.2 + 0.15 = 0.8, so a changed amplitude
    // needs a look at the sum.
    const auto level = [](double seconds) {
        return static_cast<float>(0.45 + 0.2 * std::sin(1.3 * seconds) + 0.15 * std::sin(11.0 * seconds));
    };
    // The levels follow the clock and not the number of calls, so an irregular loop does not bend
    // the curve. The right channel runs 0.2 seconds ahead, which keeps the two meters apart.
    const double now = static_cast<double>(GetTickCount64()) / 1000.0;
    meters.WriteSlot(kMeterSlotOutputLeft, level(now));
    meters.WriteSlot(kMeterSlotOutputRight, level(now + 0.2));
}

int Serve(const Options& options)
{
    // Must come before the event is created below, or this process would find its own.
    if (EventExists(kStandInStopEvent))
        return Fail("one is running already");
    const UniqueHandle stop = CreateSharedEvent(kStandInStopEvent);
    // With --silent the event starts out unset, and messages wait until another process sets it.
    const UniqueHandle listening = CreateSharedEvent(kStandInListeningEvent, !options.silent);
    const UniqueHandle started = CreateSharedEvent(kStandInStartedEvent);
    if (!stop || !listening || !started)
        return Fail("cannot create its events");

    // Comes before the effects start, because Start reads the stored values from the registry.
    if (options.samplePresets && !ProvideSampleSettings(options.effect.registryView))
        return Fail("cannot write to the registry, which takes an administrator's rights");

    CMeterIPC meters;
    // Both effects keep the bare handles. They are declared after the events and so destroyed
    // before these are closed.
    StandInEffect main{EAPOType::RenderA, options.effect, listening.Get(), stop.Get()};
    StandInEffect second{EAPOType::RenderB, options.effect, listening.Get(), stop.Get()};
    if (!meters.Open(0) || !main.Start() || !second.Start())
    {
        // If the first effect has started and the second has not, the first may be holding a
        // message until it may listen. The stop event releases it before its destructor runs.
        SetEvent(stop.Get());
        return Fail("cannot create the shared objects, which takes an administrator's rights");
    }

    WriteSyntheticLevels(meters);
    PrintLine("effect-standin: ready. It processes no audio, and its meter levels are synthetic.");
    // Set last, so that whoever waits for it finds both channels open and levels in the meters.
    SetEvent(started.Get());
    while (WaitForSingleObject(stop.Get(), kMeterPeriodMs) == WAIT_TIMEOUT)
        WriteSyntheticLevels(meters);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options)
    {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    // With --stop the other options are still parsed, and a bad one is refused, but they have no
    // effect.
    return options->stop ? StopRunningEffect() : Serve(*options);
}
