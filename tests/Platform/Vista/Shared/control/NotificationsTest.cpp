#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/ipc/NamedObjects.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"

#include <tlhelp32.h>

#include <atomic>
#include <map>
#include <thread>

namespace
{

constexpr DWORD kPatienceMs = 20'000;

// Collects the callbacks, and checks the thread that they come on.
struct Listener
{
    static void OnParameter(uint32_t id, double value, void* self)
    {
        static_cast<Listener*>(self)->Note("parameter " + std::to_string(id + value));
    }

    static void OnPreset(int32_t output, int32_t sound, void* self)
    {
        static_cast<Listener*>(self)->Note("preset " + std::to_string(output) + "," + std::to_string(sound));
    }

    void Note(const std::string& call)
    {
        EXPECT_EQ(GetCurrentThreadId(), thread);
        calls.push_back(call);
    }

    // Runs the message loop until there have been that many calls, and takes them.
    Lines Await(size_t count = 1)
    {
        while (calls.size() < count &&
               MsgWaitForMultipleObjectsEx(0, nullptr, kPatienceMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0)
        {
            for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageA(&message);
        }
        return std::exchange(calls, {});
    }

    DWORD thread = GetCurrentThreadId();
    Lines calls;
};

const Lines kParameterCall{"parameter 0.000000"};

// Returns once the waiter has taken the last change, as it resets the event when it wakes. Nothing tells of that, so
// this looks again and again, and lets the waiter run in between.
bool AwaitTaken(const NamedEvent& changed)
{
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (WaitForSingleObject(changed.Get(), 0) == WAIT_OBJECT_0)
    {
        if (GetTickCount64() > deadline)
            return false;
        SwitchToThread();
    }
    return true;
}

// How many times each call came.
std::map<std::string, int> Counted(const Lines& calls)
{
    std::map<std::string, int> counts;
    for (const std::string& call : calls)
        ++counts[call];
    return counts;
}

// The threads of this process that have not ended.
size_t CountThreads()
{
    const UniqueHandle snapshot = OwnFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    size_t count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &entry); more; more = Thread32Next(snapshot.Get(), &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

class Notifications : public testing::Test
{
protected:
    ScratchRegistry registry;
    Listener listener;
    Handle fx;
};

TEST_F(Notifications, OfAnotherPartysChangesComeOnTheRegisteringThread)
{
    ASSERT_TRUE(ZarvoFX_Preset_RegisterChangeNotification(fx, Listener::OnPreset, &listener));
    ZarvoFX_Preset_SetActive(Handle{}, 0, 3);
    EXPECT_EQ(listener.Await(), Lines{"preset 0,3"});
}

TEST_F(Notifications, AreNotLostWhenTheyFollowHardOnACallback)
{
    const NamedEvent changed{"Global\\ParameterChangeNotification0"};
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &listener));
    for (int change = 0; change < 200; ++change)
    {
        SetEvent(changed.Get());
        ASSERT_EQ(listener.Await(), kParameterCall) << change;
    }
}

TEST_F(Notifications, ComeOnceForAllTheChangesMadeWhileTheThreadWasBusy)
{
    const NamedEvent presetChanged{"Global\\PresetChangeNotification0"};
    const NamedEvent parameterChanged{"Global\\ParameterChangeNotification0"};
    ASSERT_TRUE(ZarvoFX_Preset_RegisterChangeNotification(fx, Listener::OnPreset, &listener));
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &listener));
    const Handle other;
    for (const int changes : {100, 1})
    {
        // Each activation of a mode changes presets and parameters.
        for (int change = 0; change < changes; ++change)
            ZarvoFX_Preset_SetActive(other, 0, 3 + change % 2);
        ASSERT_TRUE(AwaitTaken(presetChanged) && AwaitTaken(parameterChanged));
        const std::string lastMode = changes % 2 ? "3" : "4";
        const std::map<std::string, int> once{{"parameter 0.000000", 1}, {"preset 0," + lastMode, 1}};
        EXPECT_EQ(Counted(listener.Await(2)), once) << changes;
    }
}

