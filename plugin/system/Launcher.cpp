#include "plugin/system/Launcher.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <shellapi.h>

namespace
{

constexpr char kGedroWindowTitle[] = "Gedro HD Audio CPL for Vista";
constexpr WPARAM kGedroShowPanel = 2;

constexpr char kTovarPanel[] = "\\Tovar\\WDM\\TovarNGUI.exe";
constexpr char kValdtPanel[] = "\\Valdt Labs Audio Panel\\ValdtAudioPanel_Brevan.exe";
constexpr char kValdtKeyPath[] = "SOFTWARE\\Valdt\\VLAP";
constexpr char kValdtShowTabValue[] = "ShowVATab";

// Whether it was started or signalled; no value when there was nothing to try.
using Outcome = std::optional<bool>;

// The program is shown as it would be from the desktop: whoever clicked wants to see it.
bool ShellOpen(const std::string& file, const std::string& parameters = {})
{
    constexpr INT_PTR kHighestErrorCode = 32;
    const HINSTANCE result = ShellExecuteA(nullptr, "open", file.c_str(),
                                           parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kHighestErrorCode;
}

Outcome StartControlProgram()
{
    PathBuffer path = "";
    return GetControlProgramPath(path) ? Outcome{ShellOpen(path)} : std::nullopt;
}

Outcome StartVendorCommand()
{
    PathBuffer text = "";
    GetGedroPanelFolder(text);
    std::optional<VendorCommand> command = SplitVendorCommand(text);
    if (!command)
        return std::nullopt;
    // The text was closed with a backslash as if it were a folder; that is no part of the last parameter.
    if (!command->parameters.empty())
        command->parameters.pop_back();
    return ShellOpen(command->program, command->parameters);
}

// Without a program-files folder nothing is started, and the answer says so.
bool StartFromProgramFiles(const char* relativePath)
{
    const std::string path = InProgramFiles(relativePath);
    return !path.empty() && ShellOpen(path);
}

Outcome SignalGedroPanel()
{
    static const UINT message = RegisterWindowMessageA(edition::kVendorPanelMessage);
    const HWND panel = FindWindowExA(nullptr, nullptr, nullptr, kGedroWindowTitle);
    if (!panel)
        return std::nullopt;
    PostMessageA(panel, message, kGedroShowPanel, 0);
    return true;
}

Outcome StartControlProgramOrSignalGedroPanel()
{
    const Outcome started = StartControlProgram();
    return started == false ? SignalGedroPanel() : started;
}

Outcome StartTovarPanel()
{
    return StartFromProgramFiles(kTovarPanel);
}

Outcome StartValdtPanel()
{
    constexpr BYTE kShow = 1;
    if (UniqueKey key; CreateRegistryKey(HKEY_LOCAL_MACHINE, kValdtKeyPath, KEY_WRITE, key) == ERROR_SUCCESS)
        RegSetValueExA(key.Get(), kValdtShowTabValue, 0, REG_BINARY, &kShow, sizeof kShow);
    return StartFromProgramFiles(kValdtPanel);
}

struct Launch
{
    CodecVendor vendor;
    LaunchMode mode;
    Outcome (*run)();
};

constexpr Launch kLaunches[] = {
    {CodecVendor::Pardo, LaunchMode::ControlProgram, StartControlProgram},
    {CodecVendor::Pardo, LaunchMode::VendorPanel, StartVendorCommand},
    {CodecVendor::Gedro, LaunchMode::ControlProgram, StartControlProgramOrSignalGedroPanel},
    {CodecVendor::Gedro, LaunchMode::GedroControlProgram, StartControlProgramOrSignalGedroPanel},
    {CodecVendor::Gedro, LaunchMode::VendorPanel, SignalGedroPanel},
    {CodecVendor::Tovar, LaunchMode::VendorPanel, StartTovarPanel},
    {CodecVendor::Valdt, LaunchMode::VendorPanel, StartValdtPanel},
};

} // namespace

bool LaunchControlPanel(CodecVendor vendor, LaunchMode mode, bool initialResult)
{
    for (const Launch& launch : kLaunches)
    {
        if (launch.vendor == vendor && launch.mode == mode)
            return launch.run().value_or(initialResult);
    }
    return initialResult;
}

bool OpenWebPage(const std::string& address)
{
    return IsWebAddress(address) && ShellOpen(address);
}

bool IsWebAddress(std::string_view text)
{
    for (const std::string_view scheme : {"http://", "https://"})
    {
        if (text.size() > scheme.size() && EqualsIgnoreCase(text.substr(0, scheme.size()), scheme))
            return true;
    }
    return false;
}

std::optional<VendorCommand> SplitVendorCommand(std::string_view command)
{
    constexpr std::string_view kExtension = ".exe";
    constexpr size_t kShortestCommand = 6;

    const size_t extension = command.find(kExtension);
    if (extension == std::string_view::npos || command.size() < kShortestCommand)
        return std::nullopt;
    const size_t programEnd = extension + kExtension.size();
    return VendorCommand{std::string{command.substr(0, programEnd)},
                         std::string{command.substr(std::min(programEnd + 1, command.size()))}};
}
