#include "tests/support/EffectProcess.h"

#include "Platform/Common/Text.h"
#include "Platform/Win32/Module.h"
#include "standins/effect/StandInEvents.h"
#include "tests/support/PeerProgram.h"

#include <fstream>
#include <stdexcept>

namespace
{

constexpr DWORD kPatienceMs = 60'000;

void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error{"the stand-in effect " + failure};
}

std::string CommandLine(const EffectBehaviour& behaviour)
{
    return PeerCommandLine("effect-standin.exe") + FormatText(" --list-stored --delay %lu", behaviour.delayMs) +
           (behaviour.samplePresets ? "" : " --no-sample-presets") +
           (behaviour.doubleBuffering ? "" : " --no-double-buffering") + (behaviour.silent ? " --silent" : "") +
           (behaviour.quiet ? " --quiet" : "");
}

UniqueHandle OpenSteeringEvent(const char* name)
{
    UniqueHandle event{OpenEventA(EVENT_MODIFY_STATE, FALSE, name)};
    Require(static_cast<bool>(event), "is not running");
    return event;
}

// The values of the lines "<verb> <name> (<id>) = <value>".
std::vector<double> ValuesOf(const std::vector<std::string>& lines, std::string_view verb, uint32_t id)
{
    const std::string marker = FormatText(" (%u) = ", id);
    std::vector<double> values;
    for (const std::string& line : lines)
    {
        if (const size_t at = line.find(marker); at != std::string::npos && line.starts_with(verb))
            values.push_back(std::strtod(line.c_str() + at + marker.size(), nullptr));
    }
    return values;
}

} // namespace

EffectProcess::EffectProcess(const EffectBehaviour& behaviour)
    : m_logPath{ModulePath(nullptr) + ".effect.log"}, m_job{CreateKillingJob()}
{
    Restart(behaviour);
}

EffectProcess::~EffectProcess()
{
    Kill();
    DeleteFileA(m_logPath.c_str());
}

void EffectProcess::Kill()
{
    if (!m_process)
        return;
    TerminateProcess(m_process.Get(), 1);
    WaitForSingleObject(m_process.Get(), kPatienceMs);
    m_process.Reset();
}

void EffectProcess::Stop()
{
    SetEvent(OpenSteeringEvent(kStandInStopEvent).Get());
    Require(WaitForSingleObject(m_process.Get(), kPatienceMs) == WAIT_OBJECT_0, "did not stop");
    m_process.Reset();
}

void EffectProcess::Restart(const EffectBehaviour& behaviour)
{
    Kill();

    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const UniqueHandle log =
        OwnFile(CreateFileA(m_logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            &inherited, CREATE_ALWAYS, 0, nullptr));
    const UniqueHandle started{CreateEventA(nullptr, TRUE, FALSE, kStandInStartedEvent)};
    Require(log && started && GetLastError() != ERROR_ALREADY_EXISTS, "is running already, or has no log");

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = log.Get();
    m_process = StartPeer(CommandLine(behaviour), startup);
    AssignProcessToJobObject(m_job.Get(), m_process.Get());

    const HANDLE outcomes[] = {started.Get(), m_process.Get()};
    Require(WaitForMultipleObjects(2, outcomes, FALSE, kPatienceMs) == WAIT_OBJECT_0, "failed; see " + m_logPath);

    m_linesTaken.clear();
}

void EffectProcess::Silence()
{
    ResetEvent(OpenSteeringEvent(kStandInListeningEvent).Get());
}

void EffectProcess::Resume()
{
    SetEvent(OpenSteeringEvent(kStandInListeningEvent).Get());
}

std::vector<std::string> EffectProcess::TakeMessages(const std::string& effect)
{
    const std::vector<std::string> lines = Lines(effect);
    std::vector<std::string> messages;
    for (size_t& taken = m_linesTaken[effect]; taken < lines.size(); ++taken)
    {
        if (!lines[taken].starts_with("stored ") && !lines[taken].starts_with("read "))
            messages.push_back(lines[taken]);
    }
    return messages;
}

std::optional<double> EffectProcess::Value(uint32_t id, const std::string& effect) const
{
    const std::vector<double> values = ValuesOf(Lines(effect), "", id);
    return values.empty() ? std::nullopt : std::optional{values.back()};
}

std::vector<double> EffectProcess::ValuesReceived(uint32_t id, const std::string& effect) const
{
    return ValuesOf(Lines(effect), "set ", id);
}

std::vector<std::string> EffectProcess::Lines(const std::string& effect) const
{
    const std::string prefix = effect + ": ";
    std::vector<std::string> lines;
    std::ifstream log{m_logPath};
    // A last line without its end is still being written.
    for (std::string line; std::getline(log, line) && !log.eof();)
    {
        if (line.starts_with(prefix))
            lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}
