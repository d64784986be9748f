#include "tests/support/PeerProgram.h"

#include "Platform/Common/Text.h"
#include "Platform/Win32/Module.h"

#include <stdexcept>

std::string PeerCommandLine(const char* program)
{
    return FormatText("\"%s..\\..\\x64\\bin\\%s\" --registry-view %zu", ModuleFolder(nullptr).c_str(), program,
                      sizeof(void*) * 8);
}

// On a busy machine an emulated process now and then fails to start another.
UniqueHandle StartPeer(std::string commandLine, const STARTUPINFOA& startup)
{
    constexpr int kAttempts = 5;
    constexpr DWORD kPauseMs = 500;

    STARTUPINFOA given = startup;
    PROCESS_INFORMATION process{};
    for (int attempt = 1; !CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                                          nullptr, nullptr, &given, &process);
         ++attempt)
    {
        const DWORD error = GetLastError();
        if (attempt == kAttempts)
            throw std::runtime_error{FormatText("could not start (error %lu): %s", error, commandLine.c_str())};
        Sleep(kPauseMs);
    }
    const UniqueHandle thread{process.hThread};
    return UniqueHandle{process.hProcess};
}

UniqueHandle CreateKillingJob()
{
    UniqueHandle job{CreateJobObjectA(nullptr, nullptr)};
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}
