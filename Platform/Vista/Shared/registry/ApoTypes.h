// The effect positions that can be driven, and what each one is called in the registry and among the kernel objects.
// Needs no Windows header.
#pragma once

#include <array>
#include <cstdint>

// The numbers are part of the change events' names.
enum class EAPOType : int32_t
{
    None = -1,
    RenderA = 0,
    Capture = 1,
    VolumeRender = 2,
    VolumeCapture = 3,
    VoiceA = 4,
    Speech = 5,
    RenderB = 6,
    VoicePss = 7,
    RenderDockA = 8,
    RenderDockB = 9,
    Custom = 10,
    ExternalModule = 11,
    VoiceDockA = 12,
    VoiceB = 13,
    VoiceDockB = 14,
};

// Where on an endpoint the audio engine runs an effect.
enum class EAPOSlotType : int32_t
{
    None = -1,
    RenderLfx = 1,
    RenderGfx = 2,
    CaptureLfx = 3,
    RenderSfx = 4,
    RenderMfx = 5,
    RenderEfx = 6,
    CaptureSfx = 7,
    CaptureMfx = 8,
    CaptureEfx = 9,
};

enum class ApoKeyLayout
{
    NoKeys,
    Fixed,   // one "Capture" key and the product's factory presets
    Streams, // general, user and factory keys, once for each endpoint served
};

// Texts are never null; one that a type lacks is empty.
struct ApoTypeInfo
{
    const char* typeName;
    const char* otherTypeName;
    const char* registrationName; // what the effect's kernel objects are named after
    const char* productKey;
    ApoKeyLayout keyLayout;
    int32_t catalogue; // a CParamMap type
    const char* typeKeyName;
    EAPOSlotType slotBeforeWindows81;
    EAPOSlotType slot;
};

namespace apo_types
{

using enum ApoKeyLayout;
using enum EAPOSlotType;

// clang-format off
inline constexpr std::array<ApoTypeInfo, 15> kTable{{
    {"APORenderGFX",      "APORenderA",        "ZAVAAPO",             "VexoAudio",        Streams, 0,  "VexoAudioGFX",   RenderGfx,  RenderMfx},
    {"APOCaptureLFX",     "",                  "ZAVAAPOCAPTURE",      "VexoAudio",        Fixed,   0,  "",               None,       None},
    {"APOVSDRenderGFX",   "",                  "ZAVVSDAPO",           "VexoVolumeSD",     Streams, 0,  "",               None,       None},
    {"APOVSDCaptureLFX",  "",                  "ZAVVSDAPOCAPTURE",    "VexoVolumeSD",     Fixed,   1,  "",               None,       None},
    {"APOVVCaptureLFX",   "APOVVCaptureA",     "ZAVVAPOCAPTURE",      "VexoVoice",        Streams, 1,  "VexoVoiceLFX",   CaptureLfx, CaptureMfx},
    {"APOVSCaptureLFX",   "",                  "ZAVSAPOCAPTURE",      "VexoSpeech",       Streams, 2,  "VexoSpeechLFX",  None,       None},
    {"APORenderB",        "",                  "ZAVABAPO",            "VexoAudio_B",      Streams, 0,  "VexoAudioTypeB", RenderEfx,  RenderEfx},
    {"APOVVCapturePSS",   "",                  "ZAVVPSSAPOCAPTURE",   "VexoVoice_PSS",    Streams, 1,  "VexoVoicePSS",   None,       None},
    {"APORenderDockA",    "",                  "ZAVADOCKAAPO",        "VexoAudio_DockA",  Streams, 0,  "VexoAudioDockA", RenderGfx,  RenderMfx},
    {"APORenderDockB",    "",                  "ZAVADOCKBAPO",        "VexoAudio_DockB",  Streams, 0,  "VexoAudioDockB", RenderEfx,  RenderEfx},
    {"APOCustom",         "",                  "",                    "",                 NoKeys,  -1, "",               None,       None},
    {"ExternalModule",    "",                  "ZAVAAPO",             "VexoAudio",        Streams, 0,  "",               RenderGfx,  RenderMfx},
    {"APOVVCaptureDockA", "APOVVCaptureDock",  "ZAVVDOCKAAPOCAPTURE", "VexoVoice_Dock_A", Streams, 1,  "VexoVoiceDockA", CaptureLfx, CaptureMfx},
    {"APOVVCaptureB",     "",                  "ZAVVBAPOCAPTURE",     "VexoVoice_B",      Streams, 1,  "VexoVoiceB",     CaptureEfx, CaptureEfx},
    {"APOVVCaptureDockB", "",                  "ZAVVDOCKBAPOCAPTURE", "VexoVoice_Dock_B", Streams, 1,  "VexoVoiceDockB", CaptureEfx, CaptureEfx},
}};
// clang-format on

inline constexpr ApoTypeInfo kUnknown{"", "", "", "", NoKeys, -1, "", None, None};

} // namespace apo_types

// A number that is no type gives a row with no names and no keys.
constexpr const ApoTypeInfo& GetApoTypeInfo(EAPOType type)
{
    const auto index = static_cast<uint32_t>(type);
    return index < apo_types::kTable.size() ? apo_types::kTable[index] : apo_types::kUnknown;
}

constexpr const char* GetApoTypeKeyName(EAPOType type)
{
    return GetApoTypeInfo(type).typeKeyName;
}

constexpr bool HasStreamKeys(EAPOType type)
{
    return GetApoTypeInfo(type).keyLayout == ApoKeyLayout::Streams;
}

constexpr bool IsExternalModuleApoType(EAPOType type)
{
    return type == EAPOType::ExternalModule;
}

constexpr bool IsSecondRenderApoType(EAPOType type)
{
    return type == EAPOType::RenderB || type == EAPOType::RenderDockB;
}

// The two groups hold the types that have an effect slot. They are not a test of a type's data flow.
constexpr bool IsRenderApoType(EAPOType type)
{
    const EAPOSlotType slot = GetApoTypeInfo(type).slot;
    return slot == EAPOSlotType::RenderMfx || slot == EAPOSlotType::RenderEfx;
}

constexpr bool IsCaptureApoType(EAPOType type)
{
    const EAPOSlotType slot = GetApoTypeInfo(type).slot;
    return slot == EAPOSlotType::CaptureMfx || slot == EAPOSlotType::CaptureEfx;
}
