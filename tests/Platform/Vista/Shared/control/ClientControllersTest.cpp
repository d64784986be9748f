// The two controllers that stand on APO controllers: the sound-mode switch and the codec vendor's switch.
#include "Platform/Vista/Shared/control/CodecVendorManager.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"
#include "tests/support/ScriptedAudio.h"

#include <cmath>

namespace
{

constexpr uint32_t kPosition = 1;
constexpr uint32_t kOutput = 2;
constexpr uint32_t kVoiceCall = 1;

const std::string kSecondGeneral = kProducts + "VexoAudio_B\\General";

// Runs the message loop until the parameter-change message has been handled.
bool HandleParameterChange()
{
    constexpr UINT kParameterChanged = 0x4BF;
    bool handled = false;
    while (!handled &&
           MsgWaitForMultipleObjectsEx(0, nullptr, 20'000, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0)
    {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageA(&message))
            handled |= message.message == kParameterChanged;
    }
    return handled;
}

// A mode's bass is 100 x its output + its sound mode. Output 0 has a second group; its sound mode 24 has no name.
class SoundModeSwitch : public WithEffect
{
protected:
    SoundModeSwitch()
    {
        CVexoAudioPresetSet set;
        for (const auto& [output, sound] : {std::pair{0, 0}, {0, 2}, {0, 22}, {0, 23}, {0, 24}, {1, 0}, {1, 2}})
        {
            const Params values{{kBypass, 0}, {kBass, 100 * output + sound}, {kVolume, sound != 2}};
            set.AddPreset(MakePreset({output, sound, 0}, values, sound == 24 ? "" : "Named"));
            set.AddPreset(MakePreset({output, sound, 0x1}, {{kBypass, 1}}));
        }
        const Handle second{"APORenderB"};
        for (const ZARVOFX target : {ZARVOFX{fx}, ZARVOFX{second}})
            EXPECT_TRUE(Register(target, BankOf(set)) && ZarvoFX_Preset_SetActive(target, 0, 23));
        effect.TakeMessages();
    }
};

TEST_F(SoundModeSwitch, SelectsAPositionWithinTheGroupOnBothEffects)
{
    const Handle client{"VexoAudioClient"};
    EXPECT_EQ(Running(client, kPosition), 3);

    EXPECT_TRUE(ZarvoFX_SetParameter(client, kPosition, 2.9));
    EXPECT_EQ(effect.TakeMessages(), (Lines{"features query", "smoothing begins (mode 0, value 0)", "array of 1",
                                            "set VAAP_VEXO_BASS_EFFECT (4) = 22", "smoothing ends (mode 1, value 0)"}));
    EXPECT_EQ(effect.Value(kBass, kSecondEffect), 22);
    EXPECT_EQ(Running(client, kPosition), 2);
    for (const std::string& key : {kGeneral, kSecondGeneral})
    {
        EXPECT_EQ(GetRawValue(key, "SoundModeOnOutput0"), RawValue::Dword(22));
        EXPECT_EQ(GetRawValue(key, "SoundModeOnOutput1"), RawValue::Dword(2));
    }

    EXPECT_TRUE(ZarvoFX_SetParameter(client, kOutput, 1));
    EXPECT_EQ(Running(client, kOutput), 1);
    EXPECT_EQ(effect.Value(kBass), 102);
    EXPECT_EQ(effect.Value(kBass, kSecondEffect), 102);
}

TEST_F(SoundModeSwitch, ChangesNothingForAModeThatIsActiveOrMissingOrForAValueThatIsNoInteger)
{
    const Handle client{"zarvoossinapp"};
    for (const double position : {3.0, 4.0, 5.0, 60.0, 2147483647.0, -2147483648.0})
        EXPECT_TRUE(ZarvoFX_SetParameter(client, kPosition, position)) << position;
    EXPECT_TRUE(ZarvoFX_SetParameter(client, kOutput, 0) && ZarvoFX_SetParameter(client, kOutput, 2));

    for (const double value : {std::nan(""), HUGE_VAL, 2147483648.0, -1e30})
        EXPECT_FALSE(ZarvoFX_SetParameter(client, kPosition, value) || ZarvoFX_SetParameter(client, kOutput, value));
    EXPECT_FALSE(ZarvoFX_SetParameter(client, 3, 0) || Running(client, 3) || ZarvoFX_Preset_SetActive(client, 0, 0));

    EXPECT_EQ(effect.TakeMessages(), Lines{});
    EXPECT_EQ(GetRawValue(kGeneral, "ActiveSoundMode"), RawValue::Dword(23));
}

TEST_F(SoundModeSwitch, OffBypassesEveryModeAndKeepsTheUpperTypeBits)
{
    PutRawValue(ModeKey("1,2"), "Type", RawValue::Dword(0x48));
    const Handle client{"VexoAudioClient"};

    EXPECT_TRUE(ZarvoFX_SetParameter(client, kPosition, -1));
    EXPECT_EQ(Running(client, kPosition), -1);
    EXPECT_EQ(effect.Value(kBypass), 1);
    EXPECT_EQ(effect.Value(kBypass, kSecondEffect), 0);
    EXPECT_EQ(GetRawValue(ModeKey("1,2"), "Type"), RawValue::Dword(0x41));

    EXPECT_TRUE(ZarvoFX_SetParameter(client, kPosition, 3));
    EXPECT_EQ(Running(client, kPosition), 3);
    EXPECT_EQ(effect.Value(kBypass), 0);
    EXPECT_EQ(GetRawValue(ModeKey("1,2"), "Type"), RawValue::Dword(0x42));
}

TEST_F(SoundModeSwitch, CallsBackOnlyForAChangeOfModeOrType)
{
    const Handle client{"VexoAudioClient"};
    int calls = 0;
    parameterChanged.Take();
    const auto count = [](uint32_t, double, void* context) { ++*static_cast<int*>(context); };
    ASSERT_TRUE(ZarvoFX_RegisterChangeNotification(client, 0, count, &calls));

    EXPECT_TRUE(ZarvoFX_SetParameter(fx, kBass, 5) && HandleParameterChange());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ZarvoFX_Preset_SetActive(fx, 0, 0) && HandleParameterChange());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ZarvoFX_Preset_SetType(fx, 0, 0, 0x40) && HandleParameterChange());
    EXPECT_EQ(calls, 2);

