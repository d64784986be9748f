// A host that calls all the entry points in any order, with any arguments.
#include "tests/plugin/stress/RandomArguments.h"

#include "framework/core/Memory.h"
#include "framework/gui/StandardGUI.h"

#include <cstdio>
#include <map>
#include <tuple>

namespace
{

using RandomCalls = StressFixture;

constexpr DWORD kHangMs = 20000;

// What the calls work on, and what they hand on to each other.
struct Target
{
    TestPanel& panel;
    Dice& dice;
    std::string chunk = {};
    std::string setup = {};
};

// What the hosting contract allows while an entry point is showing a menu or a message box.
enum class WhileModal
{
    Allowed,
    Never
};

struct EntryPoint
{
    const char* name;
    uint32_t weight;
    long (*call)(Target& target, const char* name, RandomArguments& arguments);
    WhileModal whileModal = WhileModal::Allowed;
};

template <typename... Parameters>
long CallWithAny(long (*function)(PluginInstance*, Parameters...) noexcept, PluginInstance* instance,
                 [[maybe_unused]] RandomArguments& arguments)
{
    // The braces fix the order in which the arguments are made.
    return std::apply(function, std::tuple<PluginInstance*, Parameters...>{instance, arguments.Make<Parameters>()...});
}

template <typename Function>
long Any(Target& target, const char* name, RandomArguments& arguments)
{
    PluginInstance* const instance = target.dice.OneIn(200) ? nullptr : target.panel.Instance();
    return CallWithAny(target.panel.Library().Find<Function>(name), instance, arguments);
}

long CreateInstance(Target& target, const char*, RandomArguments&)
{
    char code[5] = "none";
    if (!target.dice.OneIn(10))
        std::string_view{target.dice.OneIn(2) ? "TMAA" : target.dice.Pick(kGuiCodes)}.copy(code, 4);
    target.panel.Instance()->componentInfo.subType = ZCFourCC{code};
    return CALL_ENTRY(target.panel, ZP_CreateInstance);
}

long GetControlNameOfLength(Target& target, const char*, RandomArguments& arguments)
{
    const long size = arguments.Size();
    char* name = arguments.Buffer(size);
    return CALL_ENTRY(target.panel, ZP_GetControlNameOfLength, arguments.Make<long>(), size, &name);
}

long TranslateController(Target& target, const char*, RandomArguments& arguments)
{
    const long controller = arguments.Make<long>();
    const double value = arguments.Make<double>();
    const long size = arguments.Size();
    return CALL_ENTRY(target.panel, ZP_TranslateController, controller, value, arguments.Buffer(size), size);
}

long Info(Target& target, EPluginInfo selector)
{
    long value = 0;
    CALL_ENTRY(target.panel, ZP_GetPluginInfo, selector, 0, &value);
    return value;
}

long SaveStatesToBuffer(Target& target, const char*, RandomArguments& arguments)
{
    return CALL_ENTRY(target.panel, ZP_SaveStatesToBuffer, arguments.Buffer(Info(target, kInfoStatesSize)));
}

long SaveToBuffer(Target& target, const char*, RandomArguments& arguments)
{
    const long size = Info(target, kInfoSetupBufferSize);
    char* const buffer = arguments.Buffer(size);
    const long result = CALL_ENTRY(target.panel, ZP_SaveToBuffer, buffer, arguments.Make<ZCFourCC>());
    if (result == kNoErr)
        target.setup.assign(buffer, size);
    return result;
}

long LoadFromBuffer(Target& target, const char*, RandomArguments& arguments)
{
    const std::string setup = arguments.Damaged(target.dice.OneIn(10) ? target.chunk : target.setup);
    const long size = target.dice.OneIn(20) ? LONG_MIN : static_cast<long>(setup.size());
    return CALL_ENTRY(target.panel, ZP_LoadFromBuffer, reinterpret_cast<long*>(arguments.Guarded(setup)),
                      arguments.Make<ZCFourCC>(), size);
}

long GetChunk(Target& target, const char*, RandomArguments& arguments)
{
    void* data = nullptr;
    unsigned long size = 0;
    const unsigned int id = target.dice.OneIn(4) ? arguments.Make<unsigned int>() : 0;
    const long result = CALL_ENTRY(target.panel, ZP_GetChunk, id, &data, &size, arguments.Make<bool>());
    if (data)
        target.chunk.assign(static_cast<char*>(data), size);
    ZCMemUtils::DisposeZTPtr(data);
    return result;
}

long SetChunk(Target& target, const char*, RandomArguments& arguments)
{
    const std::string chunk = arguments.Damaged(target.chunk);
    const unsigned int id = target.dice.OneIn(10) ? arguments.Make<unsigned int>() : 0;
    if (target.dice.OneIn(20))
        return CALL_ENTRY(target.panel, ZP_SetChunk, id, nullptr, ULONG_MAX);
    return CALL_ENTRY(target.panel, ZP_SetChunk, id, arguments.Guarded(chunk), chunk.size());
}

// clang-format off
#define ANY(name, weight, ...) {#name, weight, Any<decltype(name)>, __VA_ARGS__}
#define OWN(name, weight, ...) {"ZP_" #name, weight, name, __VA_ARGS__}
constexpr EntryPoint kEntryPoints[] = {
    OWN(CreateInstance, 1, WhileModal::Never), ANY(ZP_CreateGUI, 1, WhileModal::Never),
    ANY(ZP_InitGUI, 1, WhileModal::Never), ANY(ZP_DeleteInstance, 1, WhileModal::Never),

    ANY(ZP_SetWindow, 5), ANY(ZP_ActivateWindow, 10), ANY(ZP_DeactivateWindow, 10), ANY(ZP_InitHatch, 5),
    ANY(ZP_MoveHatch, 5), ANY(ZP_GetViewRect, 10), ANY(ZP_SetRefresh, 10), ANY(ZP_DoIdle, 40),

    ANY(ZP_DoMouseDown, 80), ANY(ZP_DoMouseMove, 80), ANY(ZP_DoMouseUp, 80), ANY(ZP_DoMouseWheel, 40),
    ANY(ZP_DoKeyDown, 120), ANY(ZP_DoKeyUp, 10), ANY(ZP_SetControllerValue, 40), ANY(ZP_SetAutomationRefCons, 10),
    ANY(ZP_SetControlHighlightInfo, 10), OWN(GetControlNameOfLength, 10), OWN(TranslateController, 20),

    ANY(ZP_UpdatePar, 80), ANY(ZP_GetParamState, 10),

    ANY(ZP_InitAlg, 10), ANY(ZP_InitAlgToHardware, 10), ANY(ZP_UpdateAlg, 10), ANY(ZP_SaveCoefsToBuffer, 10),
    OWN(SaveStatesToBuffer, 10), ANY(ZP_GetProcessCode, 10), ANY(ZP_InitProcessing, 10), ANY(ZP_SetProcessActive, 10),
    ANY(ZP_LocateDSP, 10), ANY(ZP_ProcessFunctionLock, 10), ANY(ZP_ChangeSampleRate, 10), ANY(ZP_SetBypass, 10),
    ANY(ZP_PreScan, 10), ANY(ZP_TransportChange, 10), ANY(ZP_RetrieveNSProcessCode, 10), ANY(ZP_GetNSProcessSize, 10),
    ANY(ZP_ProcessMidi, 10), ANY(ZP_ReceiveMessage, 10), ANY(ZP_GetIOPortStatus, 10), ANY(ZP_SetIOPortStatus, 10),

    ANY(ZP_MetersGetValue, 10), ANY(ZP_MetersGetInfo, 10), ANY(ZP_MetersResetClip, 10), ANY(ZP_MetersReadFromDSP, 10),

    ANY(ZP_GetNumChunks, 10), ANY(ZP_GetChunkSize, 10), OWN(GetChunk, 10), OWN(SetChunk, 30), OWN(LoadFromBuffer, 20),
    OWN(SaveToBuffer, 10), ANY(ZP_SetActiveSetupType, 10), ANY(ZP_GetActiveSetupType, 10), ANY(ZP_GetPluginInfo, 10),
    ANY(ZP_SetPluginInfo, 10),
};
#undef ANY
#undef OWN
// clang-format on
static_assert(std::size(kEntryPoints) == 59);

// One at a time. Besides making the calls, it answers the menus and message boxes that they open.
class RandomHost
{
public:
    RandomHost(TestPanel& panel, Dice& dice)
        : m_target{panel, dice}, m_timer{SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &LookForModalWindows)},
          m_crashFilter{SetUnhandledExceptionFilter(&ReportCrash)}
    {
        current = this;
        for (const EntryPoint& entry : kEntryPoints)
            m_lots.insert(m_lots.end(), entry.weight, &entry);
    }

