#include "Platform/Vista/Shared/endpoints/EndpointList.h"

#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/endpoints/EffectRegistration.h"
#include "tests/support/ReadOnlyKey.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/ScriptedAudio.h"

#include <comdef.h>

#include <gtest/gtest.h>

#include <algorithm>

// This program's import of RegSetValueExA.
#ifdef _WIN64
extern decltype(&RegSetValueExA) importedSetValue asm("__imp_RegSetValueExA");
#else
extern decltype(&RegSetValueExA) importedSetValue asm("__imp__RegSetValueExA@24");
#endif

namespace
{

using namespace std::string_literals;
using Texts = std::vector<std::string>;
using enum EAPOSlotType;

const std::string kOurs = edition::kRenderAClsids[6];
const std::string kOther = "{AAAAAAAA-0000-4000-8000-000000000001}";
const std::string kUnregistered = "{BBBBBBBB-0000-4000-8000-000000000002}";

const std::string kDefaultMode = "{C18E2F7E-933D-4965-B7D1-1EEF228D2AF3}";
const std::string kMovieMode = "{B26FEB0D-EC94-477C-9494-D1AB8E753F6E}";

constexpr char kListsKey[] = "SOFTWARE\\Zarvo Audio\\APOControl\\General";
constexpr char kMfxClsid[] = "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},6";
constexpr char kMfxModes[] = "{d3993a3f-99c2-4402-b5ec-a92a0367664b},6";
constexpr char kDisableSysFx[] = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5";

RawValue MultiText(const Texts& texts)
{
    RawValue value{REG_MULTI_SZ, ""};
    for (const std::string& text : texts)
        value.bytes += text + '\0';
    value.bytes += '\0';
    return value;
}

std::string Changed(std::string text, int (*change)(int))
{
    std::ranges::transform(text, text.begin(), change);
    return text;
}

Texts ClsidsOf(const CMyAPOList& list)
{
    Texts clsids;
    for (const CMyAPO& apo : list.Entries())
        clsids.push_back(apo.clsid);
    return clsids;
}

// Makes the writes of one value fail. An access list cannot: it holds for all values of its key.
class RefusedValue
{
public:
    explicit RefusedValue(const char* name)
    {
        refusedName = name;
        DWORD protection = 0;
        VirtualProtect(&importedSetValue, sizeof importedSetValue, PAGE_READWRITE, &protection);
        realSetValue = std::exchange(importedSetValue, SetValue);
    }

    ~RefusedValue() { importedSetValue = realSetValue; }

private:
    static LSTATUS WINAPI SetValue(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size)
    {
        return name == refusedName ? ERROR_DISK_FULL : realSetValue(key, name, reserved, type, data, size);
    }

    static inline std::string refusedName;
    static inline decltype(&RegSetValueExA) realSetValue;
};

class Endpoints : public testing::Test
{
protected:
    static void RegisterClass(const std::string& clsid, const char* dllPath = "C:\\Effects\\Effect.dll")
    {
        PutRawValue("CLSID\\" + clsid + "\\InprocServer32", "", RawValue::Text(dllPath), HKEY_CLASSES_ROOT);
    }

    static std::string FxKey(const ScriptedDevice& device) { return device.KeyPath() + "\\FxProperties"; }

    ScriptedDevice& AddRecorded(const char* description, EDataFlow flow = eRender, uint32_t state = 1)
    {
        ScriptedDevice& device = audio.AddDevice(flow);
        PutRawValue(device.KeyPath(), "DeviceState", RawValue::Dword(state));
        PutRawValue(device.KeyPath() + "\\Properties", "{a45c254e-df1c-4efd-8020-67d146a850e0},2",
                    RawValue::Text(description));
        return device;
    }

