// Registering, loading and asking about factory presets. No effect runs.
#include "Platform/Win32/Module.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"

#include <cstdio>
#include <fstream>

namespace
{

// The preset carries no flags, so it is not marked as a default and registering it does not name a
// mode to activate.
ByteBuffer OnePresetBank(const PresetKey& key, const Params& params)
{
    CVexoAudioPresetSet set;
    set.AddPreset(MakePreset(key, params, "One"));
    return BankOf(set);
}

// Reads the factory value, whatever the user has set; nothing when the call answers false.
std::optional<double> FactoryValue(ZARVOFX fx, uint32_t id, int32_t output, int32_t sound)
{
    return Ask<double>([&](double* value) { return ZarvoFX_Preset_GetDefaultParameter(fx, id, value, output, sound); });
}

// The registry comes first, so that the handle opens its keys in it. That handle exists before any
// preset does, and the tests add them behind its back.
class FactoryPresets : public testing::Test
{
protected:
    ScratchRegistry registry;
    Handle fx;
};

// Each question goes to a new handle, so each is in turn the first to need the presets. The count
// also shows that finding none is not final: fx answers 1 with nothing installed and 2 once the
// bank is there.
TEST_F(FactoryPresets, AreLoadedByWhicheverQueryComesFirst)
{
    EXPECT_EQ(Ask<int32_t>([&](int32_t* count) { return ZarvoFX_Preset_GetCount(fx, count); }), 1);
    PutRawValue(kDefaults, "DefaultPreset", Binary(TestBank()));

    EXPECT_EQ(Ask<int32_t>([&](int32_t* count) { return ZarvoFX_Preset_GetCount(fx, count); }), 2);
    // The type 4 is that of "Night", the flagged variant of mode 0,2.
    EXPECT_EQ(Ask<uint32_t>([](uint32_t* type) { return ZarvoFX_Preset_GetDefaultType(Handle{}, 0, 2, type); }), 4u);
    EXPECT_EQ(Ask<uint32_t>([](uint32_t* flags) { return ZarvoFX_Preset_GetFlags(Handle{}, 1, 1, flags); }), 1u);
    // No mode has been activated yet, so -1 stands for 0,0 with its bass of 10, not for the
    // default mode "Movie" with 20.
    EXPECT_EQ(FactoryValue(Handle{}, kBass, -1, -1), 10);
    EXPECT_EQ(FactoryValue(fx, kVolume, 0, 0), std::nullopt);
    EXPECT_EQ(FactoryValue(fx, kBass, 0, 1), std::nullopt);

    // With nothing remembered for the output, its default mode is activated, with its default type.
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(Handle{}, -1, -1));
    EXPECT_EQ(GetRawValue(kGeneral, "ActiveSoundMode"), RawValue::Dword(2));
    // "Movie" itself has 0 here; the 1 comes from "Night" laid over it, so the default type was
    // applied too.
    EXPECT_EQ(Running(fx, kLeveler), 1);
}

TEST_F(FactoryPresets, GiveNamesCutToFit)
{
    PutRawValue(kDefaults, "DefaultPreset", Binary(TestBank()));
    char name[200] = {};
    EXPECT_TRUE(ZarvoFX_Preset_GetName(fx, name, 0, 2));
    EXPECT_STREQ(name, "Movie");
    EXPECT_FALSE(ZarvoFX_Preset_GetName(fx, name, 0, 1));

    wchar_t wide[] = L"######";
    // The size counts characters with the terminator: 4 leaves room for "Nig" and a null.
    EXPECT_TRUE(ZarvoFX_Preset_GetNameW(fx, wide, 4, 0, 2, 0x4));
    // Compares all six characters, because a plain string comparison would stop at the null and
    // miss a write into the last two.
    EXPECT_EQ(std::wstring(wide, 6), std::wstring(L"Nig\0##", 6));

    EXPECT_TRUE(ZarvoFX_Preset_GetOutputName(fx, name, 5, 1));
    EXPECT_STREQ(name, "Head");
    // Cut to a byte, 256 would be 0, an output that does have a name.
    EXPECT_FALSE(ZarvoFX_Preset_GetOutputName(fx, name, 200, 256));
}

