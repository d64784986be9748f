// Puts launch-recorder.exe in the place of a program, and hears when it is started.
#pragma once

#include "Platform/Win32/Handles.h"
#include "Platform/Win32/Module.h"
#include "tests/plugin/system/LaunchRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline UniqueWindow MakeWindow(const char* className, const char* title)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return UniqueWindow{CreateWindowExA(0, className, title, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
}

class LaunchWitness
{
public:
    // Answers the path.
    static std::string PlaceRecorder(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
        const std::string recorder = ModuleFolder(nullptr) + "..\\..\\x64\\bin\\launch-recorder.exe";
        EXPECT_TRUE(CopyFileA(recorder.c_str(), path.c_str(), FALSE)) << path;
        return path;
    }

    // Answers the recorder's report once the recorder has ended, so that its file can be removed. Whoever clicks
    // wants to see what was started: a program told to show itself otherwise answers that instead.
    std::string WaitForStart() const
    {
        constexpr DWORD kPatienceMs = 60000;
        MSG message;
        while (!PeekMessageA(&message, m_window.Get(), WM_APP, WM_APP, PM_REMOVE))
        {
            if (MsgWaitForMultipleObjects(0, nullptr, FALSE, kPatienceMs, QS_POSTMESSAGE | QS_SENDMESSAGE) != 0)
                return "nothing was started";
        }
        // A recorder that has ended already cannot be opened.
        const UniqueHandle recorder{OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(message.wParam))};
        if (recorder && WaitForSingleObject(recorder.Get(), kPatienceMs) != WAIT_OBJECT_0)
            return "the program did not end";
        if (message.lParam != SW_SHOWNORMAL)
            return "started with show command " + std::to_string(message.lParam);
        char report[MAX_PATH] = "";
        GetWindowTextA(m_window.Get(), report, MAX_PATH);
        return report;
    }

private:
    UniqueWindow m_window = MakeWindow(kLaunchWitnessClass, "");
};
