// panel-host.exe: shows the panel of the VexoAudioKaT.dll that lies beside it.
#include "standins/host/PanelHost.h"
#include "standins/host/Screenshot.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace
{

constexpr char kUsage[] = "usage: panel-host [--gui CODE] [--endpoint ID] [--screenshot FILE.png]";
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Long enough for the first paint, and for the meters to rise.
constexpr DWORD kSettleTimeMs = 700;

struct Options
{
    PanelOptions panel;
    std::string screenshot;
};

// Options come in pairs of name and value. An unknown name, a name without a value and an empty
// value are refused; of a repeated option the last counts.
std::optional<Options> ParseOptions(int count, char** arguments)
{
    Options options;
    for (int index = 1; index < count; index += 2)
    {
        const std::string_view name = arguments[index];
        std::string* const value = name == "--gui"          ? &options.panel.guiCode
                                   : name == "--endpoint"   ? &options.panel.endpoint
                                   : name == "--screenshot" ? &options.screenshot
                                                            : nullptr;
        // The order matters: the value is looked at only once it is known to exist.
        if (!value || index + 1 == count || !*arguments[index + 1])
            return std::nullopt;
        *value = arguments[index + 1];
    }
    return options;
}

void Run(const Options& options)
{
    // Declared before the host, so that the library outlives the panel that runs its code.
    const PluginLibrary plugin;
    PanelHost host{plugin, options.panel};
    if (options.screenshot.empty())
    {
        while (!host.IsCloseRequested())
            host.Serve(INFINITE);
        return;
    }

    // The unsigned difference stays right when the tick count wraps around. Serve returns after
    // each message, and the host's idle timer keeps messages coming, so the time is checked often.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kSettleTimeMs;)
        host.Serve(kSettleTimeMs);
    SaveScreenshot(host.GetPanelWindow(), options.screenshot);
}

} // namespace

// Whatever the host throws, such as an unknown GUI code, ends here as one line and an exit code.
int main(int count, char** arguments)
try
{
    const std::optional<Options> options = ParseOptions(count, arguments);
    if (!options)
    {
        std::fprintf(stderr, "%s\n", kUsage);
        return kExitUsage;
    }

    // The panel has a variant for each resolution, and must not be stretched.
    SetProcessDPIAware();
    Run(*options);
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "panel-host: %s\n", error.what());
    return kExitFailure;
}
