/*
 * Checks how a preset stores its parameters and chunks, and how a set finds, merges and copies
 * presets. Both kinds of entry are kept in ordered lists, and a parameter id may occur more than
 * once, so the tests look at order and repetition as well as values. The SetWithSubPresets fixture
 * adds masks in an order that is not numerical, which tells list order from mask order, and its
 * tests refer to the presets by position. The mode queries run on the same fixture.
 */
#include "presets/model/ModeQueries.h"
#include "tests/support/Presets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(Preset, LooksUpTheFirstEntryOfAnIdAndRemovesThemAll)
{
    CVexoAudioPreset preset = MakePreset({}, {{5, 0.5}, {7, 1}, {7, 2}, {9, 3}});
    // This changes just the first of the two entries for 7, and the new id 1 goes to the end.
    // RemoveParam later takes out both 7s at once, so a second call finds none.
    preset.SetParam(7, 4);
    preset.SetParam(1, 6);
    EXPECT_EQ(ParamsOf(preset), (Params{{5, 0.5}, {7, 4}, {7, 2}, {9, 3}, {1, 6}}));

    double value = 0;
    int32_t position = 0;
    EXPECT_TRUE(preset.GetParam(7, &value, &position));
    // A failed lookup must leave value and position as the successful one set them.
    EXPECT_FALSE(preset.GetParam(8, &value, &position));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(position, 1);

    EXPECT_TRUE(preset.RemoveParam(7));
    EXPECT_FALSE(preset.RemoveParam(7));
    EXPECT_EQ(ParamsOf(preset), (Params{{5, 0.5}, {9, 3}, {1, 6}}));
}

TEST(Preset, TakesChunksByPositionAndRefusesPositionsOutsideItsLists)
{
    CVexoAudioPreset preset = MakePreset({}, {{1, 2}, {3, 4}});
    preset.SetChunk(8, {1});
    preset.SetChunk(0, {2});
    // Id 8 already sits at position 0, so its bytes are replaced there, and id 0 stays at position
    // 1. An id says nothing about a position.
    preset.SetChunk(8, {3, 4});

    uint32_t id = 0;
    double value = 0;
    ByteBuffer chunk;
    EXPECT_TRUE(preset.GetParamAt(1, &id, &value));
    EXPECT_TRUE(preset.GetChunkAt(0, chunk));
    for (const int32_t position : {-1, 2})
    {
        EXPECT_FALSE(preset.GetParamAt(position, &id, &value));
        EXPECT_FALSE(preset.GetChunkAt(position, chunk));
        EXPECT_FALSE(preset.RemoveParamAt(position));
        EXPECT_FALSE(preset.RemoveChunkAt(position));
        EXPECT_EQ(preset.GetChunkSizeAt(position), 0u);
    }
    EXPECT_EQ(std::pair(id, value), std::pair(3u, 4.0));
    EXPECT_EQ(chunk, (ByteBuffer{3, 4}));

    EXPECT_TRUE(preset.RemoveChunkAt(0));
    EXPECT_EQ(preset.FindChunkIndex(0), 0);
    EXPECT_EQ(preset.GetChunkSizeAt(0), 1u);
}

TEST(Preset, CanonicalOrderIsAscendingAndKeepsTheLastValueOfAnId)
{
    CVexoAudioPreset preset = MakePreset({}, {{5, 1}, {0x80000000, 4}, {3, 2}, {5, 3}});
    // Of the two entries for 5 the later value, 3, stays. Ids compare as unsigned, or 0x80000000
    // would come before 3.
    preset.Canonicalize();
    EXPECT_EQ(ParamsOf(preset), (Params{{3, 2}, {5, 3}, {0x80000000, 4}}));

    preset.AppendParam(0x80000000, 5); // still ascending, but repeated
    preset.Canonicalize();
    EXPECT_EQ(ParamsOf(preset), (Params{{3, 2}, {5, 3}, {0x80000000, 5}}));
}

TEST(Preset, OnlyAnOverlayOfHigherPriorityReplacesValues)
{
    const auto overlaid = [](uint8_t sourcePriority) {
        CVexoAudioPreset target = MakePreset({}, {{7, 1}});
        CVexoAudioPreset source = MakePreset({}, {{7, 2}, {8, 3}});
        target.SetPriority(1);
        source.SetPriority(sourcePriority);
        target.Overlay(source);
        return ParamsOf(target);
    };
    // As a signed byte 200 would be negative and lose to 1, so priorities have to compare as
    // unsigned.
    EXPECT_EQ(overlaid(200), (Params{{7, 2}, {8, 3}}));
    // With equal priority the source is appended and id 7 occurs twice; since a lookup takes the
    // first entry, it still gives the target's 1.
    EXPECT_EQ(overlaid(1), (Params{{7, 1}, {7, 2}, {8, 3}}));
}

