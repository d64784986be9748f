/*
 * Checks the registry settings class and the table of GUI types that the installed type value is
 * matched with. The settings tests write raw values into a scratch registry and read them through
 * the class, or the other way round, so that types, sizes and terminators are seen as they are
 * stored. The table tests need no registry: they compare the built-in rows with an expected copy
 * and then try the lookups by code, module, DPI and product on rows of the table or on small ones
 * made up for the test.
 */
#include "plugin/system/RegistryEx.h"

#include "Platform/Win32/Module.h"
#include "plugin/system/Installation.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace
{

constexpr char kGeneralKey[] = "SOFTWARE\\Zarvo Audio\\VexoAudio\\General";

// The scratch registry is declared first, so it is in place before the settings object is built
// and is still there when that object goes.
class Settings : public testing::Test
{
protected:
    ScratchRegistry registry;
    const CRegistryEx settings{CRegistryEx::MachineSettings{}};
};

TEST_F(Settings, AFailedReadCreatesTheKeysAndLeavesTheOutputAlone)
{
    uint32_t options = 77;
    // Nothing is stored yet: the read fails, but the key exists afterwards.
    EXPECT_FALSE(settings.GetOptions(options));
    EXPECT_TRUE(KeyExists(kGeneralKey));
    // Two and five bytes are not the four of a DWORD. The marker 77 has to survive all the failed
    // reads.
    for (const char* wrongSize : {"ab", "abcde"})
    {
        PutRawValue(kGeneralKey, "VexoAudioOptions", {REG_BINARY, wrongSize});
        EXPECT_FALSE(settings.GetOptions(options));
    }
    EXPECT_EQ(options, 77u);

    // The type is still binary, so it is the size that decides. The length is given because the
    // text would otherwise end at its first zero byte; the bytes are read low one first, which
    // makes 0x11.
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

    // Each value is read back by another path than the raw one above. The binary value can also be
    // read as text, which then ends at its zero byte: the three bytes of "a\0b" give "a".
    double number = 0.0;
    std::vector<uint8_t> bytes;
    std::string text;
    EXPECT_TRUE(settings.GetDouble("General", "Double", number) && settings.GetBinary("General", "Bytes", bytes) &&
                settings.GetStringValue("General", "Bytes", text));
    // The text still holds "a" from the read before, and the check below shows that a missing
    // value does not touch it.
    EXPECT_FALSE(settings.GetStringValue("General", "Missing", text));
    EXPECT_EQ(number, -1.5);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
    EXPECT_EQ(text, "a");

    // A null text deletes the value, so doing it again fails because nothing is left to delete. A
    // null name deletes the whole key with the values written above.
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
        // The buffer has room for more than the four characters that GetString is told of, so the
        // mark at index 4 shows whether it wrote too far. All three reads answer true.
        char buffer[] = "#######";
        EXPECT_TRUE(settings.GetString("General", name, defaultText, buffer, 4));
        EXPECT_EQ(buffer[4], '#');
        return std::string{buffer};
    };
    // The four stored bytes would fill the buffer without a terminator, so the last one gives way:
    // "abc".
    EXPECT_EQ(read("Unterminated", "default"), "abc");
    // With its terminator the stored text takes five bytes and does not fit into four. It is not
    // cut; the default is used in its place, and that one is cut to "def".
    EXPECT_EQ(read("Long", "default"), "def");
    // A null default counts as an empty text.
    EXPECT_EQ(read("Missing", nullptr), "");
}

TEST_F(Settings, TheBaseKeyCanComeFromAResourceAndLieInTheUsersHive)
{
    // Without a base key nothing can be written. Resource 8 does not provide one either, so the
    // object stays without.
    CRegistryEx own;
    EXPECT_FALSE(own.SetDword("Sub", "Value", 1));
    own.SetRootFromResource(8, HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(own.SetDword("Sub", "Value", 1));

    // Resource 7 has to hold Software\Maker\Product, because the value is looked for in the key
    // Sub below that.
    own.SetRootFromResource(7, HKEY_CURRENT_USER);
    EXPECT_TRUE(own.SetDword("Sub", "Value", 2));
    EXPECT_EQ(GetRawValue("Software\\Maker\\Product\\Sub", "Value", HKEY_CURRENT_USER), RawValue::Dword(2));
    // The test removes the key it made in the user's hive itself.
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Maker");
}

TEST_F(Settings, TheGuiTypeFallsBackToTheVendorsKey)
{
    std::array<uint8_t, 4> bytes{9, 9, 9, 9};
    const auto read = [&] { return ReadGuiType(bytes[0], bytes[1], bytes[2], bytes[3]); };
    // Four bytes are the right size but of the wrong type. Unlike the options above, this value
    // has to be a real DWORD; the output keeps its nines.
    PutRawValue(kGeneralKey, "VexoAudioGUIType", {REG_BINARY, "abcd"});
    EXPECT_FALSE(read());
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{9, 9, 9, 9}));

    // The refused value is still in the general key, so the vendor's key is used. The DWORD is
    // handed out low byte first: 0x02F08103 gives 3, 0x81, 0xF0 and 2, and the first and last of
    // these choose the group name.
    PutRawValue("Software\\Pardo", "VexoAudioGUIType", RawValue::Dword(0x02F08103));
    EXPECT_TRUE(read());
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{3, 0x81, 0xF0, 2}));
    EXPECT_STREQ(GetGroupDisplayName(bytes[0], bytes[3]), "VexoVolume SD");

    // Now that the general key holds a DWORD it goes before the vendor's key, which still has its
    // own value. The first byte is again 3 but the last is 3 instead of 2, and the name differs.
    PutRawValue(kGeneralKey, "VexoAudioGUIType", RawValue::Dword(0x03000003));
    EXPECT_TRUE(read());
    EXPECT_STREQ(GetGroupDisplayName(bytes[0], bytes[3]), "");
}

