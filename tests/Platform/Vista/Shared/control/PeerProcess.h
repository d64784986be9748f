// Another client of the main effect: the 64-bit program control-peer, on this process's view of the registry. It runs
// one command of ClientCommands.h at a time. Throws when it does not start or stops answering.
#pragma once

#include "Platform/Win32/Handles.h"

#include <string>

class PeerProcess
{
public:
    // Returns once its handle is open.
    PeerProcess();
    ~PeerProcess();

    bool Call(const std::string& command);
    // Returns once the process is gone, ended in the middle of whatever it had begun.
    void Kill();

    // Returns once the peer waits for the named event to run the command. Finish gives its answer.
    void Arm(const std::string& eventName, const std::string& command);
    bool Finish();

private:
    void Write(const std::string& line) const;
    std::string ReadLine() const;

    UniqueHandle m_job;
    UniqueHandle m_process;
    UniqueHandle m_input;
    UniqueHandle m_output;
};
