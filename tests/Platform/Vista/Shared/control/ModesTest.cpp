// Modes, sub-presets and reverting, as the effect sees them.
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"

namespace
{

class Modes : public WithEffect
{
protected:
    Modes()
    {
        EXPECT_TRUE(Register(fx, TestBank()));
        effect.TakeMessages();
        parameterChanged.Take();
        presetChanged.Take();
    }

    std::pair<int32_t, int32_t> Active() const
    {
        std::pair<int32_t, int32_t> mode{99, 99};
        EXPECT_TRUE(ZarvoFX_Preset_GetActive(fx, &mode.first, &mode.second));
        return mode;
    }

    std::optional<double> UserValue(uint32_t id, int32_t output, int32_t sound) const
    {
        return Ask<double>([&](double* value) { return ZarvoFX_Preset_GetParameter(fx, id, value, output, sound); });
    }

    std::optional<uint32_t> Type(int32_t output, int32_t sound) const
    {
        return Ask<uint32_t>([&](uint32_t* type) { return ZarvoFX_Preset_GetType(fx, output, sound, type); });
    }
};

TEST_F(Modes, StartFromTheDefaultsOfTheRegisteredBank)
{
    EXPECT_EQ(Active(), std::pair(0, 2));
    EXPECT_EQ(GetRawValue(kGeneral, "SoundModeOnOutput1"), RawValue::Dword(1));
    EXPECT_EQ(GetRawValue(ModeKey("0,2"), "Type"), RawValue::Dword(4));
    EXPECT_EQ(GetRawValue(ModeKey("0,0"), "Type"), std::nullopt);
    EXPECT_EQ(effect.Value(kBass), 20);
    EXPECT_EQ(effect.Value(kLeveler), 1);
}

TEST_F(Modes, OnOneOutputSwitchBySendingOnlyWhatDiffers)
{
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, -1, 0));
    EXPECT_EQ(effect.TakeMessages(),
              (Lines{"array of 2", "set VAAP_VEXO_BASS_EFFECT (4) = 10", "set VAAP_LEVELER_ACTIVE (153) = 0"}));
    EXPECT_EQ(GetRawValue(kGeneral, "Chunk0"), Binary({'m', 'u'}));
    EXPECT_EQ(GetRawValue(kGeneral, "ActiveSoundMode"), RawValue::Dword(0));
    EXPECT_TRUE(parameterChanged.Take() && presetChanged.Take());

    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    EXPECT_EQ(effect.TakeMessages(), Lines{});
}

TEST_F(Modes, OfAnotherOutputAreSmoothedAndRemembered)
{
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 1, -1));
    EXPECT_EQ(effect.TakeMessages(), (Lines{"features query", "smoothing begins (mode 0, value 0)", "array of 1",
                                            "set VAAP_VEXO_BASS_EFFECT (4) = 30", "smoothing ends (mode 1, value 0)"}));

    EXPECT_FALSE(ZarvoFX_Preset_SetSoundMode(fx, 1));
    EXPECT_TRUE(ZarvoFX_Preset_SetSoundMode(fx, 0));
    EXPECT_EQ(Ask<int32_t>([&](int32_t* sound) { return ZarvoFX_Preset_GetSoundMode(fx, sound); }), 0);
    EXPECT_EQ(Active(), std::pair(1, 1));

    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, -1));
    EXPECT_EQ(Active(), std::pair(0, 0));
}

