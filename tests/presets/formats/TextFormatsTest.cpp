#include "presets/formats/PresetImport.h"
#include "tests/support/Presets.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::string_literals;

const std::string kOne = "00,00,00,00,00,00,f0,3f";
const std::string kTwo = "00,00,00,00,00,00,00,40";

// A record blob in which parameter 7 of mode (1, 2) is 1.
const std::string kBlobHead = "47,44,56,58,10,00,00,00,";
const std::string kRecordHead = "01,02,07,00,00,00,00,00,";
const std::string kBlob = kBlobHead + kRecordHead + kOne;

const std::string kBlobLine = "HKR,EffectSettings,GDZARVO20,1,";
const std::string kValueLine = R"(HKLM,SOFTWARE\Pardo\VEXO\)";

TEST(InfBlobLines, AreNamedAfterTheirSections)
{
    const std::string line = kBlobLine + kBlob + "\r\n";
    CVexoAudioPresetSet set;
    set.AddPreset();
    EXPECT_TRUE(set.ReadInfBlobLines(line + "[CusEffectSettings1A.AddReg]\r\n" + line + line +
                                     "[CusEffectSettings2.DelReg]\r\n" + line + "[CusEffectSettings03.AddReg]" + line));
    EXPECT_EQ(NamesOf(set), (Names{"GdrInf:0", "GdrInf:1a", "GdrInf:1a", "GdrInf:0", "GdrInf:3"}));
    EXPECT_EQ(PresetAt(set, 4).GetKey(), (PresetKey{1, 2, 0}));
    EXPECT_EQ(ParamsOf(PresetAt(set, 4)), (Params{{7, 1}}));
}

TEST(InfBlobLines, EndAtTheLineEndOrAtWhatIsNoNumber)
{
    const struct
    {
        std::string fields;
        bool result;
        int presets;
    } cases[] = {
        {"0x47, 0X44,156 58,10,0,0,0," + kRecordHead + kOne, true, 1},
        {kBlob + ",\r\nAddReg=x", true, 1},
        {kBlob + " ; comment", true, 1},
        {kBlobHead + " \r\n" + kRecordHead + kOne, true, 1},
        {kBlobHead + "\\\r\n" + kRecordHead + kOne, false, 0},
        {kBlob + ",01", false, 1},
        {kBlob + "\n" + kBlobLine + "\n" + kBlobLine + kBlob, false, 1},
    };
    for (const auto& [fields, result, presets] : cases)
    {
        SCOPED_TRACE(fields);
        CVexoAudioPresetSet set;
        EXPECT_EQ(set.ReadInfBlobLines(kBlobLine + fields), result);
        EXPECT_EQ(set.GetPresetCount(), presets);
        EXPECT_EQ(set.GetErrorText(), "");
    }
}

TEST(InfValueLines, GatherByNameAndTheLastValueWins)
{
    const std::string longest(31, 'n');
    CVexoAudioPresetSet set;
    set.AddPreset();
    EXPECT_TRUE(set.ReadInfValueLines(kValueLine + "Movie,9,0x00000001," + kOne + "\r\n" + kValueLine + longest +
                                      ",0,0x1,0,0,0,0,0,0,1f0, 0xbf\r\n" + kValueLine + "Movie, 3,0x1," + kOne +
                                      "\r\n" + kValueLine + "Movie,9,0x1," + kTwo));
    EXPECT_EQ(NamesOf(set), (Names{"Movie", longest}));
    EXPECT_EQ(ParamsOf(PresetAt(set, 0)), (Params{{9, 2}, {3, 1}}));
    EXPECT_EQ(ParamsOf(PresetAt(set, 1)), (Params{{0, -1}}));
}

