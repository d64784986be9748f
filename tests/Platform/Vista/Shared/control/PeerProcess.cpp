#include "tests/Platform/Vista/Shared/control/PeerProcess.h"

#include "tests/support/PeerProgram.h"

#include <stdexcept>

namespace
{

constexpr DWORD kPatienceMs = 60'000;

void Require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error{"the control peer " + failure};
}

// The peer's end is inherited, the test's end is not.
void MakePipe(UniqueHandle& read, UniqueHandle& write, bool peerReads)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    Require(CreatePipe(&readEnd, &writeEnd, &inherited, 0) != FALSE, "has no pipe");
    read.Reset(readEnd);
    write.Reset(writeEnd);
    SetHandleInformation(peerReads ? writeEnd : readEnd, HANDLE_FLAG_INHERIT, 0);
}

} // namespace

PeerProcess::PeerProcess() : m_job{CreateKillingJob()}
{
    UniqueHandle peerInput, peerOutput;
    MakePipe(peerInput, m_input, true);
    MakePipe(m_output, peerOutput, false);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = peerInput.Get();
    startup.hStdOutput = startup.hStdError = peerOutput.Get();
    m_process = StartPeer(PeerCommandLine("control-peer.exe"), startup);
    AssignProcessToJobObject(m_job.Get(), m_process.Get());
    Require(ReadLine() == "ready", "did not start");
}

PeerProcess::~PeerProcess()
{
    // The end of its input ends it, and the job one that hangs.
    m_input.Reset();
    WaitForSingleObject(m_process.Get(), kPatienceMs);
}

void PeerProcess::Kill()
{
    TerminateProcess(m_process.Get(), 1);
    Require(WaitForSingleObject(m_process.Get(), kPatienceMs) == WAIT_OBJECT_0, "did not end");
}

bool PeerProcess::Call(const std::string& command)
{
    Write(command);
    return Finish();
}

void PeerProcess::Arm(const std::string& eventName, const std::string& command)
{
    Write("at " + eventName + " " + command);
    Require(ReadLine() == "armed", "was not armed");
}

bool PeerProcess::Finish()
{
    const std::string answer = ReadLine();
    Require(answer == "1" || answer == "0", "answered \"" + answer + "\"");
    return answer == "1";
}

void PeerProcess::Write(const std::string& line) const
{
    const std::string text = line + '\n';
    DWORD written = 0;
    Require(WriteFile(m_input.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                written == text.size(),
            "does not listen");
}

// Its lines end in CR LF.
std::string PeerProcess::ReadLine() const
{
    std::string line;
    char character = 0;
    DWORD read = 0;
    while (ReadFile(m_output.Get(), &character, 1, &read, nullptr) && read == 1 && character != '\n')
    {
        if (character != '\r')
            line += character;
    }
    Require(read == 1, "has gone");
    return line;
}
