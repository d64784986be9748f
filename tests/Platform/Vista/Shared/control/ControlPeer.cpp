// A client of the main effect in a process of its own, for the tests of several clients. It reads one command of
// ClientCommands.h a line and answers "1" or "0". "at EVENT COMMAND" first answers "armed", and runs the command once
// the named event is set.
//
//   control-peer [--registry-view 32|64]
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Win32/Handles.h"
#include "tests/Platform/Vista/Shared/control/ClientCommands.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace
{

void Answer(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    uint32_t flags = 0;
    if (argc == 3 && std::string_view{argv[1]} == "--registry-view")
        flags = std::string_view{argv[2]} == "32" ? kInitRegistryView32 : kInitRegistryView64;

    CZarvoFXImpl fx{EAPOType::RenderA};
    fx.Initialize("APORenderGFX", flags, nullptr);
    Answer("ready");

    constexpr std::string_view kAt = "at ";
    for (std::string line; std::getline(std::cin, line);)
    {
        if (line.starts_with(kAt))
        {
            const size_t end = line.find(' ', kAt.size());
            const UniqueHandle start{OpenEventA(SYNCHRONIZE, FALSE, line.substr(kAt.size(), end - kAt.size()).c_str())};
            Answer("armed");
            WaitForSingleObject(start.Get(), INFINITE);
            line = end == std::string::npos ? "" : line.substr(end + 1);
        }
        Answer(RunCommand(&fx, line) ? "1" : "0");
    }
    return 0;
}