TEST_F(Notifications, AreNotLostWhenTheChangeComesWhileTheCallbackRuns)
{
    const NamedEvent changed{"Global\\ParameterChangeNotification0"};
    const Handle other;
    struct Meddler
    {
        Listener& listener;
        const Handle& other;
        const NamedEvent& changed;
        bool meddled = false;
    } meddler{listener, other, changed};
    const auto onParameter = [](uint32_t id, double value, void* self) {
        Meddler& it = *static_cast<Meddler*>(self);
        if (!std::exchange(it.meddled, true))
        {
            ZarvoFX_SetParameter(it.other, kBass, 2.0);
            EXPECT_TRUE(AwaitTaken(it.changed));
        }
        Listener::OnParameter(id, value, &it.listener);
    };
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, onParameter, &meddler));
    ZarvoFX_SetParameter(other, kBass, 1.0);
    EXPECT_EQ(listener.Await(2), (Lines{kParameterCall[0], kParameterCall[0]}));
}

TEST_F(Notifications, GoOnlyToTheLatestCallback)
{
    Listener earlier;
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &earlier));
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &listener));
    ZarvoFX_SetParameter(fx, kBass, 1.0);
    EXPECT_EQ(listener.Await(), kParameterCall);
    EXPECT_EQ(earlier.calls, Lines{});
}

TEST_F(Notifications, ComeThroughANewWindowWhenSomeoneHasClosedTheFirst)
{
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &listener));
    SendMessageA(FindWindowA("ZarvoNotifications", nullptr), WM_CLOSE, 0, 0);
    ASSERT_FALSE(FindWindowA("ZarvoNotifications", nullptr));

    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &listener));
    ZarvoFX_SetParameter(fx, kBass, 1.0);
    EXPECT_EQ(listener.Await(), kParameterCall);
}

// Each round's handle makes the hidden window's class its own, and lets it go again when it ends. The race between one
// thread letting go and the other taking the class is narrow: it takes thousands of rounds to meet.
TEST_F(Notifications, CanBeRegisteredOnTwoThreadsThatMakeAndEndHandlesAtOnce)
{
    constexpr int kRoundsEach = 1500;
    std::atomic<int> refused = 0;
    const auto churn = [&] {
        Listener own;
        for (int round = 0; round < kRoundsEach; ++round)
            refused += !ZarvoFX_RegisterChangeNotification(Handle{}, 0, Listener::OnParameter, &own);
    };
    std::thread first{churn};
    std::thread second{churn};
    first.join();
    second.join();
    EXPECT_EQ(refused, 0);
}

TEST_F(Notifications, AreRefusedWhileTheirEventCannotBeMade)
{
    UniqueHandle inTheWay{CreateMutexA(nullptr, FALSE, "Global\\ParameterChangeNotification6")};
    const Handle second{"APORenderB"};
    EXPECT_FALSE(ZarvoFX_RegisterChangeNotification(second, 0, Listener::OnParameter, &listener));
    inTheWay.Reset();
    EXPECT_TRUE(ZarvoFX_RegisterChangeNotification(second, 0, Listener::OnParameter, &listener));
}

TEST_F(Notifications, LeaveNothingBehindAndDisturbNobodyWhenTheyEnd)
{
    const size_t threads = CountThreads();
    {
        const NamedEvent changed{"Global\\PresetChangeNotification0"};
        for (int again = 0; again < 2; ++again)
        {
            ASSERT_TRUE(ZarvoFX_Preset_RegisterChangeNotification(fx, Listener::OnPreset, &listener));
            ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(fx, 0, Listener::OnParameter, &listener));
        }
        EXPECT_EQ(CountThreads(), threads + 2);
        EXPECT_TRUE(FindWindowA("ZarvoNotifications", "ChangeNotify"));
        fx.Close();
        EXPECT_FALSE(changed.Take());
    }
    EXPECT_EQ(CountThreads(), threads);
    EXPECT_FALSE(FindWindowA("ZarvoNotifications", nullptr));
    EXPECT_FALSE(EventExists("Global\\PresetChangeNotification0"));
    EXPECT_FALSE(EventExists("Global\\ZAVAAPO_Discovery_Client"));
}

TEST_F(Notifications, WorkAgainAfterTheControllerIsInitialisedAnew)
{
    CZarvoFXImpl controller{EAPOType::RenderB};
    for (int life = 0; life < 2; ++life)
    {
        controller.Initialize("APORenderB", 0, nullptr);
        ASSERT_TRUE(controller.RegisterChangeNotification(0, Listener::OnParameter, &listener));
        controller.SetParameter(kBass, 1.0);
        EXPECT_EQ(listener.Await(), kParameterCall);
        EXPECT_TRUE(controller.Uninitialize() && controller.Uninitialize());
    }
}

} // namespace
