#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/registry/ApoClsidTable.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/ProcessingModes.h"
#include "Platform/Vista/Shared/registry/ProductSettings.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "Platform/Win32/WideText.h"
#include "tests/support/ScratchRegistry.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <set>

namespace
{

using enum EAPOType;

constexpr char kGeneral[] = "SOFTWARE\\Zarvo Audio\\VexoAudio\\General";

void SetBuild(const char* number)
{
    PutRawValue("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentBuildNumber", RawValue::Text(number));
}

TEST(KeyPaths, PutAFurtherStreamsValuesInTheStreamKeyItself)
{
    const EffectKeyPaths own = GetEffectKeyPaths(RenderA, 0);
    EXPECT_EQ(own.general, kGeneral);
    EXPECT_EQ(own.defaultPresets, "SOFTWARE\\Zarvo Audio\\VexoAudio\\Presets\\Default");
    EXPECT_EQ(own.ModeKey(1, 2), "SOFTWARE\\Zarvo Audio\\VexoAudio\\Presets\\User\\Mode 1,2,0");

    const EffectKeyPaths further = GetEffectKeyPaths(RenderB, 2);
    EXPECT_EQ(further.general, "SOFTWARE\\Zarvo Audio\\VexoAudio_B\\Stream2");
    EXPECT_EQ(further.userPresets, "SOFTWARE\\Zarvo Audio\\VexoAudio_B\\Stream2\\Presets\\User");
    EXPECT_EQ(further.defaultPresets, "SOFTWARE\\Zarvo Audio\\VexoAudio_B\\Stream2\\Presets\\Default");
}

TEST(KeyPaths, GiveNoStreamsToTypesWithFixedKeysOrNone)
{
    for (const EAPOType type : {Capture, VolumeCapture, Custom, None, EAPOType{15}})
    {
        EXPECT_EQ(GetGeneralKeyPath(type, 0) + GetUserPresetsKeyPath(type, 1) + GetDefaultPresetsKeyPath(type, 0), "");
        EXPECT_EQ(GetEffectKeyPaths(type, 0).ModeKey(0, 0), "");
    }
    const EffectKeyPaths fixed = GetEffectKeyPaths(VolumeCapture, 3);
    EXPECT_EQ(fixed.general, "SOFTWARE\\Zarvo Audio\\VexoVolumeSD\\Capture");
    EXPECT_EQ(fixed.defaultPresets, "SOFTWARE\\Zarvo Audio\\VexoVolumeSD\\Presets\\Default");
}

TEST(ApoClasses, AreWellFormedAndAgreeWithTheOtherTables)
{
    std::set<std::string> typed;
    for (const ApoClass& row : ApoClsidTable)
    {
        IID parsed;
        EXPECT_EQ(IIDFromString(ToWide(row.clsid).c_str(), &parsed), S_OK) << row.clsid;
        if (row.type == None)
            continue;
        typed.insert(row.clsid);
        const ApoTypeInfo& info = GetApoTypeInfo(row.type);
        const std::string_view name = row.typeName;
        EXPECT_TRUE(name == info.typeName || name == info.otherTypeName) << name;
        EXPECT_STREQ(GetApoTypeInfo(GetProductApoType(row.productSlot)).productKey, info.productKey) << name;
    }
    EXPECT_EQ(typed.size(), 32u);
}

TEST(ApoClasses, AreFoundByTheirFirstRow)
{
    EXPECT_EQ(GetApoTypeByName("apovvcapturea"), VoiceA);
    EXPECT_EQ(GetApoTypeByName("APOCustom"), None);
    EXPECT_STREQ(GetApoTypeName(VoiceDockA), "APOVVCaptureDock");
    EXPECT_STREQ(GetApoTypeName(Capture), "");
    EXPECT_STREQ(GetApoTypeName(None), "");

    EXPECT_EQ(GetApoTypeByClsid(edition::kRenderAClsids[6]), RenderA);
    EXPECT_EQ(GetApoTypeByClsid(edition::kUntypedClsids[0]), None);
    EXPECT_STREQ(GetApoTypeNameByClsid(edition::kRenderAClsids[6]), "APORenderA");
    EXPECT_STREQ(GetApoTypeNameByClsid(edition::kUntypedClsids[0]), nullptr);
    EXPECT_STREQ(GetApoTypeNameByClsid("{}"), "");

    EXPECT_EQ(GetProductSlotByApoType(ExternalModule), 0);
    EXPECT_EQ(GetProductSlotByApoType(Capture), -1);
    EXPECT_EQ(GetApoTypeByProductSlot(12), VoiceB);
    EXPECT_EQ(GetApoTypeByProductSlot(2), None);
}

TEST(ApoClasses, ToInstallDependOnTheWindowsBuildAndTheOptions)
{
    using Classes = std::map<EAPOType, std::string>;
    const auto collect = [](bool render) {
        Classes classes;
        CollectApoClsids(render, classes);
        return classes;
    };
    ScratchRegistry registry;
    EXPECT_EQ(GetWindowsBuildNumber(), -1);

    SetBuild("9599");
    Classes expected{{RenderA, edition::kRenderAClsids[6]}, {RenderDockA, edition::kRenderDockAClsids[2]}};
    EXPECT_EQ(collect(true), expected);
    EXPECT_EQ(collect(false).size(), 4u);
    EXPECT_EQ(GetApoSlotType(RenderA), EAPOSlotType{2});

    SetBuild("9600");
    expected.insert({{RenderB, edition::kRenderBClsids[4]}, {RenderDockB, edition::kRenderDockBClsids[2]}});
    EXPECT_EQ(collect(true), expected);
    EXPECT_EQ(GetApoSlotType(RenderA), EAPOSlotType{5});

    PutRawValue(kGeneral, "VexoAudioOptions", RawValue::Dword(0x2000));
    EXPECT_EQ(collect(true), (Classes{{ExternalModule, edition::kRenderAClsids[6]}}));
    EXPECT_EQ(collect(false), Classes{});
}

TEST(ProcessingModes, AreFoundByNameGuidAndFlag)
{
    for (const ProcessingMode& mode : ProcessingModeTable)
    {
        GUID parsed;
        ASSERT_EQ(IIDFromString(ToWide(mode.guidText).c_str(), &parsed), S_OK);
        EXPECT_EQ(GetProcessingModeByGuid(parsed), mode.flag);
        EXPECT_STREQ(GetProcessingModeNameAt(GetProcessingModeIndex(mode.name)), GetProcessingModeNameByGuid(parsed));
    }
    EXPECT_EQ(GetProcessingModeByName("media"), 0x20u);
    EXPECT_EQ(GetProcessingModeByName(nullptr), 0xFFFFFFFF);
    EXPECT_STREQ(GetProcessingModeNameByFlag(0x03), nullptr);
    EXPECT_STREQ(GetProcessingModeNameAt(7), nullptr);

    StringList texts{"{unknown}", "{b26feb0d-ec94-477c-9494-d1ab8e753f6e}"};
    AppendProcessingModeGuids(0x06, texts);
    StringList names;
    AppendProcessingModeNames(GetProcessingModeMask(texts), names);
    EXPECT_EQ(names, (StringList{"RAW", "COMMUNICATION", "MOVIE"}));
}

TEST(ProductSettings, KeepASoundModeForEachProcessingModeAndDirection)
{
    ScratchRegistry registry;
    EXPECT_FALSE(WriteSoundModeForProcessingMode(true, 2, 0x03));
    EXPECT_FALSE(KeyExists(kGeneral));

    EXPECT_TRUE(WriteSoundModeForProcessingMode(false, 2, 0x40));
    EXPECT_EQ(GetRawValue(kGeneral, "SoundMode_MOVIE_Capture"), RawValue::Dword(2));
    EXPECT_EQ(ReadSoundModeForProcessingMode(false, 0x40), 2);
    EXPECT_EQ(ReadSoundModeForProcessingMode(true, 0x40), -1);
}

TEST(ProductSettings, ReadTextsOfAtMost260Bytes)
{
    ScratchRegistry registry;
    PutRawValue(kGeneral, "Full", {REG_BINARY, std::string(260, 'x')});
    PutRawValue(kGeneral, "Long", {REG_BINARY, std::string(261, 'x')});
    UniqueKey key;
    ASSERT_EQ(OpenRegistryKey(HKEY_LOCAL_MACHINE, kGeneral, kKeyReadWrite, key), ERROR_SUCCESS);
    EXPECT_EQ(ReadKeyText(key.Get(), "Full"), std::string(260, 'x'));
    EXPECT_EQ(ReadKeyText(key.Get(), "Long"), "");

    EXPECT_TRUE(WriteKeyText(key.Get(), "Name", "abc"));
    EXPECT_EQ(GetRawValue(kGeneral, "Name"), RawValue::Text("abc"));
    EXPECT_TRUE(DeleteKeyValue(key.Get(), "Name"));
    EXPECT_EQ(ReadKeyText(key.Get(), "Name"), "");
}

} // namespace
