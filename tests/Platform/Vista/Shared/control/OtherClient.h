// Another client of the main effect, for the tests of several clients: a second handle of this process on a thread of
// its own, or a client in another process. Both take the commands of ClientCommands.h.
#pragma once

#include "tests/Platform/Vista/Shared/control/ClientCommands.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"
#include "tests/Platform/Vista/Shared/control/PeerProcess.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

class OtherClient
{
public:
    virtual ~OtherClient() = default;
    virtual bool Call(const std::string& command) = 0;
    // Returns once the command waits for the event. Finish gives its answer.
    virtual void Arm(const std::string& eventName, const std::string& command) = 0;
    virtual bool Finish() = 0;
    // Ends a client process in the middle of whatever it had begun, and starts another in its place. A thread cannot
    // be ended so: it answers false and is left as it is.
    virtual bool KillAndReplace() { return false; }
};

class ClientThread final : public OtherClient
{
public:
    bool Call(const std::string& command) override { return RunCommand(m_fx, command); }

    void Arm(const std::string& eventName, const std::string& command) override
    {
        std::promise<void> armed;
        std::future<void> waiting = armed.get_future();
        m_answer = std::async(std::launch::async, [this, eventName, command, armed = std::move(armed)]() mutable {
            const UniqueHandle start{OpenEventA(SYNCHRONIZE, FALSE, eventName.c_str())};
            armed.set_value();
            WaitForSingleObject(start.Get(), INFINITE);
            return RunCommand(m_fx, command);
        });
        waiting.wait();
    }

    bool Finish() override { return m_answer.get(); }

private:
    Handle m_fx;
    std::future<bool> m_answer;
};

class ClientProcess final : public OtherClient
{
public:
    bool Call(const std::string& command) override { return m_peer->Call(command); }
    void Arm(const std::string& eventName, const std::string& command) override { m_peer->Arm(eventName, command); }
    bool Finish() override { return m_peer->Finish(); }

    bool KillAndReplace() override
    {
        m_peer->Kill();
        m_peer.emplace();
        return true;
    }

private:
    std::optional<PeerProcess> m_peer{std::in_place};
};

enum class Where
{
    Thread,
    Process,
};

inline std::unique_ptr<OtherClient> MakeOtherClient(Where where)
{
    if (where == Where::Thread)
        return std::make_unique<ClientThread>();
    return std::make_unique<ClientProcess>();
}
