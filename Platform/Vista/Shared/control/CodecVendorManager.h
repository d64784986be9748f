// One switch for a codec vendor's client: the voice-call sub-preset of the render and the voice capture effects.
#pragma once

#include "Platform/Vista/Shared/control/ZarvoVexoAudioGeneric.h"

// Exactly 1.0 is on, and any other value off.
inline constexpr uint32_t kVoiceCallParameter = 1;

// Keeps no state: each call opens the effects anew, and may take a few hundred milliseconds.
// The calling thread has COM initialised.
class CCodecVendorManager final : public CZarvoVexoAudioGeneric
{
public:
    bool Initialize(const char* name, uint32_t initFlags, const char* extraText) override;
    bool Uninitialize() override;

    // Switches on only during a voice call. Answers for the last of the four effects: whether its type was changed.
    bool SetParameter(uint32_t id, double value) override;
    // Off answers false, with the value 0.
    bool GetParameter(uint32_t id, double* value) override;

    // Changes every sound mode of output mode 0. False when none needed it, and for an effect that has no such bit.
    static bool SetApoSubPresetBit(const char* apoName, double value);
    // Reads sound mode 0 of output mode 0. Stores 1.0 when it answers true, and nothing otherwise.
    static bool GetApoSubPresetBit(const char* apoName, double* value);

    // Whether the identifier of an active capture session holds the name, in any letter case.
    static bool IsAudioSessionActive(const wchar_t* programName);
};