TEST_F(FactoryPresets, ComeFromEveryIntactValueAndNothingElse)
{
    // A record blob: one whole record that sets the volume of mode 0,0, and one cut short.
    const ByteBuffer halfCorrupt = Hex("47 44 56 58 14 0 0 0  0 0 14 0 0 0 0 0 0 0 0 0 0 0 f0 3f  0 0 4 0");
    // Five values with one fault or feature each: A is empty, B a whole bank, C damaged at its
    // end, D a whole record blob, and E a good bank under a name spelled differently. A bad one
    // must not keep the others from loading.
    PutRawValue(kDefaults, "DefaultPresetA", Binary({}));
    PutRawValue(kDefaults, "DefaultPresetB", Binary(TestBank()));
    PutRawValue(kDefaults, "DefaultPresetC", Binary(halfCorrupt));
    PutRawValue(kDefaults, "DefaultPresetD", Binary(Hex("47 44 56 58 10 0 0 0  2 0 4 0 0 0 0 0 0 0 0 0 0 0 f0 3f")));
    PutRawValue(kDefaults, "defaultpresetE", Binary(OnePresetBank({3, 0, 0}, {{kBass, 3}})));

    EXPECT_EQ(FactoryValue(fx, kBass, 0, 0), 10);
    // C is dropped as a whole: its intact first record does not count either.
    EXPECT_EQ(FactoryValue(fx, kVolume, 0, 0), std::nullopt);
    EXPECT_EQ(FactoryValue(fx, kBass, 2, 0), 1);
    // E holds a valid 3 for this mode, but only names that begin with "DefaultPreset" in that
    // exact spelling are loaded.
    EXPECT_EQ(FactoryValue(fx, kBass, 3, 0), std::nullopt);

    // Registering applies the same test as loading, and refuses before it stores the blob or
    // creates a mode's key.
    EXPECT_FALSE(Register(fx, halfCorrupt, "F"));
    EXPECT_FALSE(GetRawValue(kDefaults, "DefaultPresetF") || KeyExists(ModeKey("0,0")));
}

TEST_F(FactoryPresets, ThatArriveLaterAnswerForModeKeysAlreadyOpen)
{
    double value = 0.0;
    // Activating works without presets and opens the mode's key, which has no value of the user
    // and no factory value to fall back on.
    ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    EXPECT_FALSE(ZarvoFX_Preset_GetParameter(fx, kBass, &value, 0, 0));

    // Another handle registers the bank, so fx has to notice presets that it did not load itself.
    ASSERT_TRUE(Register(Handle{}, OnePresetBank({0, 0, 0}, {{kBass, 3}})));
    EXPECT_EQ(FactoryValue(fx, kBass, 0, 0), 3);
    EXPECT_TRUE(ZarvoFX_Preset_GetParameter(fx, kBass, &value, 0, 0));
    EXPECT_EQ(value, 3);
}

// A stream without a bank uses that of its type. Once it registers its own, it reads 3, while the
// type's handle still reads 10; the user's keys of its modes lie under the stream.
TEST_F(FactoryPresets, OfTheTypeServeAStreamWithoutItsOwn)
{
    PutRawValue(kDefaults, "DefaultPreset", Binary(TestBank()));
    const Handle stream{"APORenderGFX;3"};
    EXPECT_EQ(FactoryValue(stream, kBass, 0, 0), 10);

    ASSERT_TRUE(Register(stream, OnePresetBank({0, 0, 0}, {{kBass, 3}})));
    EXPECT_TRUE(KeyExists(kProducts + "VexoAudio\\Stream3\\Presets\\User\\Mode 0,0,0"));
    EXPECT_EQ(FactoryValue(stream, kBass, 0, 0), 3);
    EXPECT_EQ(FactoryValue(fx, kBass, 0, 0), 10);
}

TEST_F(FactoryPresets, WhenRegisteredResetTheModesOfEveryBank)
{
    // A null name counts as an empty one: the bank is stored as plain "DefaultPreset".
    ASSERT_TRUE(Register(fx, TestBank(), nullptr));
    ZarvoFX_Preset_SetParameter(fx, kBass, 5, -3, -3);

    const ByteBuffer extra = OnePresetBank({2, 0, 0}, {{kBass, 3}});
    ASSERT_TRUE(Register(fx, extra, "Extra"));
    EXPECT_EQ(GetRawValue(kDefaults, "DefaultPreset"), Binary(TestBank()));
    EXPECT_EQ(GetRawValue(kDefaults, "DefaultPresetExtra"), Binary(extra));
    // "Extra" knows nothing of mode 1,1, yet the 5 set there by the user must go as well, since
    // all banks are reset together.
    EXPECT_FALSE(GetRawValue(ModeKey("1,1"), "Param4"));
    EXPECT_TRUE(KeyExists(ModeKey("2,0")));
    // "Extra" has no default, so "Movie" of the first bank is active again, with its own 20 in
    // place of the 5.
    EXPECT_EQ(Running(fx, kBass), 20);
}

