#include "plugin/system/RegistryEx.h"

#include "Platform/Win32/Module.h"
#include "plugin/system/Installation.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

constexpr char kGeneralKey[] = "SOFTWARE\\Zarvo Audio\\VexoAudio\\General";

class Settings : public testing::Test
{
protected:
    ScratchRegistry registry;
    const CRegistryEx settings{CRegistryEx::MachineSettings{}};
};

TEST_F(Settings, AFailedReadCreatesTheKeysAndLeavesTheOutputAlone)
{
    uint32_t options = 77;
    EXPECT_FALSE(settings.GetOptions(options));
    EXPECT_TRUE(KeyExists(kGeneralKey));
    for (const char* wrongSize : {"ab", "abcde"})
    {
        PutRawValue(kGeneralKey, "VexoAudioOptions", {REG_BINARY, wrongSize});
        EXPECT_FALSE(settings.GetOptions(options));
    }
    EXPECT_EQ(options, 77u);

    PutRawValue(kGeneralKey, "VexoAudioOptions", {REG_BINARY, {"\x11\0\0\0", 4}});
    EXPECT_TRUE(settings.GetOptions(options));
    EXPECT_EQ(options, 0x11u);
}

TEST_F(Settings, ValuesAreStoredWithTheirTypes)
{
    EXPECT_TRUE(settings.SetDword("General", "Dword", 5) && settings.SetDouble("General", "Double", -1.5) &&
                settings.SetBinary("General", "Bytes", "a\0b", 3) && settings.SetString("General", "Text", "words"));
    EXPECT_EQ(GetRawValue(kGeneralKey, "Dword"), RawValue::Dword(5));
    EXPECT_EQ(GetRawValue(kGeneralKey, "Double"), RawValue::Double(-1.5));
    EXPECT_EQ(GetRawValue(kGeneralKey, "Bytes"), (RawValue{REG_BINARY, {"a\0b", 3}}));
    EXPECT_EQ(GetRawValue(kGeneralKey, "Text"), RawValue::Text("words"));

    double number = 0.0;
    std::vector<uint8_t> bytes;
    std::string text;
    EXPECT_TRUE(settings.GetDouble("General", "Double", number) && settings.GetBinary("General", "Bytes", bytes) &&
                settings.GetStringValue("General", "Bytes", text));
    EXPECT_FALSE(settings.GetStringValue("General", "Missing", text));
    EXPECT_EQ(number, -1.5);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
    EXPECT_EQ(text, "a");

    EXPECT_TRUE(settings.SetString("General", "Text", nullptr));
    EXPECT_FALSE(settings.SetString("General", "Text", nullptr));
    EXPECT_TRUE(settings.SetString("General", nullptr, nullptr));
    EXPECT_FALSE(KeyExists(kGeneralKey));
}

TEST_F(Settings, ATextAlwaysEndsInsideItsBuffer)
{
    PutRawValue(kGeneralKey, "Unterminated", {REG_BINARY, "abcd"});
    PutRawValue(kGeneralKey, "Long", RawValue::Text("abcd"));
    const auto read = [&](const char* name, const char* defaultText) {
        char buffer[] = "#######";
        EXPECT_TRUE(settings.GetString("General", name, defaultText, buffer, 4));
        EXPECT_EQ(buffer[4], '#');
        return std::string{buffer};
    };
    EXPECT_EQ(read("Unterminated", "default"), "abc");
    EXPECT_EQ(read("Long", "default"), "def");
    EXPECT_EQ(read("Missing", nullptr), "");
}

TEST_F(Settings, TheBaseKeyCanComeFromAResourceAndLieInTheUsersHive)
{
    CRegistryEx own;
    EXPECT_FALSE(own.SetDword("Sub", "Value", 1));
    own.SetRootFromResource(8, HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(own.SetDword("Sub", "Value", 1));

    own.SetRootFromResource(7, HKEY_CURRENT_USER);
    EXPECT_TRUE(own.SetDword("Sub", "Value", 2));
    EXPECT_EQ(GetRawValue("Software\\Maker\\Product\\Sub", "Value", HKEY_CURRENT_USER), RawValue::Dword(2));
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Maker");
}

TEST_F(Settings, TheGuiTypeFallsBackToTheVendorsKey)
{
    std::array<uint8_t, 4> bytes{9, 9, 9, 9};
    const auto read = [&] { return ReadGuiType(bytes[0], bytes[1], bytes[2], bytes[3]); };
    PutRawValue(kGeneralKey, "VexoAudioGUIType", {REG_BINARY, "abcd"});
    EXPECT_FALSE(read());
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{9, 9, 9, 9}));

    PutRawValue("Software\\Pardo", "VexoAudioGUIType", RawValue::Dword(0x02F08103));
    EXPECT_TRUE(read());
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{3, 0x81, 0xF0, 2}));
    EXPECT_STREQ(GetGroupDisplayName(bytes[0], bytes[3]), "VexoVolume SD");

    PutRawValue(kGeneralKey, "VexoAudioGUIType", RawValue::Dword(0x03000003));
    EXPECT_TRUE(read());
    EXPECT_STREQ(GetGroupDisplayName(bytes[0], bytes[3]), "");
}

