// The registry, the shared blocks and the effect misbehave, and the panel goes on working.
#include "tests/plugin/stress/Stress.h"

#include "framework/controls/Slider.h"

#include <cstring>

namespace
{

using Surroundings = StressFixture;

constexpr char kCompanyKey[] = "SOFTWARE\\Zarvo Audio";
constexpr char kUserKey[] = "Software\\Zarvo Audio\\VexoAudioKaT\\General";

struct StoredValue
{
    std::string path;
    std::string name;
    HKEY root = HKEY_LOCAL_MACHINE;
};

void ListValues(const std::string& path, std::vector<StoredValue>& values)
{
    UniqueKey key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, key.Put()), ERROR_SUCCESS) << path;
    char name[MAX_PATH];
    for (DWORD index = 0, size = sizeof name;
         RegEnumValueA(key.Get(), index, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++index, size = sizeof name)
        values.push_back({path, name});
    for (DWORD index = 0; RegEnumKeyA(key.Get(), index, name, sizeof name) == ERROR_SUCCESS; ++index)
        ListValues(path + "\\" + name, values);
}

// What a used panel has stored, and what only other programs write.
std::vector<StoredValue> ProductValues()
{
    {
        TestPanel panel;
        panel.Set(PARAM_BASS_INTENSITY, 100);
        panel.Set(PARAM_BAND_2_GAIN, 100);
        panel.Set(PARAM_LABEL_SPEAKERS, 1);
        panel.Set(PARAM_LABEL_SPEAKERS, 0);
    }
    std::vector<StoredValue> values{{kUserKey, "LangID", HKEY_CURRENT_USER}, {ModeKey(0, 0), "Chunk0"}};
    for (const char* name : {"Debug", "VexoAudioOptions", "VexoAudioControl", "Property1", "Chunk0",
                             "SoundMode_DEFAULT_Render", "SoundModeOnOutput0"})
        values.push_back({kGeneralKey, name});
    ListValues(kCompanyKey, values);
    return values;
}

bool IsFactoryPreset(const StoredValue& value)
{
    return value.name.starts_with("DefaultPreset");
}

// Takes the thumb of a slider that is being dragged further up its scale.
void DragOn(TestPanel& panel, uint32_t parameter, int pixels)
{
    const ZURect<short> thumb = static_cast<CSlider_X&>(panel.Control(parameter, "TooltipSlider")).GetThumbRect();
    panel.SendMouse(WM_MOUSEMOVE, {thumb.left + thumb.Width() / 2 + pixels, thumb.top + thumb.Height() / 2 - pixels},
                    MK_LBUTTON);
}

TEST_F(Surroundings, ThePanelWorksOnValuesOfTheWrongTypeAndSize)
{
    const RawValue damages[] = {
        {REG_BINARY, ""},
        {REG_DWORD, "\xFF\xFF\xFF"},
        {REG_SZ, "four"},
        {REG_SZ, "or eight"},
        {REG_MULTI_SZ, std::string(5000, '\xFF')},
    };
    const std::vector<StoredValue> values = ProductValues();
    for (const RawValue& damage : damages)
    {
        for (const StoredValue& value : values)
        {
            if (!IsFactoryPreset(value))
                PutRawValue(value.path, value.name, damage, value.root);
        }
        TestPanel panel;
        ExpectUsable(panel, "type " + std::to_string(damage.type));
    }
}