// A copy of one module entry that owns its file name, so that entries compare by text and not by
// address. The stream operator lets a failed comparison print them readably.
struct Module
{
    int32_t makerId;
    int32_t codecId;
    std::string fileName;

    bool operator==(const Module&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Module& module)
    {
        return out << module.makerId << ", " << module.codecId << ", " << module.fileName;
    }
};

TEST(GuiTypes, EveryCodeFindsItsOwnRowAndItsVariantsAreOfTheSameKind)
{
    ASSERT_EQ(GetGUITypeCount(), 35);
    for (int32_t index = 0; index < GetGUITypeCount(); ++index)
    {
        const GuiType& type = *GetGUITypeAt(index);
        const std::string_view code = type.code;
        // Comparing addresses and not contents shows that no earlier row has the same code.
        EXPECT_EQ(FindGUITypeByCode(type.code), &type) << code;
        EXPECT_EQ(HasFlag(type, kGuiFlagProductText), code.starts_with("TML")) << code;
        // The third character is read only after the first two have matched. TMA, TMB and TMC
        // codes pass; TML and TMR codes do not.
        EXPECT_EQ(HasFlag(type, kGuiFlagMeters), code.starts_with("TM") && code[2] <= 'C') << code;
        for (const ResolutionVariant& variant : type.variants)
        {
            // ASSERT and not EXPECT, because the next line dereferences the result.
            ASSERT_NE(FindGUITypeByCode(variant.code), nullptr) << variant.code;
            // Equal addresses mean that the row of a variant shares the very list it was found in,
            // so from any variant the others can be reached.
            EXPECT_EQ(FindGUITypeByCode(variant.code)->variants.data(), type.variants.data()) << code;
        }
    }
    // One before the first index, one past the last, a code in the wrong case and a null code all
    // have to give null.
    EXPECT_FALSE(GetGUITypeAt(-1) || GetGUITypeAt(35) || FindGUITypeByCode("TMAa") || FindGUITypeByCode(nullptr));
}