    ScriptedAudio audio;
    ScratchRegistry machine;
    ScratchRegistry classes{HKEY_CLASSES_ROOT};
};

using ApoLists = Endpoints;
using EffectRegistration = Endpoints;

TEST_F(ApoLists, SavedClassesComeFirstAndOnlyRegisteredOnesStay)
{
    const std::string first = edition::kRenderAClsids[0];
    const std::string oursInLowerCase = Changed(kOurs, tolower);
    for (const std::string& clsid : {kOurs, kOther, first})
        RegisterClass(clsid);
    PutRawValue(kListsKey, "GUIDs", MultiText({oursInLowerCase, kUnregistered, kOther}));

    CMyAPOList list{RenderGfx};
    EXPECT_EQ(ClsidsOf(list), (Texts{oursInLowerCase, kOther, first}));
    EXPECT_EQ(GetRawValue(kListsKey, "GUIDs"), MultiText({oursInLowerCase, kUnregistered, kOther}));
    list.Append(kOurs, true);
    EXPECT_EQ(GetRawValue(kListsKey, "GUIDs"), MultiText({oursInLowerCase, kOther, first}));
}

TEST_F(ApoLists, TheBuiltInClassesDependOnTheSlotType)
{
    const auto& untyped = edition::kUntypedClsids;
    const char* voice = edition::kVoiceBClsid;
    for (const char* clsid : {untyped[0], untyped[1], untyped[2], untyped[3], untyped[4], voice, kOurs.c_str()})
        RegisterClass(clsid);

    EXPECT_EQ(ClsidsOf(CMyAPOList{RenderLfx}), (Texts{kOurs, untyped[1], untyped[3]}));
    EXPECT_EQ(ClsidsOf(CMyAPOList{RenderEfx}), (Texts{kOurs, untyped[0], untyped[2]}));
    EXPECT_EQ(ClsidsOf(CMyAPOList{CaptureLfx}), (Texts{kOurs, untyped[0], untyped[2], untyped[4], voice}));
}

TEST_F(ApoLists, AnEntryIsNamedAfterItsDll)
{
    const struct
    {
        std::string clsid;
        const char *dllPath, *shortName, *variant;
        bool ours;
    } cases[] = {
        {Changed(kOurs, tolower), "C:\\64\\VexoAudioAPO.dll", "VA.dll", "Type A", true},
        {edition::kVoicePssClsids[1], "VexoVoiceAPO64.dll", "VV.dll", "PSS", true},
        {edition::kSpeechClsid, "x\\VexoSpeechAPO-VexoSpeechAPO", "VS-VS", "", true},
        {edition::kRenderDockBClsids[2], "VexoVoiceAPO-VexoAudioAPO", "VexoVoiceAPO-VA", "Dock B", true},
        {edition::kUntypedClsids[0], "vexoaudioapo64.dll", "vexoaudioapo.dll", "", false},
        {kUnregistered, "", kUnregistered.c_str(), "", false},
    };
    for (const auto& each : cases)
    {
        RegisterClass(each.clsid, each.dllPath);
        const CMyAPO apo{each.clsid};
        EXPECT_EQ(apo.GetShortName(), each.shortName);
        EXPECT_EQ(apo.GetVariantName(), each.variant) << each.shortName;
        EXPECT_EQ(apo.IsProductApo(), each.ours) << each.shortName;
    }
}

TEST_F(Endpoints, RefreshFollowsTheRegistry)
{
    const ScriptedDevice& device = audio.AddDevice(eCapture);
    CMyEndpoint endpoint{CaptureMfx, device.guid};
    EXPECT_TRUE(endpoint.IsSysFxEnabled() && !endpoint.IsActive());
    EXPECT_EQ(endpoint.GetModes(), 3u);

    PutRawValue(device.KeyPath(), "DeviceState", RawValue::Dword(0x10000001));
    PutRawValue(FxKey(device), kDisableSysFx, RawValue::Dword(7));
    endpoint.Refresh();
    EXPECT_TRUE(!endpoint.IsSysFxEnabled() && endpoint.IsActive());
    EXPECT_EQ(endpoint.GetModes(), 3u);

    PutRawValue(FxKey(device), kMfxModes, MultiText({Changed(kMovieMode, tolower), kOther, kDefaultMode}));
    endpoint.Refresh();
    Texts modes;
    endpoint.GetModeGuidTexts(modes);
    EXPECT_EQ(modes, (Texts{kDefaultMode, kMovieMode}));

    PutRawValue(FxKey(device), kMfxModes, MultiText({}));
    PutRawValue(FxKey(device), "", MultiText({kMovieMode}));
    endpoint.Refresh();
    EXPECT_EQ(endpoint.GetModes(), 0u);
    EXPECT_EQ((CMyEndpoint{CaptureLfx, device.guid}.GetModes()), 3u);
}

TEST_F(Endpoints, AListJoinsTheRegistryWithTheEnumerator)
{
    const ScriptedDevice& unplugged = AddRecorded("Headphones", eRender, 8);
    ScriptedDevice& speakers = AddRecorded("Speakers");
    const ScriptedDevice& plain = AddRecorded("Digital output");
    AddRecorded("Microphone", eCapture);
    audio.SetDefault(eRender, &speakers);
    plain.SetEffectsDisabled(true);
    RegisterClass(kOther);
    PutRawValue(FxKey(speakers), kMfxClsid, RawValue::Text(kOther));
    PutRawValue(speakers.KeyPath() + "\\Properties", "{b3f8fa53-0004-438e-9003-51a46e139bfc},6",
                RawValue::Text("Codec"));

    CMyEndpointList list{RenderMfx};
    ASSERT_EQ(list.Count(), 3u);
    const CMyEndpoint& found = *list.GetAt(1);
    EXPECT_EQ((Texts{found.GetGuid(), found.GetEndpointId(), found.GetDescription(), found.GetName2(),
                     found.GetApo().GetFileName()}),
              (Texts{speakers.guid, speakers.id, "Speakers", "Codec", "Effect.dll"}));
    EXPECT_EQ(list.FindDefault(), &found);
    EXPECT_EQ(list.FindByClsid(Changed(kOther, tolower)), &found);
    EXPECT_EQ(list.FindByClsid(kOurs), nullptr);
    EXPECT_EQ(list.FindInactive(), list.GetAt(0));
    EXPECT_THROW(list.GetAt(3), _com_error);

    EXPECT_TRUE(list.IsEffectOnFor(Changed(speakers.id, toupper)));
    EXPECT_FALSE(list.IsEffectOnFor(unplugged.id) || list.IsEffectOnFor(plain.id) || list.IsEffectOnFor(kOther));
    EXPECT_EQ(GetRawValue(kListsKey, "GUIDs_Render_MFX"), MultiText({kOther}));
}

TEST_F(Endpoints, AnEndpointWithoutAnIdIsNeverTheDefault)
{
    audio.RemoveDevice(AddRecorded("Speakers"));
    CMyEndpointList list{RenderMfx};
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.FindDefault(), nullptr);
}

