// The DLL as a host sees it.
#include "tests/plugin/PanelFixture.h"

#include "framework/core/Memory.h"
#include "framework/gui/StandardGUI.h"
#include "framework/gui/SystemBar.h"

#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

namespace
{

using EntryPoints = PanelFixture;

// Where one of the module's directories begins.
template <typename Entry>
Entry* DirectoryOf(HMODULE module, int directory)
{
    auto* base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    return reinterpret_cast<Entry*>(base + headers->OptionalHeader.DataDirectory[directory].VirtualAddress);
}

std::vector<std::string> ExportedNames(HMODULE module)
{
    const auto* base = reinterpret_cast<const char*>(module);
    const auto* directory = DirectoryOf<const IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (const DWORD name :
         std::span{reinterpret_cast<const DWORD*>(base + directory->AddressOfNames), directory->NumberOfNames})
        names.emplace_back(base + name);
    return names;
}

// The module's slot for a function that it imports by name; null when it imports no such function.
void** ImportSlot(HMODULE module, std::string_view function)
{
    const auto* base = reinterpret_cast<const char*>(module);
    for (const auto* library = DirectoryOf<const IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
         library->Name != 0; ++library)
    {
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(const_cast<char*>(base) + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (reinterpret_cast<const char*>(byName->Name) == function)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

// While one lives, the DLL finds no room on the heap from which it gives the host its blocks.
class NoRoomForTheHost
{
public:
    explicit NoRoomForTheHost(const PluginLibrary& library) : m_slot(ImportSlot(library.GetModule(), "HeapAlloc"))
    {
        if (!m_slot)
            throw std::runtime_error("the DLL does not import HeapAlloc");
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof *m_slot, PAGE_READWRITE, &protection);
        m_real = std::exchange(*m_slot, reinterpret_cast<void*>(&Refuse));
    }
    NoRoomForTheHost(const NoRoomForTheHost&) = delete;
    NoRoomForTheHost& operator=(const NoRoomForTheHost&) = delete;
    ~NoRoomForTheHost() { *m_slot = m_real; }

private:
    static void* WINAPI Refuse(HANDLE, DWORD, SIZE_T) { return nullptr; }

    void** m_slot;
    void* m_real = nullptr;
};

// Calls an entry point with every argument 0. The caller removes the arguments, so too many do no harm.
long CallWithZeros(const PluginLibrary& library, const std::string& name, PluginInstance* instance)
{
    using Word = std::uintptr_t;
    return library.Find<long(PluginInstance*, Word, Word, Word, Word, Word, Word, Word)>(name.c_str())(instance, 0, 0,
                                                                                                       0, 0, 0, 0, 0);
}

TEST(Exports, AreThe59EntryPointsAndTheFrameworkButNotTheControlApi)
{
    const PluginLibrary library;
    const std::vector<std::string> names = ExportedNames(library.GetModule());
    const auto count = [&](std::string_view part) {
        return std::ranges::count_if(names, [&](const std::string& name) { return name.find(part) != name.npos; });
    };
    EXPECT_EQ(count("ZP_"), 59);
    EXPECT_EQ(count("@"), 0);
    EXPECT_EQ(count("ZarvoFX_"), 0);
    EXPECT_EQ(count("CVexoAudioKaTAlg"), 0);
    EXPECT_GT(count("X_CMultiField"), 0) << "a class that the panel does not use";
}

TEST(Exports, RefuseAnInstanceThatWasNotCreated)
{
    const std::map<std::string, long> fixedAnswers{
        {"ZP_DoKeyUp", 0}, {"ZP_InitProcessing", 0}, {"ZP_GetProcessCode", -10}};
    const PluginLibrary library;
    for (const std::string& name : ExportedNames(library.GetModule()))
    {
        if (!name.starts_with("ZP_"))
            continue;
        const long expected = fixedAnswers.contains(name) ? fixedAnswers.at(name) : -1;
        EXPECT_EQ(CallWithZeros(library, name, nullptr), expected) << name;

        PluginInstance empty;
        if (name != "ZP_CreateInstance")
        {
            EXPECT_EQ(CallWithZeros(library, name, &empty), name == "ZP_DeleteInstance" ? 0 : expected) << name;
        }
    }
}

TEST_F(EntryPoints, SurviveNullPointersAndIndicesOutOfRange)
{
    TestPanel panel;
    const std::set<std::string> lifeCycle{"ZP_CreateInstance", "ZP_CreateGUI", "ZP_InitGUI", "ZP_DeleteInstance"};
    for (const std::string& name : ExportedNames(panel.Library().GetModule()))
    {
        if (name.starts_with("ZP_") && !lifeCycle.contains(name))
            CallWithZeros(panel.Library(), name, panel.Instance());
    }
    for (const long parameter : {54L, -1L})
    {
        panel.Set(parameter, 1);
        EXPECT_EQ(panel.Instance()->algorithm->HandleParamChange(parameter), 0);
    }

    panel.Drag(PARAM_BASS_INTENSITY, 1.0);
    ExpectEverywhere(4, 100);
}

TEST_F(EntryPoints, WorkWithoutAGUIAndWithoutAWindow)
{
    const PluginLibrary library;
    PluginInstance instance;
    instance.componentInfo.subType = ZCFourCC{"TMAA"};
    ASSERT_EQ(library.ZP_CreateInstance(&instance), 0);
    EXPECT_EQ(library.ZP_CreateInstance(&instance), -1) << "the record is in use";
    EXPECT_EQ(instance.algorithm->GetNumParams(), 54u);
    EXPECT_EQ(instance.algorithm->GetParam(PARAM_LOGO_VEXO_SPEECH)->name, "PARAM_LOGO_VEXO_SPEECH");
    EXPECT_EQ(instance.algorithm->GetParam(PARAM_BAND_3_FREQ)->defaultRealWorld, 1024) << "from Full Reset";

    // Before the first activation nothing reaches the effect: the value waits for it, which needs a window.
    BUFFER_HEADER* buffers = nullptr;
    EXPECT_EQ(library.ZP_UpdatePar(&instance, PARAM_BASS_INTENSITY, 1000, &buffers), 0);
    EXPECT_EQ(effect.Value(4), 55);

    const auto setSetup = library.Find<decltype(ZP_SetActiveSetupType)>("ZP_SetActiveSetupType");
    ZCFourCC setup;
    EXPECT_EQ(setSetup(&instance, 0x73657442), 0);
    EXPECT_EQ(setSetup(&instance, ZCFourCC{"setC"}), 0);
    EXPECT_EQ(library.Find<decltype(ZP_GetActiveSetupType)>("ZP_GetActiveSetupType")(&instance, &setup), 0);
    EXPECT_EQ(setup.code, 0x73657442u);

    ASSERT_EQ(library.ZP_CreateGUI(&instance), 0);
    ASSERT_EQ(library.ZP_InitGUI(&instance), 0);
    ZURect<short> view;
    EXPECT_EQ(library.ZP_GetViewRect(&instance, &view), 0);
    EXPECT_FALSE(view.IsEmpty());
    EXPECT_EQ(instance.viewRect, view);
    EXPECT_EQ(library.ZP_SetRefresh(&instance, &view), -3500);
    EXPECT_EQ(library.ZP_ActivateWindow(&instance), -1);

    EXPECT_EQ(library.ZP_DeleteInstance(&instance), 0);
    EXPECT_EQ(instance.algorithm, nullptr);
    EXPECT_EQ(instance.gui, nullptr);
}

TEST_F(EntryPoints, AChunkBringsTheBandsBackAndPressesNoButton)
{
    TestPanel panel;
    void* data = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(CALL_ENTRY(panel, ZP_GetChunk, 0, &data, &size, false), 0);
    std::string chunk{static_cast<char*>(data), size};
    ZCMemUtils::DisposeZTPtr(data);

    panel.Drag(PARAM_BAND_2_GAIN, 0.0);
    EXPECT_NE(CALL_ENTRY(panel, ZP_SetChunk, 0, chunk.data(), size - 1), 0);
    ExpectEverywhere(57, -6);
    EXPECT_EQ(CALL_ENTRY(panel, ZP_SetChunk, 0, chunk.data(), size), 0);
    ExpectEverywhere(57, 1);

    panel.Host().Idle();
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_CLOSE, WM_CLOSE, PM_NOREMOVE));
}

TEST_F(EntryPoints, AChunkComesInABlockOfItsOwnOrWithItsSizeAlone)
{
    TestPanel panel;
    unsigned long length = 0;
    ASSERT_EQ(CALL_ENTRY(panel, ZP_GetChunkSize, &length, false, 0), 0);
    ASSERT_GT(length, 0u);

    enum class Block
    {
        New,
        Null,
        Untouched
    };
    const struct
    {
        unsigned int chunk;
        bool room;
        long result;
        unsigned long size;
        Block block;
    } cases[] = {
        {0, true, 0, length, Block::New},
        {0, false, -5023, length, Block::Null},
        // An empty chunk needs no block, so it answers what the chunk gave.
        {7, true, -1001, 0, Block::Untouched},
        {7, false, -1001, 0, Block::Untouched},
    };
    for (const auto& [chunk, room, result, size, block] : cases)
    {
        SCOPED_TRACE(testing::Message() << "chunk " << chunk << (room ? "" : " without room"));
        char earlier = 0;
        void* data = &earlier;
        unsigned long givenSize = 77;
        {
            std::optional<NoRoomForTheHost> refused;
            if (!room)
                refused.emplace(panel.Library());
            EXPECT_EQ(CALL_ENTRY(panel, ZP_GetChunk, chunk, &data, &givenSize, false), result);
        }
        EXPECT_EQ(givenSize, size);
        switch (block)
        {
        case Block::New:
            EXPECT_TRUE(data && data != &earlier);
            if (data != &earlier)
                ZCMemUtils::DisposeZTPtr(data);
            break;
        case Block::Null:
            EXPECT_EQ(data, nullptr);
            break;
        case Block::Untouched:
            EXPECT_EQ(data, &earlier);
            break;
        }
    }
}

TEST_F(EntryPoints, FillTheInitialStatesAndFindNoProcessCode)
{
    TestPanel panel;
    long statesSize = 0;
    ASSERT_EQ(CALL_ENTRY(panel, ZP_GetPluginInfo, kInfoStatesSize, 0, &statesSize), 0);
    ASSERT_GT(statesSize, 0);
    std::string states(statesSize + 4, '#');
    EXPECT_EQ(CALL_ENTRY(panel, ZP_SaveStatesToBuffer, states.data()), 0);
    EXPECT_EQ(states, std::string(statesSize, '\0') + "####");

    for (const ProcessorType processor : {ProcessorType::X86, ProcessorType::X64})
    {
        long size = 77;
        EXPECT_EQ(CALL_ENTRY(panel, ZP_GetNSProcessSize, processor, EOSType::Windows, &size), -1);
        EXPECT_EQ(size, 0);
    }
}

TEST_F(EntryPoints, ANewUndoLevelTrimsTheHistoryOfTheGUIAtOnce)
{
    TestPanel panel;
    const zvUndo::ZTUndoManagerType& history = *panel.Instance()->gui->GetUndoManagerRef();
    // From -6 to 6 dB: -3, 0, 3 and 6.
    for (const double fraction : {0.25, 0.5, 0.75, 1.0})
        panel.Drag(PARAM_BAND_2_GAIN, fraction);
    ASSERT_EQ(history.GetUndoStackSize(), 4u);

    EXPECT_EQ(CALL_ENTRY(panel, ZP_SetPluginInfo, kInfoUndoLevel, 0, 2, nullptr), 0);
    long level = 0;
    EXPECT_EQ(CALL_ENTRY(panel, ZP_GetPluginInfo, kInfoUndoLevel, 0, &level), 0);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(history.getUndoLevel(), 2);
    EXPECT_EQ(history.GetUndoStackSize(), 2u);

    // The oldest steps are gone: undoing all that is left goes back to the second drag, no further.
    ZCSystemBarBroadcaster bar;
    bar.insert(panel.Instance()->gui);
    bar.Broadcast_ExecuteUndo(4);
    ExpectEverywhere(57, 0);
    EXPECT_EQ(history.GetRedoStackSize(), 2u);
    for (const double fraction : {0.0, 0.25, 1.0})
        panel.Drag(PARAM_BAND_2_GAIN, fraction);
    EXPECT_EQ(history.GetUndoStackSize(), 2u);

    // A level that is refused leaves the history as it is.
    EXPECT_NE(CALL_ENTRY(panel, ZP_SetPluginInfo, kInfoUndoLevel, 0, -1, nullptr), 0);
    EXPECT_EQ(history.getUndoLevel(), 2);
}

TEST_F(EntryPoints, TheProcessLockKeepsOtherThreadsOutUntilItIsReleased)
{
    TestPanel panel;
    zvThread::ThreadMutexInited& lock = *panel.Instance()->algorithm->GetProcessSemaphoreIDPtr();
    const auto freeForAnotherThread = [&] {
        bool obtained = false;
        std::thread([&] {
            obtained = lock.tryobtain();
            if (obtained)
                lock.release();
        }).join();
        return obtained;
    };
    ASSERT_TRUE(freeForAnotherThread());
    EXPECT_EQ(CALL_ENTRY(panel, ZP_ProcessFunctionLock, true), 0);
    EXPECT_FALSE(freeForAnotherThread());
    EXPECT_EQ(CALL_ENTRY(panel, ZP_ProcessFunctionLock, false), 0);
    EXPECT_TRUE(freeForAnotherThread());
}

TEST_F(EntryPoints, AControllersTextIsCutToFitAndTerminated)
{
    TestPanel panel;
    const auto& controls = panel.Instance()->gui->GetControls();
    const auto bass =
        std::ranges::find(controls, &panel.Control(PARAM_BASS_INTENSITY, "TooltipSlider")) - controls.begin();
    std::string text = "#####";
    EXPECT_EQ(CALL_ENTRY(panel, ZP_TranslateController, bass, 1000, text.data(), 3), 0);
    EXPECT_EQ(text, std::string("10\0##", 5));
}

TEST_F(EntryPoints, TheHostSaysWhatItCannotOpen)
{
    const auto failure = [](const auto& open) -> std::string {
        try
        {
            open();
            return "";
        }
        catch (const std::runtime_error& error)
        {
            return error.what();
        }
    };
    EXPECT_EQ(failure([] { TestPanel{{.guiCode = "tmaa"}}; }).find("there is no panel for the GUI code \"tmaa\""), 0u);
    EXPECT_EQ(failure([] { TestPanel{{.guiCode = "TMAAA"}}; }), "there is no panel for the GUI code \"TMAAA\"");
    EXPECT_EQ(failure([] { PluginLibrary{"Missing.dll"}; }), "cannot load Missing.dll (error 126)");
    EXPECT_EQ(GetModuleHandleA("VexoAudioKaT.dll"), nullptr);
}

} // namespace