TEST(GuiTypes, HoldTheRowsOfThisEditionAndTheGenericOnes)
{
    using Modules = std::vector<Module>;
    using Codes = std::vector<std::string>;
    using Sizes = std::array<uint32_t, 4>; // width and height below 120 DPI, then at 120 DPI and above

    const Modules a{{3, 1, "VexoAudioGedro.dll"}};
    const Modules b{{3, 1, "VexoAudioKaT.dll"}};
    const Codes full{"TMAA", "TMAB", "TMAC"};
    const Codes volume{"TMBA", "TMBB", "TMBC"};
    const Codes volumeAndSpeech{"TMBD", "TMBE", "TMBF"};
    const Codes launcher{"TMLA", "TMLB", "TMLC"};
    const Codes speech{"TMCA", "TMCB", "TMCC"};
    const Sizes none{0, 0, 0, 0};
    // The expected table, in the order of the real one, since rows are compared by index. Where a
    // row has variants, its list names the lettered codes; their own rows repeat that list,
    // themselves included. In these families the row ending in a digit has flag 0x200 and the
    // lettered rows do not, as in 0x304289 and 0x304089.
    const struct Row
    {
        std::string code, displayName;
        Modules modules;
        Codes variants;
        int32_t productId;
        uint32_t flags;
        Sizes sizes;
        uint32_t group;
    } rows[] = {
        {"TMRA", "Tamsk VexoAudio 3", a, {}, 0, 0x4281, {500, 430, 0, 0}, 3},
        {"TMA1", "Tamsk VexoAudio 4", b, full, 0, 0x304289, none, 4},
        {"TMAA", "Tamsk VexoAudio 4", b, full, 0, 0x304089, none, 4},
        {"TMAB", "Tamsk VexoAudio 4", b, full, 0, 0x304089, none, 4},
        {"TMAC", "Tamsk VexoAudio 4", b, full, 0, 0x304089, none, 4},
        {"TMB1", "Tamsk VexoVolumeSD 4", b, volume, 0, 0x304289, none, 4},
        {"TMBA", "Tamsk VexoVolumeSD 4", b, volume, 0, 0x304089, none, 4},
        {"TMBB", "Tamsk VexoVolumeSD 4", b, volume, 0, 0x304089, none, 4},
        {"TMBC", "Tamsk VexoVolumeSD 4", b, volume, 0, 0x304089, none, 4},
        {"TMB2", "Tamsk VexoVolumeSD 4 & VexoSpeach", b, volumeAndSpeech, 0, 0x304289, none, 4},
        {"TMBD", "Tamsk VexoVolumeSD 4 & VexoSpeach 100 DPI", b, volumeAndSpeech, 0, 0x304089, none, 4},
        {"TMBE", "Tamsk VexoVolumeSD 4 & VexoSpeach 125 DPI", b, volumeAndSpeech, 0, 0x304089, none, 4},
        {"TMBF", "Tamsk VexoVolumeSD 4 & VexoSpeach 150 DPI", b, volumeAndSpeech, 0, 0x304089, none, 4},
        {"TML1", "Tamsk VexoAudio Launcher", b, launcher, 0, 0x42a1, none, 4},
        {"TMLA", "Tamsk Launcher 100 DPI", b, launcher, 0, 0x40a1, none, 4},
        {"TMLB", "Tamsk Launcher 125 DPI", b, launcher, 0, 0x40a1, none, 4},
        {"TMLC", "Tamsk Launcher 150 DPI", b, launcher, 0, 0x40a1, none, 4},
        {"TMC1", "Tamsk VexoSpeech", b, speech, 0, 0x304289, none, 4},
        {"TMCA", "Tamsk VexoSpeech", b, speech, 0, 0x304089, none, 4},
        {"TMCB", "Tamsk VexoSpeech", b, speech, 0, 0x304089, none, 4},
        {"TMCC", "Tamsk VexoSpeech", b, speech, 0, 0x304089, none, 4},
        {"APORenderGFX", "Render APO - GFX", {}, {}, -1, 0, none, 0},
        {"APOCaptureLFX", "Capture APO - LFX", {}, {}, -1, 0, none, 0},
        {"APOVSDRenderGFX", "Render VSD APO - GFX", {}, {}, -1, 0, none, 0},
        {"APOVSDCaptureLFX", "Capture VSD APO - LFX", {}, {}, -1, 0, none, 0},
        {"APOVVCaptureLFX", "Capture VexoVoice APO - LFX", {}, {}, -1, 0, none, 0},
        {"APOVSCaptureLFX", "Capture VexoSpeech APO - LFX", {}, {}, -1, 0, none, 0},
        {"APOVVCapturePSS", "Capture VexoSpeech APO - PSS", {}, {}, -1, 0, none, 0},
        {"APOVVCaptureDock", "Capture VexoSpeech APO - Dock", {}, {}, -1, 0, none, 0},
        {"APORenderA", "Render VexoAudio APO - Dock A", {}, {}, -1, 0, none, 0},
        {"APORenderB", "Render VexoAudio APO - Dock B", {}, {}, -1, 0, none, 0},
        {"TCPIP", "TCPIP", {}, {}, -1, 0, none, 0},
        {"APOCustom", "Custom APO", {}, {}, -1, 0, none, 0},
        {"APOVVCaptureA", "Capture VexoVoice APO - A", {}, {}, -1, 0, none, 0},
        {"APOVVCaptureB", "Capture VexoVoice APO - B", {}, {}, -1, 0, none, 0},
    };
    // Every list of variants splits the resolutions alike.
    const std::pair<int32_t, int32_t> ranges[] = {{0, 119}, {120, 143}, {144, 0x7FFFFFFF}};

    // Has to stop the test on a difference, because the loop reads rows[index] up to the real
    // count.
    ASSERT_EQ(GetGUITypeCount(), static_cast<int32_t>(std::size(rows)));
    for (int32_t index = 0; index < GetGUITypeCount(); ++index)
    {
        const GuiType& type = *GetGUITypeAt(index);
        const Row& row = rows[index];
        SCOPED_TRACE(row.code);
        EXPECT_EQ(type.code, row.code);
        EXPECT_EQ(type.displayName, row.displayName);

        // The modules and variants are copied into vectors, so that one comparison covers both
        // number and contents and a failure prints the two lists.
        Modules modules;
        for (const GuiModule& module : type.modules)
            modules.push_back({module.makerId, module.codecId, module.fileName});
        EXPECT_EQ(modules, row.modules);

        Codes variants;
        for (size_t position = 0; position < type.variants.size(); ++position)
        {
            const ResolutionVariant& variant = type.variants[position];
            variants.emplace_back(variant.code);
            // The limit keeps the index inside ranges if a list ever had more than three entries;
            // the comparison of the codes below would then report it. Position 1, for example, has
            // to cover 120 to 143 DPI.
            EXPECT_EQ(std::pair(variant.minDpi, variant.maxDpi), ranges[std::min(position, std::size(ranges) - 1)]);
        }
        EXPECT_EQ(variants, row.variants);

        EXPECT_EQ(type.productId, row.productId);
        // These two are the same for all rows and are therefore not columns of the table.
        EXPECT_EQ(type.indexInGroup, 0u);
        EXPECT_EQ(type.flags, row.flags);
        EXPECT_EQ(type.variantFlag, 1u);
        EXPECT_EQ((Sizes{type.size.width, type.size.height, type.highDpiSize.width, type.highDpiSize.height}),
                  row.sizes);
        EXPECT_EQ(type.group, row.group);
    }
}