TEST_F(EffectRegistration, InstallingThenRemovingReturnsThePreviousClsidsAndLeavesTheSlotEmpty)
{
    const ScriptedDevice& speakers = AddRecorded("Front Speakers");
    const ScriptedDevice& headphones = AddRecorded("Headphones");
    PutRawValue(FxKey(speakers), kMfxClsid, RawValue::Text(kOther));
    speakers.SetEffectsDisabled(true);
    RegisterClass(kOurs);

    CMyEndpointList list{RenderMfx};
    Texts changed, previous;
    EXPECT_TRUE(InstallEffectOnEndpoints(list, "speakers", kOurs.c_str(), true, 0x41, &changed, &previous));
    EXPECT_EQ(GetRawValue(FxKey(speakers), kMfxClsid), RawValue::Text(kOurs));
    EXPECT_EQ(GetRawValue(FxKey(speakers), kDisableSysFx), RawValue::Dword(0));
    EXPECT_TRUE(list.GetAt(0)->GetApo().HasDllPath() && list.IsEffectOnFor(speakers.id));
    EXPECT_EQ(list.GetAt(0)->GetModes(), 0x41u);

    EXPECT_TRUE(InstallEffectOnEndpoints(list, Changed(speakers.guid, toupper), "", false, kKeepProcessingModes,
                                         &changed, &previous));
    EXPECT_EQ(changed, (Texts{speakers.guid, speakers.guid}));
    EXPECT_EQ(previous, (Texts{kOther, kOurs}));
    EXPECT_EQ(GetRawValue(FxKey(speakers), kMfxClsid), std::nullopt);
    EXPECT_EQ(GetRawValue(FxKey(speakers), kMfxModes), MultiText({kDefaultMode, kMovieMode}));
    EXPECT_EQ(list.GetAt(0)->GetApo().clsid, "");

    EXPECT_FALSE(InstallEffectOnEndpoints(list, "nothing", kOurs.c_str(), true, 0, nullptr, nullptr));
    EXPECT_FALSE(KeyExists(FxKey(headphones)));
}