// The registry keeps the spelling of a value that it holds already, and the loading lists names of at most 259
// characters and takes only those that begin with "DefaultPreset" spelled so.
TEST(FactoryPresetRegistration, AnswersTrueOnlyWhenThePresetsAreThenInForce)
{
    struct Case
    {
        const char* installed; // a value that was there before, or none
        std::string name;
        // What Register must answer, and which of the two sets of checks below applies.
        bool inForce;
    };
    // "DefaultPreset" has 13 characters, so a name of 246 gives exactly 259, and one more is too
    // long for the loading to list.
    const Case cases[] = {
        {nullptr, std::string(246, 'n'), true},   // a value's name of 259 characters
        {nullptr, std::string(247, 'n'), false},  // and of 260
        {"defaultpreset", "", false},             // as an older version wrote it
        {"DEFAULTPRESETMovies", "Movies", false}, // or an installer
        {"DefaultPresetMOVIES", "Movies", true},  // the rest of the name may differ in case
    };
    constexpr uint16_t kDefault = 1;
    CVexoAudioPresetSet late;
    // Flagged as a default, so that taking it into force shows in the active mode, which turns
    // from 2 to 3.
    late.AddPreset(MakePreset({0, 3, 0}, {{kBass, 3}}, "Late")).SetFlags(kDefault);
    const ByteBuffer lateBank = BankOf(late);
    // Differs from the late bank, so that a refused registration that overwrote it would show.
    const RawValue installed = Binary(OnePresetBank({3, 0, 0}, {{kBass, 4}}));

    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.installed ? c.installed : "nothing") << " installed, a name of "
                                        << c.name.size() << " characters");
        ScratchRegistry registry;
        if (c.installed)
            PutRawValue(kDefaults, c.installed, installed);
        Handle fx;
        ASSERT_TRUE(Register(fx, TestBank(), "Bank"));
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 2));
        // The user's mode, value and type are what a registration resets and a refusal must leave
        // alone. Type 0 differs from the default 4 of this mode, so a reset could not pass
        // unnoticed.
        ASSERT_TRUE(ZarvoFX_Preset_SetParameter(fx, kBass, 5, -1, -1));
        ASSERT_TRUE(ZarvoFX_Preset_SetType(fx, 0, 2, 0));

        EXPECT_EQ(Register(fx, lateBank, c.name.c_str()), c.inForce);
        const std::optional<double> lateBass = c.inForce ? std::optional{3.0} : std::nullopt;
        EXPECT_EQ(FactoryValue(fx, kBass, 0, 3), lateBass);
        // A new handle loads from the registry, so fx cannot pass with presets that it merely
        // keeps in memory.
        EXPECT_EQ(FactoryValue(Handle{}, kBass, 0, 3), lateBass);
        if (c.inForce)
        {
            // Registry names are found in any case, so "DefaultPresetMovies" also finds the value
            // spelled "DefaultPresetMOVIES".
            EXPECT_EQ(GetRawValue(kDefaults, "DefaultPreset" + c.name), Binary(lateBank));
            EXPECT_EQ(GetRawValue(kGeneral, "ActiveSoundMode"), RawValue::Dword(3));
            EXPECT_EQ(GetRawValue(ModeKey("0,2"), "Param4"), std::nullopt);
            EXPECT_EQ(Running(fx, kBass), 3);
            continue;
        }
        // Refused: nothing is stored, and the user's mode and values stand.
        EXPECT_EQ(GetRawValue(kDefaults, "DefaultPreset" + c.name),
                  c.installed ? std::optional{installed} : std::nullopt);
        EXPECT_FALSE(KeyExists(ModeKey("0,3")));
        EXPECT_EQ(GetRawValue(kGeneral, "ActiveSoundMode"), RawValue::Dword(2));
        EXPECT_EQ(GetRawValue(kGeneral, "SoundModeOnOutput0"), RawValue::Dword(2));
        EXPECT_EQ(GetRawValue(ModeKey("0,2"), "Param4"), RawValue::Double(5));
        EXPECT_EQ(GetRawValue(ModeKey("0,2"), "Type"), RawValue::Dword(0));
        EXPECT_EQ(Running(fx, kBass), 5);
    }
}

// With no path and no name, the bank already in the registry is taken as it is. It still gets the
// rest of a registration: keys for the modes and the default mode activated, hence bass 20.
TEST_F(FactoryPresets, ThatAnInstallerWroteCanBeRegisteredInPlace)
{
    PutRawValue(kDefaults, "DefaultPreset", Binary(TestBank()));
    EXPECT_TRUE(ZarvoFX_Preset_RegisterFile(fx, nullptr, nullptr, 1));
    EXPECT_TRUE(KeyExists(ModeKey("1,1")));
    EXPECT_EQ(Running(fx, kBass), 20);
}

TEST_F(FactoryPresets, AreRegisteredFromAFileThatHasSome)
{
    const std::string path = ModulePath(nullptr) + ".bank";
    const RawValue bank = Binary(TestBank());
    // Leaves an empty file, which exists but holds no presets; refusing it must not even create
    // the key of the defaults.
    std::ofstream{path, std::ios::binary}.flush();
    EXPECT_FALSE(ZarvoFX_Preset_SaveDefault(fx, path.c_str()));
    EXPECT_FALSE(KeyExists(kDefaults));

    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is read. Binary mode keeps the bytes from being translated as line ends.
    std::ofstream{path, std::ios::binary} << bank.bytes;
    EXPECT_TRUE(ZarvoFX_Preset_RegisterFile(fx, path.c_str(), "File", 0));
    EXPECT_EQ(GetRawValue(kDefaults, "DefaultPresetFile"), bank);
    std::remove(path.c_str());
    // The file is gone by now, so this is the case of a path that cannot be opened.
    EXPECT_FALSE(ZarvoFX_Preset_SaveDefault(fx, path.c_str()));
}

} // namespace
