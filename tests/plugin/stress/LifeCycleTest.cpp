// The DLL comes and goes, and leaves the host's process as it found it.
#include "tests/plugin/stress/Stress.h"

#include "tests/plugin/stress/ProcessUsage.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace
{

using LifeCycle = StressFixture;
using Names = std::vector<std::string>;

constexpr char kDll[] = "VexoAudioKaT.dll";
constexpr int64_t kKilobyte = 1024;

// Waits longer than the period of the panel's timer. The messages are not dispatched: their procedure may be gone.
bool IsAnyTimerRunning()
{
    MSG message;
    MsgWaitForMultipleObjectsEx(0, nullptr, 1200, QS_TIMER, MWMO_INPUTAVAILABLE);
    return PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
}

// The window classes that only this module can use. Unloading it does not unregister them.
int CountWindowClasses(HMODULE module)
{
    int count = 0;
    for (DWORD atom = MAXINTATOM; atom <= MAXWORD; ++atom)
    {
        WNDCLASSA found;
        count += GetClassInfoA(module, MAKEINTATOM(atom), &found) && !GetClassInfoA(nullptr, MAKEINTATOM(atom), &found);
    }
    return count;
}

// From loading to unloading; answers where the DLL was. The full panel is closed in the middle of a drag.
HMODULE RunCycle(int number)
{
    const std::string code = kGuiCodes[number % std::size(kGuiCodes)];
    TestPanel panel{{.guiCode = code}};
    if (code.starts_with("TMA"))
        panel.PressAndDrag(PARAM_BASS_INTENSITY, number % 7 / 7.0);
    panel.Host().Serve(0);

    // The DLL throws and catches an exception for this, and its runtime then has state for the thread.
    EXPECT_THROW((PanelHost{panel.Library(), PanelOptions{.guiCode = "none"}}), std::runtime_error);
    return panel.Library().GetModule();
}

TEST(ProcessUsage, SeesPlantedLeaks)
{
    const UniqueWindow first{CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    const ProcessUsage before = ProcessUsage::Now();

    const auto block = std::make_unique<char[]>(64 * kKilobyte);
    const UniqueHandle section{
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1024 * kKilobyte, "Global\\Planted")};
    const UniqueView view{MapViewOfFile(section.Get(), FILE_MAP_WRITE, 0, 0, 0)};
    const UniqueWindow window{CreateWindowA("BUTTON", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
    const UniqueGdiObject<HBRUSH> brush{CreateSolidBrush(0)};
    const DWORD slot = TlsAlloc();
    const UniqueHandle thread{CreateThread(
        nullptr, 0, [](void*) WINAPI -> DWORD { return 0; }, nullptr, CREATE_SUSPENDED, nullptr)};
    SetTimer(window.Get(), 1, 1000, nullptr);

    const ProcessUsage after = ProcessUsage::Now();
    EXPECT_GE(after.heapBytes - before.heapBytes, 64 * kKilobyte);
    EXPECT_GE(after.committedBytes - before.committedBytes, 1024 * kKilobyte);
    const Names added = after.ObjectsSince(before);
    for (const char* name :
         {"Section:\\BaseNamedObjects\\Planted", "Window:Button", "GDI object:2", "TLS slot", "Running thread"})
        EXPECT_EQ(std::ranges::count(added, name), 1) << name << " in " << testing::PrintToString(added);
    EXPECT_TRUE(IsAnyTimerRunning());

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA("kernel32.dll");
    windowClass.lpszClassName = "Planted";
    RegisterClassA(&windowClass);
    EXPECT_EQ(CountWindowClasses(windowClass.hInstance), 1);

    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
    TlsFree(slot);
    ResumeThread(thread.Get());
    WaitForSingleObject(thread.Get(), INFINITE);
}

TEST_F(LifeCycle, LoadingAndUnloadingLeavesNothingBehind)
{
    // With the speech logo's tooltip, and with nobody else in this process to hold the effect's objects.
    PutRawValue(kGeneralKey, "VexoAudioOptions", RawValue::Dword(0x10));
    otherClient.Reset();

    // The first cycles fill the system's own caches.
    const int warmUp = Repeats(std::size(kGuiCodes), 20);
    const int cycles = Repeats(2 * std::size(kGuiCodes), 200);
    std::optional<ProcessUsage> before;
    HMODULE module = nullptr;
    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        if (cycle == warmUp)
            before = ProcessUsage::Now();
        module = RunCycle(cycle);
        ASSERT_EQ(GetModuleHandleA(kDll), nullptr) << "still loaded after cycle " << cycle;
    }
    const ProcessUsage after = ProcessUsage::Now();

    const int64_t heapGrowth = after.heapBytes - before->heapBytes;
    const int64_t growth = after.committedBytes - before->committedBytes;
    std::printf("cycles %d to %d: the heaps hold %lld bytes more, the process %lld\n", warmUp + 1, cycles, heapGrowth,
                growth);
    EXPECT_EQ(after.ObjectsSince(*before), Names{});
    EXPECT_LT(growth, 1024 * kKilobyte);
    // The heaps show a leak long before the process grows. The earlier usage is itself on them.
    EXPECT_LT(heapGrowth, (48 + cycles - warmUp) * kKilobyte);
    EXPECT_EQ(CountWindowClasses(module), 0);
    EXPECT_FALSE(IsAnyTimerRunning());
}

TEST_F(LifeCycle, TwoInstancesFollowEachOtherAndEitherMayGoFirst)
{
    for (const int leaving : {0, 1})
    {
        std::optional<TestPanel> panels[2];
        TestPanel& first = panels[0].emplace();
        TestPanel& second = panels[1].emplace(PanelOptions{.guiCode = "TMAB"});

        first.Drag(PARAM_BASS_INTENSITY, 0.0);
        EXPECT_TRUE(second.WaitUntil([&] { return second.Value(PARAM_BASS_INTENSITY) == 0; }));
        second.Drag(PARAM_BASS_INTENSITY, 1.0);
        EXPECT_TRUE(first.WaitUntil([&] { return first.Value(PARAM_BASS_INTENSITY) == 100; }));

        panels[leaving].reset();
        TestPanel& staying = *panels[1 - leaving];
        ExpectUsable(staying);

        // Its timer still runs.
        speakers.SetMixFormat(2, 22050, 16);
        EXPECT_TRUE(staying.WaitUntil([&] { return staying.Control(PARAM_BASS_ACTIVE).IsDisabled(); }));
        speakers.SetMixFormat(2, 48000, 16);
    }
    EXPECT_EQ(GetModuleHandleA(kDll), nullptr);
}

} // namespace
