// The panel with all that is around it: a scripted sound card, the stand-in effect with its sample presets, and another
// client of that effect.
#pragma once

#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "tests/support/EffectProcess.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/ScriptedAudio.h"
#include "tests/support/TestPanel.h"

#include <gtest/gtest.h>

inline constexpr char kGeneralKey[] = "SOFTWARE\\Zarvo Audio\\VexoAudio\\General";

// The last number is fixed at zero, so ModeKey(2, 1) ends in "Mode 2,1,0".
inline std::string ModeKey(int output, int sound)
{
    return "SOFTWARE\\Zarvo Audio\\VexoAudio\\Presets\\User\\Mode " + std::to_string(output) + "," +
           std::to_string(sound) + ",0";
}

class PanelFixture : public testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so the keys outlive the effect and
    // its other client, and audio exists before speakers binds to one of its devices.
    CleanProductKeys keys;
    ScriptedAudio audio;
    ScriptedDevice& speakers = audio.AddDevice();
    EffectProcess effect;
    UniqueZarvoFX otherClient{ZarvoFX_Initialize("APORenderGFX")};

    // A change has to arrive in the mode's key, in the general key and in the running effect. Id 4
    // is read as "Param4", and the comparison is exact.
    void ExpectEverywhere(uint32_t id, double value, const std::string& modeKey = ModeKey(0, 0))
    {
        const std::string name = "Param" + std::to_string(id);
        EXPECT_EQ(GetRawValue(modeKey, name), RawValue::Double(value)) << name;
        EXPECT_EQ(GetRawValue(kGeneralKey, name), RawValue::Double(value)) << name;
        EXPECT_EQ(effect.Value(id), value) << name;
    }

    static void ExpectType(int output, int sound, uint32_t mask)
    {
        EXPECT_EQ(GetRawValue(ModeKey(output, sound), "Type"), RawValue::Dword(mask)) << output << "," << sound;
    }
};
