#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/ipc/NamedObjects.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"

#include <tlhelp32.h>

#include <atomic>
#include <cstring>
#include <map>
#include <optional>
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

// Sends this program's calls of a function that it imports by name to another one while it lives. The code under
// test is linked into the program, so its calls go there too.
class DivertedImport
{
public:
    DivertedImport(const char* name, const void* replacement)
    {
        auto* const base = reinterpret_cast<uint8_t*>(GetModuleHandleA(nullptr));
        const auto* const headers =
            reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             module->Name && !m_slot; ++module)
        {
            auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
            for (; names->u1.AddressOfData && !m_slot; ++names, ++slots)
            {
                const auto* const imported =
                    reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (!IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal) && std::strcmp(imported->Name, name) == 0)
                    m_slot = &slots->u1.Function;
            }
        }
        if (m_slot)
            m_original = Exchange(reinterpret_cast<Address>(replacement));
    }
    DivertedImport(const DivertedImport&) = delete;
    DivertedImport& operator=(const DivertedImport&) = delete;
    ~DivertedImport()
    {
        if (m_slot)
            Exchange(m_original);
    }

    // False when the program does not import it.
    bool IsActive() const { return m_slot != nullptr; }
    template <typename Function>
    Function* Original() const
    {
        return reinterpret_cast<Function*>(m_original);
    }

private:
    using Address = decltype(IMAGE_THUNK_DATA{}.u1.Function);

    Address Exchange(Address address)
    {
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof *m_slot, PAGE_READWRITE, &protection);
        const Address previous = std::exchange(*m_slot, address);
        VirtualProtect(m_slot, sizeof *m_slot, protection, &protection);
        return previous;
    }

    Address* m_slot = nullptr;
    Address m_original = 0;
};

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

// Each round's handle makes the hidden window's class its own, and lets it go again when it ends. The moment when one
// thread lets go as the other takes the class is met only now and then: the test below forces it.
TEST_F(Notifications, CanBeRegisteredOnTwoThreadsThatMakeAndEndHandlesAtOnce)
{
    constexpr int kRoundsEach = 500;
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

// Holds the unregistration of the hidden window's class, which the last handle to end makes, until another thread has
// come as far as the test wants. A thread that must wait for the unregistration to end never comes, hence the limit.
struct HeldUnregistration
{
    static BOOL WINAPI Unregister(const char* name, HINSTANCE instance)
    {
        SetEvent(current->unregistering.Get());
        WaitForSingleObject(current->goOn.Get(), kHoldMs);
        const BOOL done = current->unregistration->Original<decltype(UnregisterClassA)>()(name, instance);
        SetEvent(current->unregistered.Get());
        return done;
    }

    // Lets the unregistration go on first.
    static HWND WINAPI Create(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                              int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* parameter)
    {
        SetEvent(current->goOn.Get());
        WaitForSingleObject(current->unregistered.Get(), kHoldMs);
        return current->creation->Original<decltype(CreateWindowExA)>()(exStyle, className, title, style, x, y, width,
                                                                        height, parent, menu, instance, parameter);
    }

    // Long enough for a registration that nothing blocks.
    static constexpr DWORD kHoldMs = 1000;
    static inline HeldUnregistration* current = nullptr;

    UniqueHandle unregistering{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle goOn{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle unregistered{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    std::optional<DivertedImport> unregistration;
    std::optional<DivertedImport> creation;
};

// The two threads are made to meet as they rarely do by themselves: one makes the hidden window of its new handle
// while the other ends the last handle that has one, and unregisters its class before that window is made, or after.
TEST_F(Notifications, CanBeRegisteredWhileAnotherThreadEndsTheLastHandleThatHasThem)
{
    for (const bool beforeTheWindowIsMade : {true, false})
    {
        SCOPED_TRACE(beforeTheWindowIsMade ? "unregistered before the window is made" : "and after");
        Handle ending;
        ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(ending, 0, Listener::OnParameter, &listener));

        HeldUnregistration held;
        HeldUnregistration::current = &held;
        held.unregistration.emplace("UnregisterClassA", reinterpret_cast<const void*>(&HeldUnregistration::Unregister));
        if (beforeTheWindowIsMade)
            held.creation.emplace("CreateWindowExA", reinterpret_cast<const void*>(&HeldUnregistration::Create));
        ASSERT_TRUE(held.unregistration->IsActive() && (!held.creation || held.creation->IsActive()));

        bool registered = false;
        std::thread other{[&] {
            Listener own;
            WaitForSingleObject(held.unregistering.Get(), kPatienceMs);
            const Handle starting;
            registered = ZarvoFX_RegisterChangeNotification(starting, 0, Listener::OnParameter, &own);
            SetEvent(held.goOn.Get());
        }};
        ending.Close();
        other.join();
        held.creation.reset();
        held.unregistration.reset();

        EXPECT_TRUE(registered);
        // Nor may the class outlive the handles: it belongs to a library that may be unloaded next.
        WNDCLASSA windowClass{};
        EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), "ZarvoNotifications", &windowClass));
    }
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