TEST(GuiTypes, TheSizeChangesAt120Dpi)
{
    uint32_t width = 1, height = 1;
    GetSizeForDpi(*FindGUITypeByCode("TMRA"), 119, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(500u, 430u));
    // The row has zeros for 120 DPI and above. They have to overwrite the 500 and 430 of the call
    // before, not leave them standing.
    GetSizeForDpi(*FindGUITypeByCode("TMRA"), 120, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(0u, 0u));
}

TEST(GuiTypes, AModuleIsLookedForBesideTheHostAndInTheSystemFolder)
{
    // Cutting the folder off the full path leaves the name of the running test program, a file
    // that is sure to lie beside the host. The string has to outlive the modules, which point into
    // it.
    const std::string host = ModulePath(nullptr).substr(ModuleFolder(nullptr).size());
    // Two entries share maker 3 and codec 1, and the first file does not exist, so the search has
    // to go on to the second. A codec of -1 in an entry fits any codec: maker 4 is found with
    // codec 2.
    const GuiModule modules[] = {{3, 1, "missing.dll"}, {3, 1, host.c_str()}, {4, -1, "kernel32.dll"}, {5, 1, "none"}};
    const GuiType type{"TEST", "", modules};
    EXPECT_TRUE(FindModuleFileForMakerCodec(type, 3, 1) && FindModuleFileForMakerCodec(type, 4, 2));
    EXPECT_FALSE(FindModuleFileForMakerCodec(type, 3, 2) || FindModuleFileForMakerCodec(type, 5, 1));
    // Maker 5 counts although its file does not exist: these two look at the ids alone, not at the
    // disk.
    EXPECT_TRUE(HasModuleForMaker(type, 5) && HasModuleForCodec(type, 1));
    // Maker and codec ids must not be mixed up: 1 occurs as a codec and 3 as a maker. The entry
    // with codec -1 does not make codec 3 count as present. Index 4 is one past the end.
    EXPECT_FALSE(HasModuleForMaker(type, 1) || HasModuleForCodec(type, 3) || GetModuleAt(type, 4));
}

TEST(GuiTypes, NameTheirProductsAndMakers)
{
    // The name follows the product id alone, while flag 0x400 gives a text of its own: product 5
    // is named VexoAudioMeters but has the text VexoSpeech, and product 16 has a text without
    // having a name.
    const struct
    {
        int32_t productId;
        uint32_t flags;
        std::string name, text;
    } cases[] = {{1, 0, "VexoVolumeSD", "VexoVolumeSD"},
                 {5, 0x400, "VexoAudioMeters", "VexoSpeech"},
                 {16, 0x400, "", "VexoAudioEQ"},
                 {-1, 0, "", ""}};
    // Shared by all the calls and compared after the failing ones too, so each call has to set it
    // whatever it answers.
    TypeText out;
    for (const auto& each : cases)
    {
        const GuiType type{.code = "", .displayName = "", .productId = each.productId, .flags = each.flags};
        EXPECT_EQ(GetTypeProductName(type, out), !each.name.empty());
        EXPECT_EQ(out, each.name);
        EXPECT_EQ(GetTypeProductText(type, out), !each.text.empty());
        EXPECT_EQ(out, each.text);
    }
    // Maker and codec are joined by a dash. With codec -1 the maker stands alone, without the
    // dash, and an unknown maker fails even with a codec that the table uses.
    EXPECT_TRUE(GetMakerCodecText(3, 3, out));
    EXPECT_STREQ(out, "Tamsk - Valdt Labs");
    EXPECT_TRUE(GetMakerCodecText(3, -1, out));
    EXPECT_STREQ(out, "Tamsk");
    EXPECT_FALSE(GetMakerCodecText(99, 1, out));
}

} // namespace