TEST(InfValueLines, ThatAreIncompleteAreSkipped)
{
    for (const std::string& fields : {",1,0x1," + kOne, std::string(32, 'n') + ",1,0x1," + kOne, "A,-1,0x1," + kOne,
                                      "A,4294967297,0x1," + kOne, "A,1,1," + kOne, "A,1,0x1,0,0,0,0,0,0,0"s})
    {
        CVexoAudioPresetSet set;
        EXPECT_TRUE(set.ReadInfValueLines(kValueLine + fields + "\r\n" + kValueLine + "Good,1,0x1," + kOne));
        EXPECT_EQ(NamesOf(set), Names{"Good"}) << fields;
    }
}

TEST(LoadBuffer, SortsWhatItReadsAndReadsTextOnlyUpToItsEnd)
{
    const std::string first = kValueLine + "A,9,0x1," + kOne + "\n";
    const std::string second = kValueLine + "A,3,0x1," + kTwo;
    const auto load = [](const std::string& text, size_t size) {
        CVexoAudioPresetSet set;
        EXPECT_TRUE(set.LoadBuffer(text.data(), size, nullptr));
        return ParamsOf(PresetAt(set, 0));
    };
    const size_t both = first.size() + second.size();
    EXPECT_EQ(load(first + second, both), (Params{{3, 2}, {9, 1}}));
    EXPECT_EQ(load(first + second, both - 2), (Params{{9, 1}}));
    EXPECT_EQ(load(first + '\0' + second, both + 1), (Params{{9, 1}}));
}

TEST(LoadBuffer, LeavesAnEmptySetAndNoErrorTextForAnUnknownFormat)
{
    CVexoAudioPresetSet set;
    set.AddPreset();
    EXPECT_FALSE(set.LoadBuffer("no preset", 9, ""));
    EXPECT_EQ(set.GetPresetCount(), 0);
    EXPECT_EQ(set.GetErrorText(), "");
}

const std::string kDefaultsSection = R"([HKEY_LOCAL_MACHINE\SOFTWARE\Zarvo Audio\VexoVoice\Presets\Default])"
                                     "\r\n";

Names DisplayNamesOf(const PresetSetList& sets)
{
    Names names;
    for (const auto& set : sets)
        names.push_back(set->GetDisplayName());
    return names;
}

