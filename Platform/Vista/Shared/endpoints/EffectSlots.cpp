#include "Platform/Vista/Shared/endpoints/EffectSlots.h"

namespace
{

// The PKEY_FX_*EffectClsid and PKEY_*FX_ProcessingModes_Supported_For_Streaming keys as value names.
constexpr char kPreMixClsid[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},1";
constexpr char kPostMixClsid[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},2";
constexpr char kSfxClsid[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},5";
constexpr char kMfxClsid[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},6";
constexpr char kEfxClsid[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},7";
constexpr char kSfxModes[] = "{d3993a3f-99c2-4402-b5ec-a92a0367664b},5";
constexpr char kMfxModes[] = "{d3993a3f-99c2-4402-b5ec-a92a0367664b},6";
constexpr char kEfxModes[] = "{d3993a3f-99c2-4402-b5ec-a92a0367664b},7";

struct EffectSlot
{
    EAPOSlotType type;
    bool isCapture;
    const char* apoListValue;
    const char* clsidProperty;
    const char* modesProperty;
};

using enum EAPOSlotType;

// clang-format off
constexpr EffectSlot kEffectSlots[] = {
    {RenderLfx,  false, "GUIDs_LFX",         kPreMixClsid,  ""},
    {RenderGfx,  false, "GUIDs",             kPostMixClsid, ""},
    {CaptureLfx, true,  "GUIDs_Capture",     kPreMixClsid,  ""},
    {RenderSfx,  false, "GUIDs_Render_SFX",  kSfxClsid,     kSfxModes},
    {RenderMfx,  false, "GUIDs_Render_MFX",  kMfxClsid,     kMfxModes},
    {RenderEfx,  false, "GUIDs_Render_EFX",  kEfxClsid,     kEfxModes},
    {CaptureSfx, true,  "",                  kSfxClsid,     kSfxModes},
    {CaptureMfx, true,  "GUIDs_Capture_MFX", kMfxClsid,     kMfxModes},
    {CaptureEfx, true,  "GUIDs_Capture_EFX", kEfxClsid,     kEfxModes},
};
// clang-format on

EffectSlot FindSlot(EAPOSlotType type)
{
    for (const EffectSlot& slot : kEffectSlots)
    {
        if (slot.type == type)
            return slot;
    }
    return {type, false, "", "", ""};
}

} // namespace

bool IsCaptureSlot(EAPOSlotType slotType)
{
    return FindSlot(slotType).isCapture;
}

const char* GetAPOListValueName(EAPOSlotType slotType)
{
    return FindSlot(slotType).apoListValue;
}

const char* GetFxClsidPropertyName(EAPOSlotType slotType)
{
    return FindSlot(slotType).clsidProperty;
}

const char* GetProcessingModesPropertyName(EAPOSlotType slotType)
{
    return FindSlot(slotType).modesProperty;
}