// The effect is asked what it can once, and again only when it has started anew.
TEST_F(Modes, AreSmoothedByBypassWhenTheEffectCannotDoubleBuffer)
{
    effect.Restart({.samplePresets = false, .doubleBuffering = false});
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 1, 1));
    EXPECT_EQ(effect.TakeMessages(), (Lines{"features query", "set VAAP_BYPASS_ALL (1) = 1", "array of 1",
                                            "set VAAP_VEXO_BASS_EFFECT (4) = 30", "set VAAP_BYPASS_ALL (1) = 0"}));
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 1, 1));
    EXPECT_EQ(effect.TakeMessages(),
              (Lines{"set VAAP_BYPASS_ALL (1) = 1", "array of 2", "set VAAP_VEXO_BASS_EFFECT (4) = 10",
                     "set VAAP_LEVELER_ACTIVE (153) = 0", "set VAAP_BYPASS_ALL (1) = 0", "set VAAP_BYPASS_ALL (1) = 1",
                     "array of 2", "set VAAP_VEXO_BASS_EFFECT (4) = 30", "set VAAP_LEVELER_ACTIVE (153) = 1",
                     "set VAAP_BYPASS_ALL (1) = 0"}));

    effect.Restart({.samplePresets = false, .doubleBuffering = true});
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    EXPECT_EQ(effect.TakeMessages(), (Lines{"features query", "smoothing begins (mode 0, value 0)", "array of 2",
                                            "set VAAP_VEXO_BASS_EFFECT (4) = 10", "set VAAP_LEVELER_ACTIVE (153) = 0",
                                            "smoothing ends (mode 1, value 0)"}));
}

TEST_F(Modes, OfTheSecondEffectAreNotSmoothed)
{
    const Handle second{"APORenderB"};
    ASSERT_TRUE(Register(second, TestBank()));
    effect.TakeMessages(kSecondEffect);
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(second, 1, 1));
    EXPECT_EQ(effect.TakeMessages(kSecondEffect), (Lines{"array of 1", "set VAAP_VEXO_BASS_EFFECT (4) = 30"}));
}

TEST_F(Modes, CanBeStoredAsNone)
{
    EXPECT_FALSE(ZarvoFX_Preset_SetActive(fx, -3, 0));
    EXPECT_EQ(Active(), std::pair(0, 2));
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, -2, -2));
    EXPECT_EQ(GetRawValue(kGeneral, "ActiveOutputMode"), RawValue::Dword(0xFFFFFFFE));
    EXPECT_EQ(Active(), std::pair(-2, -2));
    EXPECT_FALSE(ZarvoFX_Preset_SetParameter(fx, kBass, 1, -1, -1));
    EXPECT_EQ(effect.TakeMessages(), Lines{});
}

TEST_F(Modes, KeepTheUsersValuesAndSendOnlyThoseInForce)
{
    EXPECT_TRUE(ZarvoFX_Preset_SetParameter(fx, kBass, 11, 0, 0));
    EXPECT_TRUE(ZarvoFX_Preset_SetParameter(fx, kLeveler, 0.5, -1, -1));
    EXPECT_TRUE(ZarvoFX_Preset_SetParameter(fx, kBass, 21, -1, -1));
    EXPECT_EQ(effect.TakeMessages(), Lines{"set VAAP_VEXO_BASS_EFFECT (4) = 21"});
    EXPECT_EQ(GetRawValue(ModeKey("0,2"), "Param153"), RawValue::Double(0.5));
    EXPECT_EQ(UserValue(kLeveler, -1, -1), 0.5);
    EXPECT_EQ(UserValue(kBass, 1, 1), 30);

    // Switching the sub-preset off uncovers the user's value.
    EXPECT_TRUE(ZarvoFX_Preset_SetType(fx, -1, -1, 0));
    EXPECT_EQ(effect.Value(kLeveler), 0.5);
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0));
    EXPECT_EQ(effect.Value(kBass), 11);
}

TEST_F(Modes, WithoutAKeyAreLeftAlone)
{
    // 65536 is output 0 in its low 16 bits.
    for (const int32_t output : {3, 65536})
    {
        EXPECT_FALSE(ZarvoFX_Preset_SetParameter(fx, kBass, 1, output, 2));
        EXPECT_FALSE(ZarvoFX_Preset_SetType(fx, output, 2, 1));
        EXPECT_TRUE(ZarvoFX_Preset_SetTypeEx(fx, output, 2, 1, 0));
        EXPECT_FALSE(ZarvoFX_Preset_RevertToDefault(fx, output, 2));
        EXPECT_EQ(Type(output, 2), std::nullopt);
    }
    EXPECT_FALSE(KeyExists(ModeKey("3,2")));
}