    // The group has followed the change too.
    EXPECT_TRUE(ZarvoFX_SetParameter(client, kPosition, 2));
    EXPECT_EQ(effect.Value(kBass), 2);
}

class CodecVendorSwitch : public WithEffect
{
protected:
    CodecVendorSwitch()
    {
        set.AddPreset(MakePreset({0, 0, 0}, {{kBass, 50}}));
        set.AddPreset(MakePreset({0, 0, 0x40}, {{kBass, 0}}));
        set.AddPreset(MakePreset({0, 1, 0}, {{kBass, 60}}));
        set.AddPreset(MakePreset({0, 1, 0x04}, {{kLeveler, 0}})).SetFlags(1);
        set.AddPreset(MakePreset({1, 0, 0}, {{kBass, 70}}));
        for (const char* name : {"APORenderA", "APORenderB", "APOVVCaptureA", "APOVVCaptureB"})
            EXPECT_TRUE(Register(Handle{name}, BankOf(set)));
    }

    // Those of the four effects, in the order in which they are switched.
    static std::vector<uint32_t> Types(const std::string& mode)
    {
        std::vector<uint32_t> types;
        for (const char* product : {"VexoAudio", "VexoAudio_B", "VexoVoice", "VexoVoice_B"})
        {
            const auto type = GetRawValue(kProducts + product + "\\Presets\\User\\Mode " + mode + ",0", "Type");
            types.push_back(type ? static_cast<uint8_t>(type->bytes.at(0)) : 0);
        }
        return types;
    }

    ScriptedAudio audio;
    CVexoAudioPresetSet set;
    Handle manager{"CVManager"};
};