TEST(Preset, ResetKeepsWhereItBelongs)
{
    CVexoAudioPreset preset = MakePreset({1, 2, 4}, {{1, 1}}, "Movie");
    preset.SetChunk(0, {1});
    preset.SetPluginName("Plug-in");
    preset.SetSourceName("File");
    preset.SetNote("Note");
    preset.SetFlags(CVexoAudioPreset::kDefaultFlag);

    preset.Reset();
    EXPECT_TRUE(preset.IsEmpty());
    // Joined, the four texts equal Note only if the other three are blank.
    EXPECT_EQ(preset.GetName() + preset.GetPluginName() + preset.GetSourceName() + preset.GetNote(), "Note");
    EXPECT_EQ(preset.GetKey(), (PresetKey{1, 2, 4}));
    EXPECT_TRUE(preset.IsDefault());
}

TEST(Preset, EqualityIsThatOfTheContentsInOrder)
{
    const CVexoAudioPreset preset = MakePreset({0, 0, 0}, {{1, 0.0}, {2, 5}}, "One");
    // Key and name do not count, and values compare as numbers, not as bytes: -0.0 equals 0.0, and
    // NAN differs even from itself.
    EXPECT_TRUE(preset == MakePreset({1, 2, 4}, {{1, -0.0}, {2, 5}}, "Other"));
    EXPECT_TRUE(preset != MakePreset({}, {{2, 5}, {1, 0.0}}));
    EXPECT_TRUE(MakePreset({}, {{1, NAN}}) != MakePreset({}, {{1, NAN}}));

    CVexoAudioPreset first = preset;
    CVexoAudioPreset second = preset;
    first.SetChunk(0, {1, 2});
    second.SetChunk(0, {1, 3});
    EXPECT_TRUE(first != second);
}

TEST(PresetSet, NamesANewPresetAfterItsSourceFile)
{
    // Just the last extension goes, and a dot in a folder name or at the start of a file name
    // begins none. Folders are cut at backslashes but not at slashes, so D:/presets stays. The
    // name is limited to 259 characters, while the source name keeps its 300.
    const std::pair<std::string, std::string> cases[] = {
        {R"(C:\Presets\Movie.old.dat)", "Movie.old"},   {R"(C:\My.Dir\Movie)", "Movie"},
        {R"(C:\Presets\.hidden)", ".hidden"},           {"D:/presets/Loud.bin", "D:/presets/Loud"},
        {std::string(300, 'x'), std::string(259, 'x')}, {"", ""},
    };
    for (const auto& [source, name] : cases)
    {
        CVexoAudioPresetSet set;
        const CVexoAudioPreset* preset = set.FindOrCreatePreset(source.c_str(), 1, 2);
        EXPECT_EQ(preset->GetName(), name);
        EXPECT_EQ(preset->GetSourceName(), source);
        EXPECT_EQ(preset->GetKey(), (PresetKey{1, 2, 0}));
    }
}

// One mode with presets of several masks, each holding its mask as its one id, and a preset of another mode.
class SetWithSubPresets : public testing::Test
{
protected:
    // Positions 0 to 5 hold the masks 12, 0, 4, 2, 6 and 1 of the first mode, and position 6 holds
    // the preset of the other mode.
    SetWithSubPresets()
    {
        for (const uint32_t mask : {12u, 0u, 4u, 2u, 6u, 1u})
            set.AddPreset(MakePreset({0, 1, mask}, {{mask, 1}}, std::to_string(mask)));
        set.AddPreset(MakePreset({2, 3, 2}, {{99, 1}}));
    }

    CVexoAudioPresetSet set;
};

TEST_F(SetWithSubPresets, FindsTheFirstMatch)
{
    EXPECT_EQ(set.IndexOfPreset(set.FindPreset(0, 1, 4)), 2);
    EXPECT_EQ(set.FindPreset(0, 1, 8), nullptr);
    // The mask is not considered here: the first preset of the mode is taken, though its mask is
    // 12, and nothing is created.
    EXPECT_EQ(set.IndexOfPreset(set.FindOrCreatePreset(nullptr, 0, 1)), 0);
    EXPECT_EQ(set.IndexOfPreset(set.FindOrCreatePresetByName("6", true)), 4);
    EXPECT_EQ(set.FindOrCreatePresetByName("New", false), nullptr);
    EXPECT_EQ(set.IndexOfPreset(set.FindOrCreatePresetByName("New", true)), 7);

    CVexoAudioPreset* found[8] = {};
    uint32_t count = 5;
    // One shared bit is enough. Against 10, which is 8 + 2, mask 12 shares the 8, and masks 2 and
    // 6 share the 2. The 5 in count gives way to 3.
    set.CollectPresetsByMask(0, 1, 10, found, &count);
    EXPECT_EQ(std::vector(found, found + count),
              (std::vector{set.GetPresetAt(0), set.GetPresetAt(3), set.GetPresetAt(4)}));
}

