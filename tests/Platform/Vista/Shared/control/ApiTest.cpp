// The API's door: the registry view, bad arguments and traces.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/trace/Trace.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"
#include "tests/support/DebuggerLines.h"

namespace
{

class Api : public testing::Test
{
protected:
    ~Api() override { SetTraceLevel(kTraceOff); }

    // The traced messages since the last call, with the handle's address taken out.
    Lines Traced(ZARVOFX fx)
    {
        const std::string address = FormatText("0x%x", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fx)));
        Lines messages;
        for (const std::string& line : debugger.Take())
        {
            const size_t start = line.find("trace ") + 6;
            std::string& message = messages.emplace_back(line, start, line.size() - start - 1);
            if (const size_t at = message.find(address); at != std::string::npos)
                message.replace(at, address.size(), "FX");
        }
        return messages;
    }

    ScratchRegistry registry;
    DebuggerLines debugger;
};

// On the real registry, because a scratch one has no views.
TEST(RegistryView, HoldsEveryKeyOfAControllerThatAsksForIt)
{
    constexpr bool kIs64Bit = sizeof(void*) == 8;
    const CleanProductKeys keys;
    CZarvoFXImpl controller{EAPOType::RenderA};
    controller.Initialize("APORenderGFX", kIs64Bit ? kInitRegistryView32 : kInitRegistryView64, nullptr);
    EXPECT_TRUE(Register(&controller, TestBank()));
    EXPECT_TRUE(controller.Preset_RevertToDefault(0, 2));
    EXPECT_EQ(Running(&controller, kBass), 20);
    EXPECT_FALSE(KeyExists(kProducts));

    UniqueKey products;
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zarvo Audio", 0,
                  KEY_ALL_ACCESS | (kIs64Bit ? KEY_WOW64_32KEY : KEY_WOW64_64KEY), products.Put());
    EXPECT_EQ(RegDeleteTreeA(products.Get(), "VexoAudio"), ERROR_SUCCESS);
}

TEST_F(Api, RefusesNullPointersAndEmptyBuffersAlsoWhenTracing)
{
    PutRawValue(kGeneral, "Debug", RawValue::Dword(7));
    PutRawValue(kGeneral, "Chunk0", Binary({1}));
    PutRawValue(kGeneral, "Property2", Binary({1}));
    const Handle open;
    ASSERT_TRUE(Register(open, TestBank()));
    ZarvoFX_SetBypassMode(open, true);

    // Reading this through a pointer, or writing it, would crash.
    void* const unreadable = reinterpret_cast<void*>(1);
    uint32_t zero = 0;
    const double value = 0.0;
    for (const ZARVOFX fx : {ZARVOFX{open}, ZARVOFX{}})
    {
        const bool answers[] = {
            ZarvoFX_GetParameter(fx, kBypass, nullptr),
            ZarvoFX_SetParametersArray(fx, nullptr, &value, 1),
            ZarvoFX_SetParametersArray(fx, &kBass, nullptr, 1),
            ZarvoFX_GetParametersArray(fx, &kBypass, nullptr, 1),
            ZarvoFX_SetChunk(fx, 0, nullptr, 1),
            ZarvoFX_GetChunk(fx, 0, static_cast<uint8_t*>(unreadable), nullptr),
            ZarvoFX_GetChunk(fx, 0, static_cast<uint8_t*>(unreadable), &zero),
            ZarvoFX_SetProperty(fx, 2, nullptr, 1),
            ZarvoFX_GetProperty(fx, 2, nullptr, 0, nullptr),
            ZarvoFX_GetProperty(fx, 2, static_cast<uint8_t*>(unreadable), 0, &zero),
            ZarvoFX_SetRuntimeData_Text(fx, 13, nullptr),
            ZarvoFX_GetRuntimeData_Text(fx, 13, static_cast<char*>(unreadable), 260),
            ZarvoFX_GetRuntimeData_Value(fx, 1, nullptr),
            ZarvoFX_CreatePluginWindow(fx, 0, nullptr, 0, 0, 0),
            ZarvoFX_Preset_GetActive(fx, nullptr, nullptr),
            ZarvoFX_Preset_GetSoundMode(fx, nullptr),
            ZarvoFX_Preset_GetParameter(fx, kBass, nullptr, 0, 0),
            ZarvoFX_Preset_GetDefaultParameter(fx, kBass, nullptr, 0, 0),
            ZarvoFX_Preset_SetProperty(fx, 2, nullptr, 1, 0, 0),
            ZarvoFX_Preset_GetType(fx, 0, 0, nullptr),
            ZarvoFX_Preset_GetDefaultType(fx, 0, 0, nullptr),
            ZarvoFX_Preset_GetFlags(fx, 0, 0, nullptr),
            ZarvoFX_Preset_GetCount(fx, nullptr),
            ZarvoFX_Preset_GetName(fx, nullptr, 0, 0),
            ZarvoFX_Preset_GetName(fx, static_cast<char*>(unreadable), 9, 9),
            ZarvoFX_Preset_GetNameW(fx, nullptr, 9, 0, 0, 0),
            ZarvoFX_Preset_GetNameW(fx, static_cast<wchar_t*>(unreadable), 0, 0, 0, 0),
            ZarvoFX_Preset_GetOutputName(fx, static_cast<char*>(unreadable), 0, 0),
            ZarvoFX_Preset_SaveDefault(fx, nullptr),
            ZarvoFX_Preset_SaveDefault2(fx, nullptr, 64),
        };
        for (size_t call = 0; call < std::size(answers); ++call)
            EXPECT_FALSE(answers[call]) << "call " << call;
    }
    EXPECT_EQ(GetRawValue(kGeneral, "Chunk0"), Binary({1}));
    EXPECT_FALSE(ZarvoFX_Uninitialize(nullptr));
}

