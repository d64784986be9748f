// What the validators' own tests cannot show: the rule grammar, the limits of a line, and odd sets.
#include "presets/validation/BaseChecks.h"
#include "presets/validation/ModeChecks.h"
#include "presets/validation/NamedTriple.h"
#include "presets/validation/ParameterChecks.h"
#include "presets/validation/PresetChecks.h"
#include "presets/validation/ProductLayout.h"
#include "presets/validation/Report.h"
#include "presets/validation/StructureChecks.h"
#include "tests/presets/validation/ReportLines.h"
#include "tests/support/Presets.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace
{

using Ids = std::vector<uint32_t>;

TEST(PresetSelector, ReadsListsAndRanges)
{
    // The ids come out sorted, and a range whose end lies below its start adds nothing. An item
    // that cannot be read ends the list but keeps what came before it: "1,,2" gives 1. After a
    // second dash or a semicolon the later number takes over, so "1-5;3" runs from 1 to 3. A lone
    // star reads as -2 in unsigned form.
    const std::pair<const char*, Ids> fields[] = {
        {"153, 27 ,+3 ", {3, 27, 153}},
        {"1005,1051-1053,1064-1064", {1005, 1051, 1052, 1053, 1064}},
        {"1-9-3", {1, 2, 3}},
        {"3-1,7", {7}},
        {"4,5-", {4}},
        {"1;2", {2}},
        {"1 2", {}},
        {"1-5;3", {1, 2, 3}},
        {"1,,2", {1}},
        {"1, *,2", {1}},
        {"*", {0xFFFFFFFE}},
        {"1|2", {1}},
        {"2147483646-2147483647", {2147483646, 2147483647}},
        {"", {}},
    };
    for (const auto& [field, ids] : fields)
        EXPECT_EQ(PresetSelector((std::string("0|0|0|") + field).c_str()).GetParameterIds(), ids) << field;
}

TEST(PresetSelector, SelectsByModeAndSubTypeInListOrder)
{
    CVexoAudioPresetSet set;
    for (const PresetKey& key : {PresetKey{1, 2, 5}, {0, 0, 0}, {0, 2, 1}, {-1, -1, 0x80000000}})
        set.AddPreset(MakePreset(key, {}));

    // A type number here is the printed index plus one, with 0 for the base: 3 picks mask 5,
    // printed as 2, and 32 picks bit 31. As a mode, -2 is the same as a star. Fewer than three
    // fields, or a star followed by a space, selects nothing.
    const std::pair<const char*, std::string> rules[] = {
        {"*|*|*", "[1, 2, 2][0, 0][0, 2, 0][-1, -1, 31]"},
        {"0|*|*", "[0, 0][0, 2, 0]"},
        {"*|2|*", "[1, 2, 2][0, 2, 0]"},
        {"*|*|0,3|27", "[1, 2, 2][0, 0]"},
        {"-1|-2|32", "[-1, -1, 31]"},
        {"*|*", ""},
        {"* |*|*", ""},
        {"", ""},
    };
    for (const auto& [rule, expected] : rules)
    {
        std::string selected;
        for (const CVexoAudioPreset* preset : PresetSelector(rule).SelectPresets(set))
            selected += FormatPresetId(preset);
        EXPECT_EQ(selected, expected) << rule;
    }
}

TEST(PresetSelector, LooksForMissingPresetsByBitIndex)
{
    CVexoAudioPresetSet set;
    for (const PresetKey& key : {PresetKey{0, 1, 0}, {0, 1, 8}, {1, 1, 1}, {1, 1, 12}})
        set.AddPreset(MakePreset(key, {}));

    // Here, unlike in a selection, type 0 is bit 0 and not the base. So the base in mode [0, 1]
    // does not count as mask 1, and mask 12 does not stand in for index 3, which is mask 8.
    EXPECT_EQ(PresetSelector("1,0|1|3,0").FindMissingPresets(set),
              (std::vector<MissingPresetId>{{0, 1, 0}, {1, 1, 3}}));
    EXPECT_TRUE(PresetSelector("0|1|35").FindMissingPresets(set).empty());
    EXPECT_TRUE(PresetSelector("0|*|0").FindMissingPresets(set).empty());
}

TEST(Report, KeepsTheLastIdentifierOfEachKind)
{
    const CVexoAudioPreset preset = MakePreset({1, 3, 16}, {});
    const MissingPresetId missing{0, 1, 2};
    // These calls leave their text behind, and a null pointer then returns it again. The two kinds
    // keep separate texts, or the second call would have replaced the first.
    FormatPresetId(&preset);
    FormatMissingPresetId(&missing);
    EXPECT_STREQ(FormatPresetId(nullptr), "[1, 3, 4]");
    EXPECT_STREQ(FormatMissingPresetId(nullptr), "[0, 1, 2]");
    EXPECT_EQ(FormatIdList({0xFFFFFFFF}), "(-1)");
}

TEST(NamedTriple, RepeatsTheLeadingNumber)
{
    std::vector<NamedTriple> list;
    AppendNamedTriple(list, 1, "text", 2);
    const auto& [text, first, second, third] = list.at(0);
    EXPECT_EQ(std::tie(text, first, second, third), std::tuple("text", 2, 1, 1));
}

TEST(ProductLayout, DependsOnTypeVersionAndVariant)
{
    // Each expected array holds output modes, sound modes, sub-types and default sound mode, in
    // that order, with -1 for no default. Version 6 of the first group gets the counts of version
    // 3, not those of 5.
    const struct
    {
        Ids productTypes;
        int32_t majorVersion;
        bool variant;
        std::array<int32_t, 4> expected;
    } cases[] = {
        {{0, 1, 2}, 3, true, {6, 4, 6, 1}},  {{0, 1, 2}, 5, false, {7, 5, 6, 4}},
        {{0, 1, 2}, 6, false, {6, 4, 6, 1}}, {{3, 5, 6}, 4, false, {2, 3, 4, 0}},
        {{3, 5, 6}, 1, true, {2, 3, 6, 1}},  {{8}, 3, true, {6, 0, 0, -1}},
        {{8}, 4, true, {7, 0, 0, -1}},       {{4, 7, 9, 0xFFFFFFFF}, 4, true, {0, 0, 0, -1}},
    };
    for (const auto& [productTypes, majorVersion, variant, expected] : cases)
    {
        for (const uint32_t type : productTypes)
        {
            const std::array layout{ExpectedOutputModeCount(type, majorVersion),
                                    ExpectedSoundModeCount(type, majorVersion), ExpectedSubTypeCount(type, variant),
                                    ExpectedDefaultSoundMode(type, majorVersion, variant)};
            EXPECT_EQ(layout, expected) << "type " << type << ", version " << majorVersion;
        }
    }
}

struct Checks : testing::Test
{
    // Tests keep the returned reference while they add more presets, so an earlier preset must
    // stay at its address as the set grows.
    CVexoAudioPreset& Add(const PresetKey& key, const Params& params = {}, bool isDefault = false)
    {
        CVexoAudioPreset& preset = set.AddPreset(MakePreset(key, params));
        preset.SetFlags(isDefault);
        return preset;
    }

    Lines TakeLines() { return LinesOf(std::exchange(report, {})); }

    CVexoAudioPresetSet set;
    std::string report;
};

TEST_F(Checks, CutALongLineAndStillEndIt)
{
    EXPECT_TRUE(AppendReportLine(true, report, "passed"));
    EXPECT_FALSE(AppendReportLine(false, report, "%s", std::string(2000, 'x').c_str()));
    // The cut leaves 1023 characters and the line end comes on top, so a cut line cannot run into
    // the next one. A condition that holds writes nothing.
    EXPECT_EQ(report, std::string(1023, 'x') + "\r\n");
    report.clear();

    CVexoAudioPreset& a = Add({0, 0, 4}, {{2, 0}});
    CVexoAudioPreset& b = Add({0, 0, 8});
    // The name is data for the message: its percent signs must appear as they are and not be taken
    // for format directives.
    a.SetName("%s%n" + std::string(400, 'x'));
    CheckSameParameterIds(&a, &b, report);
    std::string expected = "[0, 0, 2] Parameter \"MUTE\" (param 2) exist in preset \"%s%n";
    expected.resize(299, 'x');
    EXPECT_EQ(TakeLines(), Lines{expected});

    for (uint32_t id = 1000; id < 1200; ++id)
        b.AppendParam(id, 0);
    EXPECT_FALSE(CheckSubPresetParametersMatch(set, report));
    EXPECT_EQ(TakeLines().at(0).size(), 499u);
}

TEST_F(Checks, JudgeTheFirstEntryOfAnIdAndNeverPassANaN)
{
    const CVexoAudioPreset& preset = Add({0, 0, 0}, {{2, 0}, {2, 1}, {5000, NAN}});
    RequireValue(&preset, 2, 0, report);
    // NaN makes every ordering comparison false, so a test for "differs by too much" would let it
    // through; the check has to demand closeness instead.
    RequireValue(&preset, 5000, 1e6, report, kToSixDecimals);
    EXPECT_EQ(TakeLines(), Lines{"[0, 0] Parameter \"<Unknown 5000>\" (param 5000) value must be 1e+06"});
}

TEST_F(Checks, HoldTheFirstEntryOfARepeatedIdAgainstTheBase)
{
    Add({0, 0, 0}, {{154, -20}, {310, 0}});
    Add({0, 0, 1}, {{154, -20}, {310, 3}, {154, 5}, {310, 0}});
    CheckValuesEqualBase(&set, 0, 0, report);
    // Id 310 stands twice in the sub-preset and is reported for each entry, both times with the
    // first value, 3. The later 5 of id 154 goes unseen because its first entry equals the base.
    EXPECT_EQ(TakeLines(),
              Lines(2, "[0, 0, 0] LEVELER MAKEUP (param 310) value (=3) is different than base value (=0)"));
}

TEST_F(Checks, HoldTheFirstEntryOfAnIdAgainstTheBaseHoweverLargeTheId)
{
    const struct
    {
        uint32_t id;
        const char* line;
    } cases[] = {
        {27, "[0, 0, 0] IVOLUME TRIM OUTPUT (param 27) value (=3) is different then base value (=0)"},
        {5000, "[0, 0, 0] <Unknown 5000> (param 5000) value (=3) is different then base value (=0)"},
        {UINT32_MAX, "[0, 0, 0] <Unknown -1> (param -1) value (=3) is different then base value (=0)"},
    };
    for (const auto& [id, line] : cases)
    {
        set.Clear();
        // Reading the last entries instead would give 0 against 3, so the printed values show
        // which entry each side used.
        Add({0, 0, 0}, {{id, 0}, {153, 1}, {id, 3}});
        Add({0, 0, kOffMask}, {{id, 3}, {153, 1}, {id, 0}});
        CheckOffNormalMidnight(&set, 0, 0, report);
        EXPECT_EQ(TakeLines(), Lines(2, line)) << id;
    }
}

TEST_F(Checks, SkipANullSet)
{
    CheckSubPresetExists(nullptr, 0, 0, 0, report);
    for (const auto check : {CheckOffNormalMidnight, CheckVolumeOffSubPreset, CheckValuesEqualBase, CheckFirstSubPreset,
                             CheckEqBandDefaults, CheckPeq2Default})
        check(nullptr, 0, 0, report);
    EXPECT_EQ(report, "");
}

TEST_F(Checks, ListDuplicatesBySignedModeAndUnsignedMask)
{
    for (int copy = 0; copy < 2; ++copy)
    {
        Add({0, 0, 0x80000000});
        Add({0, 0, 8});
        Add({-1, 5, 0});
    }
    Add({0, 0, 8});
    CheckDuplicatePresets(set, report);
    // -1 sorts before 0 as a signed mode, while 0x80000000 sorts after 8 as an unsigned mask,
    // though it is printed signed. These lines show the raw mask and not its bit index.
    EXPECT_EQ(TakeLines(), (Lines{"[-1, 5, 0] has 2 presets for the same output/sound/type combination",
                                  "[0, 0, 8] has 3 presets for the same output/sound/type combination",
                                  "[0, 0, -2147483648] has 2 presets for the same output/sound/type combination"}));
}

TEST_F(Checks, FileTheLaterOfTwoPresetsInOnePlace)
{
    Add({0, 0, 0}, {{27, 0}}, true);
    Add({0, 0, 0}, {{27, 1}});
    Add({0, 0, 5}, {{27, 2}});
    Add({0, 0, 4}, {{153, 0}});

    EXPECT_TRUE(CheckOneDefaultPerOutput(set, report));
    // The later base, without the flag, has taken the place of the default one. The missing flag
    // is written to the report, yet the result stays true.
    EXPECT_EQ(TakeLines(), Lines{"[0, x] Default flag was not defined to any of the sound modes"});

    // Masks 4 and 5 are one sub-type.
    EXPECT_FALSE(CheckRequiredSubPresetParameters(set, report));
    EXPECT_EQ(TakeLines(), Lines{"[0, 0, 2] preset MUST contain (27) parameters."});
    // This check goes through the selected presets themselves, so masks 5 and 4 are both judged,
    // and against the later base, where id 27 is 1.
    EXPECT_FALSE(CheckParametersAgainstBase(set, report, "*|*|*|27", 0));
    EXPECT_EQ(TakeLines(),
              (Lines{"[0, 0, 2] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
                     "[0, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=2) is different then base value (=1)."}));
}

TEST_F(Checks, ReadTheBaseBeforeSortingItAndASubPresetAfter)
{
    const CVexoAudioPreset& base = Add({0, 0, 0}, {{27, 1}, {27, 2}, {3, 0}});
    Add({0, 0, 4}, {{27, 1}, {27, 2}});

    EXPECT_FALSE(CheckParametersAgainstBase(set, report, "*|*|*|27", 0));
    EXPECT_EQ(TakeLines(),
              Lines{"[0, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=2) is different then base value (=1)."});
    // The check itself sorts the presets in the set and keeps the last entry of a repeated id. The
    // base value 1 was read before that; on the second run it is 2, and the same sub-preset
    // passes.
    EXPECT_EQ(ParamsOf(base), (Params{{3, 0}, {27, 2}}));
    EXPECT_TRUE(CheckParametersAgainstBase(set, report, "*|*|*|27", 0));
}

TEST_F(Checks, CompareNothingInAModeWithoutABase)
{
    Add({0, 0, 2}, {{20, 1}}, true);
    Add({0, 0, 4}, {{27, -6}, {153, 1}}, true);
    Add({0, 0, 8}, {{17, -90}, {153, 1}}, true);

    EXPECT_TRUE(CheckValueByDefaultSubPreset(set, report, 0, /*whenNoDefault=*/false));
    EXPECT_TRUE(CheckValueByDefaultSubPreset(set, report, 1, /*whenNoDefault=*/true));
    EXPECT_TRUE(CheckDefaultSubPresetsAgainstBase(set, report));
    EXPECT_TRUE(CheckDefaultWhenBaseParameterZero(set, report));
    EXPECT_TRUE(CheckMinimumWhenSubPresetDefault(set, report, -80));
    EXPECT_TRUE(CheckParameterTable(set, report, "*|*|*", {}));
    EXPECT_EQ(report, "");

    EXPECT_FALSE(CheckParametersAgainstBase(set, report, "*|*|*|27", 9));
    EXPECT_EQ(TakeLines(), (Lines{"[0, 0, 1] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
                                  "[0, 0, 3] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist."}));
}

TEST_F(Checks, NeverTakeAnEmptySubPresetAsTheReference)
{
    // With this preset as the reference the next two would both fail. Order and values play no
    // part, and the last preset, in another sound mode, is not held against these.
    Add({0, 0, 4});
    Add({0, 0, 8}, {{153, 0}, {27, 0}});
    Add({0, 0, 16}, {{27, 1}, {153, 1}});
    Add({0, 1, 4}, {{3, 0}});
    EXPECT_TRUE(CheckSubPresetParametersMatch(set, report));
    EXPECT_EQ(report, "");
}

TEST_F(Checks, CompareListedOrUnlistedParametersWithTheFirstPreset)
{
    Add({0, 0, 0}, {{27, 0}, {3, 0}});
    Add({0, 1, 0}, {{3, 0}, {27, 0.0000001}});
    Add({0, 2, 0}, {{27, 0}});

    // The first flag adds the values to the comparison; the second takes the listed parameters
    // when true and the unlisted ones when false. A rule that selects no preset passes.
    EXPECT_TRUE(CheckParameterSetsMatch(set, report, "1|*|*", true, false));
    EXPECT_TRUE(CheckParameterSetsMatch(set, report, "*|*|*|27", false, true));
    EXPECT_FALSE(CheckParameterSetsMatch(set, report, "*|*|*", false, false));
    EXPECT_EQ(TakeLines(), Lines{"[0, 2] parameters do not match with [0, 0]."});
    // Values must be equal exactly here: 0.0000001 against 0 is a mismatch.
    EXPECT_FALSE(CheckParameterSetsMatch(set, report, "*|*|*|27", true, true));
    EXPECT_EQ(TakeLines(), Lines{"[0, 1] parameters and their values do not match with [0, 0]."});
    EXPECT_FALSE(CheckParameterSetsMatch(set, report, "*|*|*|27", true, false));
    EXPECT_EQ(TakeLines(), Lines{"[0, 2] parameters and their values do not match with [0, 0]."});
}

} // namespace