TEST(RegistryText, GivesASetForEachDefaultPresetValueAndThenOneForTheParameters)
{
    const Names lines = {
        "REGEDIT4",
        "\"Param2\"=hex:" + kTwo,
        kDefaultsSection,
        "\"DefaultPreset\"=hex:" + kBlobHead + "\\",
        "  " + kRecordHead + "\\",
        "  " + kOne,
        "\"DefaultPreset_2\"=hex:" + kBlob,
        "\"Other\"=hex:01,02,\\",
        "  03,04",
        "\"DefaultPresetBroken\"=hex:" + kBlobHead,
        "\"DefaultPresetEmpty\"=hex:42,50,41,56,00,00,00,00",
        "[ X]",
        "\"Param9\"=hex:" + kOne,
        "\"Param4294967295\"=hex:" + kOne,
        "\"Param5\"=hex:00,00,00,00,00,00,00",
        "[Y]",
        "\"DefaultPreset\"=hex:" + kBlob,
        "[X",
        "\"Param1\"=hex:" + kOne,
        "\"Param9\"=hex:" + kTwo,
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";

    PresetSetList sets;
    EXPECT_TRUE(ParseRegistryText(text, sets));
    ASSERT_EQ(DisplayNamesOf(sets),
              (Names{"VexoVoice - DefaultPreset", "VexoVoice - DefaultPreset_2", "", "Parameter - Presets"}));
    for (const size_t i : {0, 1, 2})
        EXPECT_EQ(ParamsOf(PresetAt(*sets[i], 0)), (Params{{7, 1}}));
    EXPECT_EQ(NamesOf(*sets[3]), (Names{"Parameter - Presets", "X"}));
    EXPECT_EQ(ParamsOf(PresetAt(*sets[3], 1)), (Params{{1, 1}, {9, 2}, {0xffffffff, 1}}));
}

TEST(RegistryText, AnswersOnlyForWhatItAppendedItself)
{
    PresetSetList sets;
    EXPECT_TRUE(ParseRegistryText("[" + std::string(5000, 'k') + "]\n\"Param1\"=hex:" + kOne, sets));
    EXPECT_FALSE(ParseRegistryText(kDefaultsSection + '\0' + "\n\"Param1\"=hex:" + kOne, sets));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(NamesOf(*sets[0]), Names{std::string(1023, 'k')});
}

TEST(PresetImport, HandsWhatIsNoRegistryTextToTheFormatReaders)
{
    const ByteBuffer blob = Hex("47 44 56 58 10 00 00 00  01 02 07 00 00 00 00 00  00 00 00 00 00 00 f0 3f");
    PresetSetList sets;
    EXPECT_TRUE(LoadPresetSets(blob.data(), "Loud.bin", blob.size(), sets));
    EXPECT_FALSE(LoadPresetSets(blob.data(), nullptr, blob.size() - 1, sets));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(NamesOf(*sets[0]), Names{"Loud"});
}

TEST(PresetImport, NamePredicatesMatchWholeNamesOnly)
{
    EXPECT_TRUE(IsDefaultPresetName("DefaultPreset"));
    EXPECT_FALSE(IsDefaultPresetName("defaultpreset") || IsDefaultPresetName("DefaultPreset2"));
    EXPECT_FALSE(IsNotWildcard("*"));
    EXPECT_TRUE(IsNotWildcard("**") && IsNotWildcard(""));
}

TEST(Csv, HasARowForEachChosenPresetAndAColumnForEachOfTheirIds)
{
    CVexoAudioPresetSet set;
    set.AddPreset(MakePreset({0, 2, 0}, {{153, 1}, {3, -0.123456789}, {153, 5}}, "Movie\0unseen"s)).SetFlags(1);
    set.AddPreset(MakePreset({-1, 1, 4}, {{5000, 1e6}}, R"(12" "sub", 100%s)"));
    set.AddPreset(MakePreset({0, 2, 1}, {{2, 1}}, "Left out"));
    const auto csv = [&](uint32_t mask) {
        ByteBuffer table;
        EXPECT_TRUE(set.WriteCsv(table, mask));
        return std::string(table.begin(), table.end());
    };

    EXPECT_EQ(csv(0), "Name,Default,Output Mode,Sound Mode,[3} BALANCE,[153} LEVELER ACTIVE\r\n"
                      "\"Movie\",Yes,0,2,-0.123457,1\r\n\0"s);
    EXPECT_EQ(csv(6),
              "Name,Default,Output Mode,Sound Mode,Subtype,[3} BALANCE,[153} LEVELER ACTIVE,[5000} <Unknown 5000>\r\n"
              "\"Movie\",Yes,0,2,,-0.123457,1,\r\n"
              "\"12\"\" \"\"sub\"\", 100%s\",,4294967295,1,2,,,1e+06\r\n\0"s);
}

TEST(CSource, ListsTheParametersByNameInThePresetsOrder)
{
    EXPECT_EQ(CVexoAudioPreset{}.WriteCSource(), "");
    EXPECT_EQ(MakePreset({}, {{153, 1}, {3, -2.5}}).WriteCSource(),
              "const int cnParamCount = 2;\r\n"
              "unsigned int anParamIDs[cnParamCount] = \r\n"
              "{\r\n"
              "\tVAAP_LEVELER_ACTIVE,\r\n"
              "\tVAAP_BALANCE,\r\n"
              "};\r\n"
              "\r\n"
              "double adParamValues[cnParamCount] = \r\n"
              "{\r\n"
              "\t1,\t// VAAP_LEVELER_ACTIVE,\r\n"
              "\t-2.5,\t// VAAP_BALANCE,\r\n"
              "};\r\n"
              "\r\n"
              "bool WriteVexoAudioPreset(ZARVOFX hZarvoFX)\r\n"
              "{\r\n"
              "\treturn ZarvoFX_SetParametersArray(hZarvoFX, &anParamIDs[0], &adParamValues[0], cnParamCount);\r\n"
              "}\r\n");
}

} // namespace