TEST_F(SetWithSubPresets, AppliesThoseWhollyWithinTheMaskInListOrder)
{
    CVexoAudioPreset target;
    // Masks 4, 2 and 6 have no bit outside 6, whereas 12 and 1 do. Mask 0 is left out although it
    // has no such bit either.
    set.ApplySubPresets(target, 0, 1, 6);
    EXPECT_EQ(target.GetParamIds(), (std::vector<uint32_t>{4, 2, 6}));
}

TEST_F(SetWithSubPresets, DefaultTypeJoinsTheMasksOfTheModesDefaultPresets)
{
    // The lowest flag bit marks a default. Masks 12, 0 and 1 join to 13; the 2 at position 3 lacks
    // that bit, and the 2 at position 6 belongs to another mode.
    for (const int32_t position : {0, 1, 5, 6})
        set.GetPresetAt(position)->SetFlags(0x8001);
    set.GetPresetAt(3)->SetFlags(0x8000);
    EXPECT_EQ(set.GetDefaultType(0, 1), 13u);
    EXPECT_EQ(set.GetDefaultType(0, 0), 0u);
}

TEST_F(SetWithSubPresets, ACopyIsDeepAndSetsOfDifferentLengthsAreUnequal)
{
    set.SetHeader({.name = "Bank", .productType = 3, .leadingVersionByte = 9, .outputModes = {{1, "Speakers"}}});
    set.SetVersion(4, 1, 7);
    set.SetErrorText("Error");
    set.SetDisplayName("Shown");

    CVexoAudioPresetSet copy{set};
    EXPECT_TRUE(copy == set);
    EXPECT_TRUE(copy.RemovePresetAt(6));
    EXPECT_FALSE(copy.RemovePresetAt(6));
    EXPECT_TRUE(copy != set);

    // Clearing the original must not reach the copy. Clear drops the presets, the header and the
    // error text but leaves the display name.
    set.Clear();
    EXPECT_TRUE(set != copy);
    EXPECT_TRUE(set.GetHeader() == PresetSetHeader{});
    EXPECT_EQ(set.GetErrorText() + set.GetDisplayName(), "Shown");

    EXPECT_EQ(NamesOf(copy), (Names{"12", "0", "4", "2", "6", "1"}));
    EXPECT_EQ(copy.GetErrorText(), "Error");
    EXPECT_TRUE(copy.GetHeader() == (PresetSetHeader{"Bank", 3, 9, 4, 1, 7, {}, {{1, "Speakers"}}}));
}

TEST_F(SetWithSubPresets, CanBeItsOwnSource)
{
    EXPECT_EQ(set.CopyFrom(set).GetPresetCount(), 7);
    // The source grows during the call, so just the 7 presets present at the start may be copied.
    // That makes 14, and the next copy lands at position 14.
    set.AppendCopies(set);
    EXPECT_EQ(set.AddPresetCopy(*set.GetPresetAt(0)), 14);
}

TEST_F(SetWithSubPresets, ModeQueriesTakeOneModeAsGivenOrAllThatHavePresets)
{
    set.AddPreset(MakePreset({0, 4, 0}, {}));
    const auto outputs = [&](OutputMode output) {
        ModeSet modes;
        CollectOutputModes(modes, set, output);
        return modes;
    };
    const auto sounds = [&](OutputMode output, SoundMode sound, ModeSet modes = {}) {
        CollectSoundModes(modes, set, output, sound);
        return modes;
    };

    EXPECT_EQ(outputs(kAllModes), (ModeSet{0, 2}));
    EXPECT_EQ(outputs(7), ModeSet{7});
    EXPECT_EQ(outputs(-1), ModeSet{});
    EXPECT_EQ(sounds(0, kAllModes), (ModeSet{1, 4}));
    EXPECT_EQ(sounds(1, kAllModes), ModeSet{});
    // A request for all sound modes leaves a set that already holds something as it is, though
    // output mode 0 has presets in 1 and 4. A single mode, as in the next line, is added.
    EXPECT_EQ(sounds(0, kAllModes, {5}), ModeSet{5});
    EXPECT_EQ(sounds(1, 0, {5}), (ModeSet{0, 5}));
    EXPECT_EQ(sounds(0, -2), ModeSet{});
}

TEST(PresetSet, IsEmptyUntilAPresetHoldsSomething)
{
    CVexoAudioPresetSet set;
    set.AddPreset();
    CVexoAudioPreset& preset = set.AddPreset();
    EXPECT_TRUE(set.IsEmpty());
    preset.SetChunk(0, {});
    EXPECT_FALSE(set.IsEmpty());
}

} // namespace