TEST_F(Modes, AreAllReachedByAControllerThatHasLoadedNothingYet)
{
    EXPECT_TRUE(ZarvoFX_Preset_SetParameter(Handle{}, kBass, 5, -3, -3));
    EXPECT_EQ(effect.TakeMessages(), Lines{"set VAAP_VEXO_BASS_EFFECT (4) = 5"});
    EXPECT_TRUE(ZarvoFX_Preset_SetType(Handle{}, -3, -3, 0x30));
    EXPECT_TRUE(ZarvoFX_Preset_SetTypeEx(Handle{}, 0, -3, 0x42, 0x12));

    for (const auto& [mode, type] : {std::pair{"0,0", 0x62}, {"0,2", 0x62}, {"1,1", 0x30}})
    {
        EXPECT_EQ(GetRawValue(ModeKey(mode), "Param4"), RawValue::Double(5)) << mode;
        EXPECT_EQ(GetRawValue(ModeKey(mode), "Type"), RawValue::Dword(type)) << mode;
    }
}

TEST_F(Modes, FollowASwitchMadeByAnotherController)
{
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(Handle{}, 0, 0));
    EXPECT_TRUE(ZarvoFX_Preset_SetTypeEx(fx, -1, -1, 0x3, 0));
    EXPECT_EQ(Type(0, 0), 0x3u);
    EXPECT_EQ(effect.Value(kBypass), 1);
    EXPECT_EQ(effect.Value(kBass), 0);
}

TEST_F(Modes, RevertToTheFactoryValuesAndSendThemAll)
{
    const uint8_t note = 1;
    ZarvoFX_Preset_SetParameter(fx, kBass, 5, -3, -3);
    ZarvoFX_Preset_SetType(fx, 0, 2, 0);
    EXPECT_TRUE(ZarvoFX_Preset_SetProperty(fx, 2, &note, 1, 0, 0));
    ZarvoFX_Preset_SetActive(fx, 0, 0);
    effect.TakeMessages();

    EXPECT_TRUE(ZarvoFX_Preset_RevertToDefault(fx, 1, 1));
    EXPECT_EQ(UserValue(kBass, 1, 1), 30);
    EXPECT_EQ(effect.TakeMessages(), Lines{});

    // The default mode of the active output becomes the active one.
    EXPECT_TRUE(ZarvoFX_Preset_RevertToDefault(fx, 0, 2));
    EXPECT_EQ(Active(), std::pair(0, 2));
    EXPECT_EQ(Type(0, 2), 4u);
    EXPECT_EQ(effect.TakeMessages(),
              (Lines{"array of 3", "set VAAP_BYPASS_ALL (1) = 0", "set VAAP_VEXO_BASS_EFFECT (4) = 20",
                     "set VAAP_LEVELER_ACTIVE (153) = 1"}));
    EXPECT_EQ(UserValue(kBass, 0, 0), 5);

    uint8_t read[2] = {};
    uint32_t size = 0;
    EXPECT_TRUE(ZarvoFX_Preset_GetProperty(fx, 2, read, 2, &size, 0, 0));
    EXPECT_TRUE(size == 1 && read[0] == note);
    EXPECT_TRUE(ZarvoFX_Preset_RevertToDefault(fx, 0, 0));
    EXPECT_FALSE(ZarvoFX_Preset_GetProperty(fx, 2, nullptr, 0, &size, 0, 0));
}

TEST_F(Modes, WhoseKeyCannotBeEmptiedAreNotReverted)
{
    ASSERT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, ModeKey("0,2").c_str()), ERROR_SUCCESS);
    EXPECT_FALSE(ZarvoFX_Preset_RevertToDefault(fx, 0, 2));
    EXPECT_EQ(effect.TakeMessages(), Lines{});
}

} // namespace