TEST(GuiTypes, EveryCodeFindsItsOwnRowAndItsVariantsAreOfTheSameKind)
{
    ASSERT_EQ(GetGUITypeCount(), 35);
    for (int32_t index = 0; index < GetGUITypeCount(); ++index)
    {
        const GuiType& type = *GetGUITypeAt(index);
        const std::string_view code = type.code;
        EXPECT_EQ(FindGUITypeByCode(type.code), &type) << code;
        EXPECT_EQ(HasFlag(type, kGuiFlagProductText), code.starts_with("TML")) << code;
        EXPECT_EQ(HasFlag(type, kGuiFlagMeters), code.starts_with("TM") && code[2] <= 'C') << code;
        for (const ResolutionVariant& variant : type.variants)
        {
            ASSERT_NE(FindGUITypeByCode(variant.code), nullptr) << variant.code;
            EXPECT_EQ(FindGUITypeByCode(variant.code)->variants.data(), type.variants.data()) << code;
        }
    }
    EXPECT_FALSE(GetGUITypeAt(-1) || GetGUITypeAt(35) || FindGUITypeByCode("TMAa") || FindGUITypeByCode(nullptr));
}

TEST(GuiTypes, TheSizeChangesAt120Dpi)
{
    uint32_t width = 1, height = 1;
    GetSizeForDpi(*FindGUITypeByCode("TMRA"), 119, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(500u, 430u));
    GetSizeForDpi(*FindGUITypeByCode("TMRA"), 120, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(0u, 0u));
}

TEST(GuiTypes, AModuleIsLookedForBesideTheHostAndInTheSystemFolder)
{
    const std::string host = ModulePath(nullptr).substr(ModuleFolder(nullptr).size());
    const GuiModule modules[] = {{3, 1, "missing.dll"}, {3, 1, host.c_str()}, {4, -1, "kernel32.dll"}, {5, 1, "none"}};
    const GuiType type{"TEST", "", modules};
    EXPECT_TRUE(FindModuleFileForMakerCodec(type, 3, 1) && FindModuleFileForMakerCodec(type, 4, 2));
    EXPECT_FALSE(FindModuleFileForMakerCodec(type, 3, 2) || FindModuleFileForMakerCodec(type, 5, 1));
    EXPECT_TRUE(HasModuleForMaker(type, 5) && HasModuleForCodec(type, 1));
    EXPECT_FALSE(HasModuleForMaker(type, 1) || HasModuleForCodec(type, 3) || GetModuleAt(type, 4));
}

TEST(GuiTypes, NameTheirProductsAndMakers)
{
    const struct
    {
        int32_t productId;
        uint32_t flags;
        std::string name, text;
    } cases[] = {{1, 0, "VexoVolumeSD", "VexoVolumeSD"},
                 {5, 0x400, "VexoAudioMeters", "VexoSpeech"},
                 {16, 0x400, "", "VexoAudioEQ"},
                 {-1, 0, "", ""}};
    TypeText out;
    for (const auto& each : cases)
    {
        const GuiType type{.code = "", .displayName = "", .productId = each.productId, .flags = each.flags};
        EXPECT_EQ(GetTypeProductName(type, out), !each.name.empty());
        EXPECT_EQ(out, each.name);
        EXPECT_EQ(GetTypeProductText(type, out), !each.text.empty());
        EXPECT_EQ(out, each.text);
    }
    EXPECT_TRUE(GetMakerCodecText(3, 3, out));
    EXPECT_STREQ(out, "Tamsk - Valdt Labs");
    EXPECT_TRUE(GetMakerCodecText(3, -1, out));
    EXPECT_STREQ(out, "Tamsk");
    EXPECT_FALSE(GetMakerCodecText(99, 1, out));
}

} // namespace
