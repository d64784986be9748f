// The DLL as a host sees it.
#include "tests/plugin/PanelFixture.h"

#include "framework/core/Memory.h"
#include "framework/gui/StandardGUI.h"

#include <array>
#include <set>
#include <type_traits>

namespace
{

using EntryPoints = PanelFixture;

std::vector<std::string> ExportedNames(HMODULE module)
{
    const auto* base = reinterpret_cast<const char*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    std::vector<std::string> names;
    for (const DWORD name :
         std::span{reinterpret_cast<const DWORD*>(base + directory->AddressOfNames), directory->NumberOfNames})
        names.emplace_back(base + name);
    return names;
}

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

    // Before the first activation nothing reaches the effect.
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