    RandomHost(const RandomHost&) = delete;

    ~RandomHost()
    {
        SetUnhandledExceptionFilter(m_crashFilter);
        KillTimer(nullptr, m_timer);
    }

    const EntryPoint& Draw() { return *m_lots[m_target.dice.Below(m_lots.size())]; }

    void Call(const EntryPoint& entry)
    {
        RandomArguments arguments{m_target.dice, *m_target.panel.Instance()};
        m_lastName = entry.name;
        ++calls;
        const DWORD start = GetTickCount();
        succeeded += entry.call(m_target, entry.name, arguments) == kNoErr;
        slowestMs = std::max(slowestMs, GetTickCount() - start);
    }

    // Makes whatever is missing, so that most calls meet a panel that is showing.
    void Repair()
    {
        TestPanel& panel = m_target.panel;
        if (!panel.Instance()->algorithm)
            Call(kEntryPoints[0]);
        if (!panel.Instance()->gui)
            CALL_ENTRY(panel, ZP_CreateGUI);
        if (panel.Instance()->gui && panel.Instance()->gui->GetControls().empty() &&
            CALL_ENTRY(panel, ZP_InitGUI) != kNoErr)
            CALL_ENTRY(panel, ZP_DeleteInstance);
        ShowWindow(panel.Host().GetFrameWindow(), SW_RESTORE);
        CALL_ENTRY(panel, ZP_ActivateWindow);
        panel.Set(PARAM_VEXOAUDIO_ACTIVE, 0);
    }