TEST_F(Api, TracesAtTheLevelFoundByTheLastInitialize)
{
    PutRawValue(kDefaults, "DefaultPreset", Binary(TestBank()));
    PutRawValue(kGeneral, "Debug", {REG_BINARY, RawValue::Dword(7).bytes});
    const Handle fx;
    PutRawValue(kGeneral, "Debug", RawValue::Dword(4));
    ZarvoFX_SetParameter(fx, 4, 0.5);
    EXPECT_EQ(Traced(fx), Lines{});

    ZarvoFX_Initialize("Unknown;1");
    EXPECT_EQ(Traced(nullptr), Lines{"ZarvoFX_Initialize([zfx==FX] \"Unknown;1\", 0, \"\")"});
    ZarvoFX_SetParameter(fx, 4, 0.5);
    EXPECT_EQ(Traced(fx), Lines{"ZarvoFX_SetParameter(FX, 4, 0.5)"});

    SetTraceLevel(7);
    wchar_t name[8];
    int32_t sound = 9;
    Running(fx, 4);
    ZarvoFX_Preset_GetActive(fx, nullptr, &sound);
    ZarvoFX_Preset_GetNameW(fx, name, 8, 0, 2, 4);
    ZarvoFX_Preset_SaveDefault(fx, "no such file");
    EXPECT_EQ(Traced(fx), (Lines{
                              "ZarvoFX_GetParameter(FX, 4, *)",
                              "ZarvoFX_GetParameter(_, _, 0.5)=1",
                              "ZarvoFX_Preset_GetActive(FX, *, *)",
                              "ZarvoFX_Preset_GetActive(_, NULL, 0)=1",
                              "ZarvoFX_Preset_GetNameW(FX, *, 8, 0, 2, 4)",
                              "Preset_GetNameW(_, Night, _, _, _, _)=1",
                              "ZarvoFX_Preset_SaveDefault(FX, \"no such file\")",
                              "Failed to open (\"no such file\") file",
                              "ZarvoFX_Preset_SaveDefault(...)=0",
                          }));
}

} // namespace