// Without its factory presets or an active mode the panel is rightly disabled, until the product is installed again.
TEST_F(Surroundings, ThePanelSurvivesRandomValuesAndRecovers)
{
    const std::vector<StoredValue> values = ProductValues();
    std::vector<std::optional<RawValue>> intact;
    for (const StoredValue& value : values)
        intact.push_back(GetRawValue(value.path, value.name, value.root));

    for (int round = 0; round < Repeats(2, 60); ++round)
    {
        for (std::size_t index = 0; index < values.size(); ++index)
        {
            RawValue value = intact[index].value_or(RawValue::Dword(0));
            if (dice.OneIn(3))
            {
                value = {dice.Pick<DWORD>({value.type, value.type, REG_NONE, REG_SZ, REG_DWORD, REG_QWORD}),
                         dice.Bytes(dice.Pick<std::size_t>({value.bytes.size(), 0, 1, 4, 8, 9, 300, 70000}))};
            }
            PutRawValue(values[index].path, values[index].name, value, values[index].root);
        }

        // The launcher is left out: it would try to start whatever the registry names.
        TestPanel panel{{.guiCode = round % 2 ? dice.Pick(kGuiCodes) : "TMAA"}};
        for (uint32_t parameter = PARAM_BASS_ACTIVE; parameter < PARAM_LAUNCH_VEXOAUDIO_TAMSK; ++parameter)
        {
            if (parameter != PARAM_RESET)
                panel.Set(parameter, static_cast<long>(dice.Below(2)));
        }
        panel.Set(PARAM_LABEL_SPEAKERS, 1);
    }

    for (std::size_t index = 0; index < values.size(); ++index)
        PutRawValue(values[index].path, values[index].name, intact[index].value_or(RawValue{}), values[index].root);
    TestPanel panel;
    ExpectUsable(panel);
}

TEST_F(Surroundings, RandomBytesInTheSharedBlocksDoNoHarm)
{
    const std::pair<const char*, std::size_t> blocks[] = {{"Global\\Meter_VexoAudioGFX", 220},
                                                          {"Global\\ZAVAAPO_Mem_Runtime_Data", 1073},
                                                          {"Global\\ZAVABAPO_Mem_Runtime_Data", 1073},
                                                          {"Global\\ZAVAAPO_Mem", 8193}};
    const auto scribble = [&] {
        for (const auto& [name, size] : blocks)
        {
            const UniqueHandle block{OpenFileMappingA(FILE_MAP_WRITE, FALSE, name)};
            const UniqueView view{MapViewOfFile(block.Get(), FILE_MAP_WRITE, 0, 0, size)};
            ASSERT_TRUE(view) << name;
            std::memcpy(view.Get(), dice.Bytes(size).data(), size);
        }
    };

    scribble();
    TestPanel panel;
    for (int round = 0; round < Repeats(100, 5000); ++round)
    {
        ASSERT_NO_FATAL_FAILURE(scribble());
        panel.Host().Idle();
        double gain = -1;
        CALL_ENTRY(panel, ZP_MetersGetValue, round % 2, &gain, nullptr);
        ASSERT_TRUE(gain >= 0 && gain <= 1) << gain << " in round " << round;
    }
    ExpectUsable(panel);
}

TEST_F(Surroundings, AnEffectThatIsKilledDuringADragComesBackWithTheLastValue)
{
    TestPanel panel;
    const auto dragOn = [&] {
        const double before = panel.Value(PARAM_BASS_INTENSITY);
        DragOn(panel, PARAM_BASS_INTENSITY, 10);
        EXPECT_GT(panel.Value(PARAM_BASS_INTENSITY), before);
        return panel.Value(PARAM_BASS_INTENSITY);
    };

    for (int round = 0; round < Repeats(2, 20); ++round)
    {
        panel.PressAndDrag(PARAM_BASS_INTENSITY, 0.1);

        // Every other time it dies with a message unread.
        if (round % 2)
        {
            effect.Silence();
            dragOn();
        }
        effect.Kill();
        const double whileDead = dragOn();
        effect.Restart();
        ExpectEverywhere(VAAP_VEXO_BASS_EFFECT, whileDead);

        const double last = dragOn();
        panel.Release();
        ExpectEverywhere(VAAP_VEXO_BASS_EFFECT, last);
        EXPECT_EQ(effect.ValuesReceived(VAAP_VEXO_BASS_EFFECT), std::vector{last}) << "round " << round;
    }
}

} // namespace
