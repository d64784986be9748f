// The stand-in effect as a real second process, and clean product keys to share with it. Link effect_process.
#pragma once

#include "Platform/Win32/Handles.h"
#include "tests/support/CleanProductKeys.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct EffectBehaviour
{
    // Registered for both render types when the product has no factory presets: see standins/effect/SampleBank.cpp.
    bool samplePresets = true;
    bool doubleBuffering = true;
    bool silent = false;
    DWORD delayMs = 0;
    // For benchmarks: nothing is printed, so nothing can be observed.
    bool quiet = false;
};

// The effects that it serves, by registration name.
inline constexpr char kMainEffect[] = "ZAVAAPO";
inline constexpr char kSecondEffect[] = "ZAVABAPO";

// Always the 64-bit program, on this process's view of the registry. One at a time. Throws when it does not start.
// The effect prints a message before it acknowledges it: once a call has answered true, there is nothing to wait for.
class EffectProcess
{
public:
    // Returns once the effect serves.
    explicit EffectProcess(const EffectBehaviour& behaviour = {});
    ~EffectProcess();

    // Both return once the process is gone. What it printed can still be read.
    void Kill();
    void Stop();
    // Kills it when it runs, forgets what it printed, and starts it again.
    void Restart(const EffectBehaviour& behaviour = {});

    // While silent it is present but reads nothing. It then catches up with the message that is pending.
    void Silence();
    void Resume();

    // The messages that an effect has received since the last call for it, as it prints them:
    //   set VAAP_VEXO_BASS_EFFECT (4) = 37.5          array of 2   (followed by one "set" line for each item)
    //   chunk 3 of 2 bytes: 0a ff                     features query
    //   smoothing begins (mode 0, value 0)            counters query
    //   smoothing ends (mode 1, value 0)
    // Its counters are: messages (this one included), values and chunks received, and parameters that have a value.
    std::vector<std::string> TakeMessages(const std::string& effect = kMainEffect);

    // What the effect runs with: the last value that it received, else the one it read from the registry at start.
    std::optional<double> Value(uint32_t id, const std::string& effect = kMainEffect) const;
    // Every value received for the parameter since the start, in order.
    std::vector<double> ValuesReceived(uint32_t id, const std::string& effect = kMainEffect) const;

private:
    std::vector<std::string> Lines(const std::string& effect) const;

    std::string m_logPath;
    UniqueHandle m_job;
    UniqueHandle m_process;
    std::map<std::string, size_t> m_linesTaken;
};