TEST_F(CodecVendorSwitch, SetsAndClearsItsBitInEverySoundModeOfTheFirstOutput)
{
    using List = std::vector<uint32_t>;
    audio.AddDevice(eCapture);
    audio.AddDevice(eCapture).sessions = {{L"recorder.exe"}, {L"{0.0.1}|\\Programs\\SKYPE.EXE%b{0}"}};

    EXPECT_TRUE(ZarvoFX_SetParameter(manager, kVoiceCall, 1));
    EXPECT_EQ(Types("0,0"), (List{0x40, 0x40, 0x02, 0x40}));
    EXPECT_EQ(Types("0,1"), (List{0x44, 0x44, 0x06, 0x44}));
    EXPECT_EQ(Types("1,0"), (List{0, 0, 0, 0}));
    EXPECT_EQ(effect.Value(kBass), 0);
    EXPECT_EQ(effect.Value(kBass, kSecondEffect), 0);
    EXPECT_EQ(Running(manager, kVoiceCall), 1);
    EXPECT_FALSE(ZarvoFX_SetParameter(manager, kVoiceCall, 1)) << "nothing was left to change";
    EXPECT_FALSE(ZarvoFX_SetParameter(manager, 2, 0) || Running(manager, 2));

    audio.devices.clear();
    effect.TakeMessages();
    EXPECT_TRUE(ZarvoFX_SetParameter(manager, kVoiceCall, 0.5));
    EXPECT_EQ(Types("0,1"), (List{0x04, 0x04, 0x04, 0x04}));
    EXPECT_EQ(effect.TakeMessages(), (Lines{"features query", "smoothing begins (mode 0, value 0)", "array of 1",
                                            "set VAAP_VEXO_BASS_EFFECT (4) = 50", "smoothing ends (mode 1, value 0)"}));
    double value = 7;
    EXPECT_FALSE(ZarvoFX_GetParameter(manager, kVoiceCall, &value));
    EXPECT_EQ(value, 0);
}

TEST_F(CodecVendorSwitch, KnowsItsEffectsByEitherNameAndNoOthers)
{
    EXPECT_TRUE(CCodecVendorManager::SetApoSubPresetBit("aporendergfx", 1));
    EXPECT_TRUE(CCodecVendorManager::SetApoSubPresetBit("APOVVCaptureLFX", 1));
    for (const char* other : {"APORenderDockA", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(CCodecVendorManager::SetApoSubPresetBit(other, 1));
    EXPECT_EQ(Types("0,0"), (std::vector<uint32_t>{0x40, 0, 0x02, 0}));
}

TEST_F(CodecVendorSwitch, SwitchesOnOnlyWhileAVoiceCallProgramRecords)
{
    const ScriptedSession call{L"Communicator.exe"};
    audio.AddDevice(eRender).sessions = {call};
    audio.AddDevice(eCapture).sessions = {{L"recorder.exe"}, {call.identifier, AudioSessionStateInactive}};
    ScriptedDevice& headset = audio.AddDevice(eCapture);
    headset.sessions = {call};
    headset.state = DEVICE_STATE_UNPLUGGED;

    EXPECT_FALSE(ZarvoFX_SetParameter(manager, kVoiceCall, 1));
    EXPECT_EQ(Types("0,0"), std::vector<uint32_t>(4));
    headset.state = DEVICE_STATE_ACTIVE;
    EXPECT_TRUE(ZarvoFX_SetParameter(manager, kVoiceCall, 1));
}

TEST_F(CodecVendorSwitch, ServesTheStreamOfTheVendorsInternalDevice)
{
    audio.AddDevice(eCapture).sessions = {{L"Skype.exe"}};
    const ScriptedDevice& dock = audio.AddDevice(eRender);
    ScriptedDevice& speakers = audio.AddDevice(eRender);
    speakers.SetVendorMark(16u);
    PutRawValue(kGeneral, "Property1", {REG_BINARY, dock.id + '\0'});
    PutRawValue(kProducts + "VexoAudio\\Stream1", "Property1", {REG_BINARY, speakers.id + '\0'});
    ASSERT_TRUE(Register(Handle{"APORenderA;1"}, BankOf(set)));

    EXPECT_TRUE(ZarvoFX_SetParameter(manager, kVoiceCall, 1));
    EXPECT_EQ(GetRawValue(kProducts + "VexoAudio\\Stream1\\Presets\\User\\Mode 0,0,0", "Type"), RawValue::Dword(0x40));
    EXPECT_EQ(Types("0,0")[0], 0u);
    EXPECT_EQ(Running(manager, kVoiceCall), 1);
}

using CodecVendorSwitchWithoutPresets = WithEffect;

TEST_F(CodecVendorSwitchWithoutPresets, WritesNothingAndSaysSo)
{
    ScriptedAudio audio;
    audio.AddDevice(eCapture).sessions = {{L"Skype.exe"}};
    EXPECT_FALSE(ZarvoFX_SetParameter(Handle{"CVManager"}, kVoiceCall, 1));
    EXPECT_FALSE(KeyExists(ModeKey("0,0")));
}

} // namespace
