#include "Platform/Vista/Shared/registry/ApoClsidTable.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/registry/ProductSettings.h"

#include <algorithm>

using namespace edition;
using enum EAPOType;

constexpr std::array<ApoClass, 54> ApoClsidTable{{
    {kRenderAClsids[0], "APORenderA", RenderA, 0},
    {kRenderAClsids[1], "APORenderA", RenderA, 0},
    {kRenderAClsids[2], "APORenderA", RenderA, 0},
    {kRenderAClsids[3], "APORenderA", RenderA, 0},
    {kRenderAClsids[4], "APORenderA", RenderA, 0},
    {kRenderAClsids[5], "APORenderA", RenderA, 0},
    {kRenderAClsids[6], "APORenderA", RenderA, 0},

    {kRenderAClsids[0], "APORenderGFX", RenderA, 0},
    {kRenderAClsids[1], "APORenderGFX", RenderA, 0},
    {kRenderAClsids[2], "APORenderGFX", RenderA, 0},
    {kRenderAClsids[3], "APORenderGFX", RenderA, 0},
    {kRenderAClsids[4], "APORenderGFX", RenderA, 0},
    {kRenderAClsids[5], "APORenderGFX", RenderA, 0},
    {kRenderAClsids[6], "APORenderGFX", RenderA, 0},

    {kVolumeRenderClsid, "APOVSDRenderGFX", VolumeRender, 1},

    {kUntypedClsids[0], nullptr, None, kNoProductSlot},
    {kUntypedClsids[1], nullptr, None, kNoProductSlot},
    {kUntypedClsids[2], nullptr, None, kNoProductSlot},
    {kUntypedClsids[3], nullptr, None, kNoProductSlot},
    {kUntypedClsids[4], nullptr, None, kNoProductSlot},

    {kVoiceAClsids[0], "APOVVCaptureLFX", VoiceA, 3},
    {kVoiceAClsids[1], "APOVVCaptureLFX", VoiceA, 3},
    {kVoiceAClsids[2], "APOVVCaptureLFX", VoiceA, 3},
    {kVoiceAClsids[3], "APOVVCaptureLFX", VoiceA, 3},
    {kVoiceAClsids[4], "APOVVCaptureLFX", VoiceA, 3},

    {kVoiceAClsids[0], "APOVVCaptureA", VoiceA, 3},
    {kVoiceAClsids[1], "APOVVCaptureA", VoiceA, 3},
    {kVoiceAClsids[2], "APOVVCaptureA", VoiceA, 3},
    {kVoiceAClsids[3], "APOVVCaptureA", VoiceA, 3},
    {kVoiceAClsids[4], "APOVVCaptureA", VoiceA, 3},

    {kVoiceBClsid, "APOVVCaptureB", VoiceB, 12},

    {kRenderBClsids[0], "APORenderB", RenderB, 6},
    {kRenderBClsids[1], "APORenderB", RenderB, 6},
    {kRenderBClsids[2], "APORenderB", RenderB, 6},
    {kRenderBClsids[3], "APORenderB", RenderB, 6},
    {kRenderBClsids[4], "APORenderB", RenderB, 6},

    {kSpeechClsid, "APOVSCaptureLFX", Speech, 5},

    {kVoicePssClsids[0], "APOVVCapturePSS", VoicePss, 7},
    {kVoicePssClsids[1], "APOVVCapturePSS", VoicePss, 7},

    {kRenderDockAClsids[0], "APORenderDockA", RenderDockA, 8},
    {kRenderDockBClsids[0], "APORenderDockB", RenderDockB, 9},
    {kRenderDockAClsids[1], "APORenderDockA", RenderDockA, 8},
    {kRenderDockBClsids[1], "APORenderDockB", RenderDockB, 9},
    {kRenderDockAClsids[2], "APORenderDockA", RenderDockA, 8},
    {kRenderDockBClsids[2], "APORenderDockB", RenderDockB, 9},

    {kVoiceDockAClsids[0], "APOVVCaptureDock", VoiceDockA, 10},
    {kVoiceDockAClsids[1], "APOVVCaptureDock", VoiceDockA, 10},
    {kVoiceDockAClsids[2], "APOVVCaptureDockA", VoiceDockA, 10},
    {kVoiceDockBClsid, "APOVVCaptureDockB", VoiceDockB, 13},

    {kRenderAClsids[2], "ExternalModule", ExternalModule, 0},
    {kRenderAClsids[3], "ExternalModule", ExternalModule, 0},
    {kRenderAClsids[4], "ExternalModule", ExternalModule, 0},
    {kRenderAClsids[5], "ExternalModule", ExternalModule, 0},
    {kRenderAClsids[6], "ExternalModule", ExternalModule, 0},
}};

namespace
{

constexpr ApoClass kNoClass{"", "", None, kNoProductSlot};

template <typename Predicate>
const ApoClass& FindClass(Predicate matches)
{
    const auto found = std::ranges::find_if(ApoClsidTable, matches);
    return found != ApoClsidTable.end() ? *found : kNoClass;
}

const ApoClass& FindByType(EAPOType type)
{
    return FindClass([&](const ApoClass& row) { return type != None && row.type == type; });
}

} // namespace

const char* GetApoTypeNameByClsid(std::string_view clsid)
{
    return FindClass([&](const ApoClass& row) { return EqualsIgnoreCase(row.clsid, clsid); }).typeName;
}

const char* GetApoTypeName(EAPOType type)
{
    return FindByType(type).typeName;
}

EAPOType GetApoTypeByClsid(std::string_view clsid)
{
    return FindClass([&](const ApoClass& row) { return row.type != None && EqualsIgnoreCase(row.clsid, clsid); }).type;
}

EAPOType GetApoTypeByName(std::string_view typeName)
{
    return FindClass([&](const ApoClass& row) { return row.typeName && EqualsIgnoreCase(row.typeName, typeName); })
        .type;
}

EAPOType GetApoTypeByProductSlot(ProductSlot slot)
{
    return FindClass([&](const ApoClass& row) { return row.productSlot == slot; }).type;
}

ProductSlot GetProductSlotByApoType(EAPOType type)
{
    return FindByType(type).productSlot;
}

void CollectApoClsids(bool render, std::map<EAPOType, std::string>& clsids)
{
    const bool externalModules = UsesExternalModules();
    const bool hasEndpointEffects = IsWindows81OrLater();
    for (const ApoClass& row : ApoClsidTable)
    {
        const bool wanted = render ? IsRenderApoType(row.type) : IsCaptureApoType(row.type);
        const bool supported = hasEndpointEffects || !IsSecondRenderApoType(row.type);
        if (wanted && supported && IsExternalModuleApoType(row.type) == externalModules)
            clsids[row.type] = row.clsid;
    }
}