    int calls = 0;
    int succeeded = 0;
    int modalWindows = 0;
    DWORD slowestMs = 0;

private:
    static void CALLBACK LookForModalWindows(HWND, UINT, UINT_PTR, DWORD)
    {
        EnumThreadWindows(
            GetCurrentThreadId(), [](HWND window, LPARAM) WINAPI -> BOOL { return !current->Answer(window); }, 0);
    }

    // False for a window that is no menu or message box, or is being answered already.
    bool Answer(HWND window)
    {
        constexpr ULONG_PTR kMenuClass = 0x8000;
        constexpr ULONG_PTR kDialogClass = 0x8002;
        const ULONG_PTR windowClass = GetClassLongPtrA(window, GCW_ATOM);
        if ((windowClass != kMenuClass && windowClass != kDialogClass) || !IsWindowVisible(window) ||
            std::ranges::count(m_answering, window))
            return false;

        ++modalWindows;
        m_answering.push_back(window);
        for (int count = 0; count < 5 && m_answering.size() < 3; ++count)
        {
            if (const EntryPoint& entry = Draw(); entry.whileModal == WhileModal::Allowed)
                Call(entry);
        }
        m_answering.pop_back();

        if (windowClass == kDialogClass)
            EndDialog(window, m_target.dice.Pick({IDYES, IDNO}));
        else
            ChooseOrCancel();
        return true;
    }

    void ChooseOrCancel()
    {
        const uint32_t steps = m_target.dice.Below(5);
        if (steps == 0)
            EndMenu();
        for (uint32_t step = 1; step <= steps; ++step)
            PostMessageA(m_target.panel.Window(), WM_KEYDOWN, VK_DOWN, 0);
        if (steps != 0)
            PostMessageA(m_target.panel.Window(), WM_CHAR, '\r', 0);
    }

    static LONG WINAPI ReportCrash(EXCEPTION_POINTERS*)
    {
        std::fprintf(stderr, "crashed in or after call %d, %s\n", current->calls, current->m_lastName);
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline RandomHost* current = nullptr;
    Target m_target;
    UINT_PTR m_timer;
    LPTOP_LEVEL_EXCEPTION_FILTER m_crashFilter;
    std::vector<const EntryPoint*> m_lots;
    std::vector<HWND> m_answering;
    const char* m_lastName = "";
};

TEST_F(RandomCalls, NeitherCrashNorHang)
{
    {
        TestPanel panel;
        RandomHost host{panel, dice};
        for (const int total = Repeats(2000, 100'000); host.calls < total;)
        {
            host.Call(host.Draw());
            if (dice.OneIn(10))
                panel.Host().Serve(0);
            if (dice.OneIn(50))
                host.Repair();
            if (dice.OneIn(500))
                ShowWindow(panel.Host().GetFrameWindow(), SW_HIDE);
            if (dice.OneIn(200))
                speakers.SetMixFormat(dice.OneIn(8) ? 6 : 2, 48000, 16);
        }

        // A short run may have missed the rare ones.
        for (const EntryPoint& entry : kEntryPoints)
            host.Call(entry);

        std::printf("%d calls, %d of them successful, with %d menus and message boxes; the slowest took %lu ms\n",
                    host.calls, host.succeeded, host.modalWindows, host.slowestMs);
        EXPECT_LT(host.slowestMs, kHangMs);
        EXPECT_GT(host.succeeded, host.calls / 2) << "most calls should have met a working panel";
    }
    EXPECT_EQ(GetModuleHandleA("VexoAudioKaT.dll"), nullptr);

    speakers.SetMixFormat(2, 48000, 16);
    TestPanel panel;
    ExpectUsable(panel);
}

} // namespace
