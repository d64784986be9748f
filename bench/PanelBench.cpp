// The main panel of the real DLL, in the example host, on the default endpoint and with the stand-in effect behind it.
#include "Platform/Common/Text.h"
#include "bench/AlphaBlendReference.h"
#include "bench/Benchmark.h"
#include "bench/WriteFloor.h"
#include "framework/graphics/GraphicManager.h"
#include "framework/gui/StandardGUI.h"
#include "standins/effect/LastValue.h"
#include "tests/support/EffectProcess.h"
#include "tests/support/TestPanel.h"

#include <psapi.h>

#include <cstdio>
#include <stdexcept>

namespace
{

constexpr double kMaxFloorsToEffect = 10;
constexpr double kMaxFloorsPerDragStep = 50;
constexpr double kMaxBlendsPerRepaint = 4;
constexpr double kMaxIdlePixels = 0;
constexpr double kMaxMegabytes = 20;

constexpr char kMainPanel[] = "TMAA";
constexpr char kMainPanelAt150[] = "TMAC";
constexpr int kMegabyte = 1'000'000;

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error{failure};
}

uint64_t PaintedPixels(TestPanel& panel)
{
    return panel.Instance()->gui->GetGM()->GetPaintedPixels();
}

void DispatchWaitingMessages()
{
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);
}

// Private memory is what no other process shares. The working set adds the pages of system libraries and, under Wine,
// the display's copy of the window.
struct Megabytes
{
    double privateMemory;
    double workingSet;
};

Megabytes MemoryInUse()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return {static_cast<double>(counters.PagefileUsage) / kMegabyte,
            static_cast<double>(counters.WorkingSetSize) / kMegabyte};
}

// Wine answers some questions about a process with a constant.
bool SeesAnAllocation()
{
    constexpr int kMegabytes = 8;
    constexpr SIZE_T kBytes = SIZE_T{kMegabytes} * kMegabyte;
    const double before = MemoryInUse().privateMemory;
    const UniqueLocal<char> block{static_cast<char*>(LocalAlloc(LMEM_FIXED, kBytes))};
    SecureZeroMemory(block.Get(), kBytes);
    return MemoryInUse().privateMemory - before > kMegabytes - 1;
}

bool MeasureMemory()
{
    const Megabytes before = MemoryInUse();
    TestPanel panel{{.guiCode = kMainPanelAt150}};
    panel.Drag(PARAM_BASS_INTENSITY, 0.5);
    DispatchWaitingMessages();
    const Megabytes after = MemoryInUse();

    Require(PaintedPixels(panel) > 0, "the panel was not painted");
    Require(SeesAnAllocation(), "the memory counters do not show an allocation");
    const std::string unit = FormatText("MB private (working set %.1f)", after.workingSet - before.workingSet);
    return ReportFigure("Memory added by the panel at 150 per cent", after.privateMemory - before.privateMemory,
                        kMaxMegabytes, unit.c_str());
}

// The pointer goes up and down the slider, far enough at each step to change the value. A step is the write, the pull,
// the tooltip and the repaint; what a host does about the change event afterwards is not part of it.
bool MeasureDrag(TestPanel& panel)
{
    constexpr int kSteps = 500;
    constexpr int kStepsEachWay = 15;
    constexpr int kPixelsPerStep = 5;
    constexpr uint32_t kParameter = PARAM_BASS_INTENSITY;

    WriteFloor floor;
    const CNamedSharedMemory block = OpenLastValueBlock(kMainEffect);
    Require(block.IsOpen(), "cannot see the effect's last value");
    const auto& received = *reinterpret_cast<const LastValue*>(block.Data());
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);

    POINT pointer = panel.CentreOf(panel.Control(kParameter, "TooltipSlider"));
    panel.SendMouse(WM_LBUTTONDOWN, pointer, MK_LBUTTON);

    int step = 0;
    std::vector<double> secondsToEffect;
    const auto drag = [&] {
        const double oldValue = panel.Value(kParameter);
        const uint64_t oldPixels = PaintedPixels(panel);
        pointer.x += step++ / kStepsEachWay % 2 == 0 ? kPixelsPerStep : -kPixelsPerStep;

        LARGE_INTEGER start{};
        QueryPerformanceCounter(&start);
        panel.SendMouse(WM_MOUSEMOVE, pointer, MK_LBUTTON);
        Require(PaintedPixels(panel) > oldPixels, "a drag step painted nothing");
        DispatchWaitingMessages(); // The tooltip's paint.

        Require(panel.Value(kParameter) != oldValue, "a drag step left the value as it was");
        Require(received.value == panel.Value(kParameter) && received.time.QuadPart > start.QuadPart,
                "a drag step did not reach the effect");
        secondsToEffect.push_back(static_cast<double>(received.time.QuadPart - start.QuadPart) /
                                  static_cast<double>(frequency.QuadPart));
    };
    const Medians seconds = MeasureInTurns(kSteps, drag, [&] { floor.Write(step); });
    panel.Release();

    const bool met = ReportRatio("Mouse move to the effect against the floor",
                                 {Median(secondsToEffect), seconds.reference}, kMaxFloorsToEffect);
    return ReportRatio("Whole drag step against the floor", seconds, kMaxFloorsPerDragStep) && met;
}

// From the paint message until the window has the pixels.
bool MeasureRepaint(TestPanel& panel)
{
    constexpr int kRuns = 200;

    RECT client{};
    GetClientRect(panel.Window(), &client);
    AlphaBlendReference reference{client.right, client.bottom};

    const auto repaint = [&] {
        const uint64_t oldPixels = PaintedPixels(panel);
        RedrawWindow(panel.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        GdiFlush();
        Require(PaintedPixels(panel) - oldPixels >= static_cast<uint64_t>(client.right) * client.bottom,
                "a repaint left pixels out");
    };
    return ReportRatio("Whole repaint against an alpha blend",
                       MeasureInTurns(kRuns, repaint, [&] { reference.Blend(); }), kMaxBlendsPerRepaint);
}

// The effect's meter levels never stand still, so it must have gone.
bool MeasureIdle(TestPanel& panel)
{
    constexpr int kCalls = 1000;

    const auto atRest = [&](uint32_t meter) { return panel.Param(meter).GetMeter()->GetPeakValue() == 0.0; };
    Require(panel.WaitUntil([&] { return atRest(PARAM_VU_OUT_L) && atRest(PARAM_VU_OUT_R); }),
            "the meters did not come to rest");
    panel.Host().Idle();

    const uint64_t oldPixels = PaintedPixels(panel);
    for (int call = 0; call < kCalls; ++call)
        panel.Host().Idle();
    return ReportFigure("Painted by an idle call with nothing changed",
                        static_cast<double>(PaintedPixels(panel) - oldPixels) / kCalls, kMaxIdlePixels, "pixels");
}

} // namespace

int main()
try
{
    const CleanProductKeys keys;
    EffectProcess effect{{.quiet = true}};

    // First, while the process has never had the DLL or a window.
    bool met = MeasureMemory();

    TestPanel panel{{.guiCode = kMainPanel}};
    met &= MeasureDrag(panel);
    met &= MeasureRepaint(panel);
    effect.Stop();
    met &= MeasureIdle(panel);
    return met ? 0 : 1;
}
catch (const std::exception& error)
{
    std::printf("The panel could not be measured: %s\n", error.what());
    return 1;
}
