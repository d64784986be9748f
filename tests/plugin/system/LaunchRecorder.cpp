/*
 * Tells the witness window how it was started; SendMessage returns only after the text has been
 * handled, so the report is in place before the process id is posted.
 */
#include "tests/plugin/system/LaunchRecorder.h"

#include "Platform/Win32/Module.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR parameters, int)
{
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    // wShowWindow holds a value only if the starter set the flag.
    const LPARAM showCommand = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;

    const std::string report = ModulePath(nullptr).substr(ModuleFolder(nullptr).size()) + '|' + parameters;
    const HWND witness = FindWindowA(kLaunchWitnessClass, nullptr);
    SendMessageA(witness, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(report.c_str()));
    return PostMessageA(witness, WM_APP, GetCurrentProcessId(), showCommand) ? 0 : 1;
}