TEST_F(EffectRegistration, EachSlotTypeHasItsOwnValues)
{
    const ScriptedDevice& speakers = AddRecorded("Speakers");
    const ScriptedDevice& microphone = AddRecorded("Microphone", eCapture);
    const struct
    {
        EAPOSlotType slot;
        const ScriptedDevice& device;
        char property;
        const char* listValue;
    } cases[] = {
        {RenderLfx, speakers, '1', "GUIDs_LFX"},
        {RenderGfx, speakers, '2', "GUIDs"},
        {CaptureLfx, microphone, '1', "GUIDs_Capture"},
        {RenderSfx, speakers, '5', "GUIDs_Render_SFX"},
        {RenderMfx, speakers, '6', "GUIDs_Render_MFX"},
        {RenderEfx, speakers, '7', "GUIDs_Render_EFX"},
        {CaptureSfx, microphone, '5', ""},
        {CaptureMfx, microphone, '6', "GUIDs_Capture_MFX"},
        {CaptureEfx, microphone, '7', "GUIDs_Capture_EFX"},
    };
    RegisterClass(kOther);
    for (const auto& each : cases)
    {
        CMyEndpointList list{each.slot};
        EXPECT_TRUE(InstallEffectOnEndpoints(list, "", kOther.c_str(), false, 0, nullptr, nullptr)) << each.listValue;
        EXPECT_EQ(GetRawValue(FxKey(each.device), "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},"s + each.property),
                  RawValue::Text(kOther))
            << each.listValue;
        EXPECT_EQ(GetRawValue(FxKey(each.device), "{d3993a3f-99c2-4402-b5ec-a92a0367664b},"s + each.property),
                  each.property >= '5' ? std::optional{MultiText({})} : std::nullopt)
            << each.listValue;
        EXPECT_EQ(list.GetAt(0)->SetProcessingModes(1), each.property >= '5') << each.listValue;
        list.Scan();
        EXPECT_EQ(GetRawValue(kListsKey, each.listValue), MultiText({kOther})) << each.listValue;
    }
}

TEST_F(EffectRegistration, ARefusedEndpointFailsTheCallButNotTheOthers)
{
    const ReadOnlyKey locked{FxKey(AddRecorded("Speakers"))};
    const ScriptedDevice& headphones = AddRecorded("Headphones");
    CMyEndpointList list{RenderMfx};
    Texts changed;
    EXPECT_FALSE(InstallEffectOnEndpoints(list, "", kOurs.c_str(), true, 1, &changed, nullptr));
    EXPECT_EQ(changed, Texts{headphones.guid});
    EXPECT_EQ(list.FindByClsid(kOurs), list.GetAt(1));
}

TEST_F(EffectRegistration, AHalfInstalledEndpointIsAFailureThatCanBeUndone)
{
    const ScriptedDevice& speakers = AddRecorded("Speakers");
    for (const char* value : {kDisableSysFx, kMfxModes})
    {
        PutRawValue(FxKey(speakers), kMfxClsid, RawValue::Text(kOther));
        CMyEndpointList list{RenderMfx};
        const RefusedValue refused{value};
        Texts changed, previous;
        EXPECT_FALSE(InstallEffectOnEndpoints(list, "", kOurs.c_str(), true, 1, &changed, &previous));
        EXPECT_EQ(changed, Texts{speakers.guid});
        EXPECT_EQ(previous, Texts{kOther});
    }
}

TEST_F(EffectRegistration, APropertyIsCommittedAndReadBack)
{
    ScriptedDevice& device = audio.AddDevice();
    const PROPERTYKEY& key = PKEY_AudioEndpoint_PhysicalSpeakers;
    std::string error = "untouched";
    uint32_t value = 0;
    EXPECT_FALSE(GetEndpointPropertyDword(device.id, key, &value, error));
    EXPECT_TRUE(SetEndpointPropertyDword(device.id, key, 0x3F, error));
    EXPECT_TRUE(GetEndpointPropertyDword(device.id, key, &value, error));
    EXPECT_EQ(value, 0x3Fu);
    EXPECT_EQ(error, "untouched");

    device.openStoreResult = E_ACCESSDENIED;
    EXPECT_FALSE(SetEndpointPropertyDword(device.id, key, 3, error));
    EXPECT_TRUE(error.starts_with("Error code = -2147024891, Error description : Access")) << error;
}

TEST(ErrorText, KeepsAMessagesInsertsAndIsEmptyForAnUnknownCode)
{
    EXPECT_NE(FormatErrorText(ERROR_BAD_EXE_FORMAT).find("%1"), std::string::npos);
    EXPECT_EQ(FormatErrorText(0x2FFFFFFF), "");
}

} // namespace
