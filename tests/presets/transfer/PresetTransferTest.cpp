/*
 * Loads, lists and saves default presets in the registry, and moves single presets to and from an
 * effect. A slot or effect type selects a product's key, where the names of the values begin with
 * DefaultPreset and go on with the name of the preset. The first tests put bank blobs there and
 * watch what a load does to a set that already holds Earlier. The last two write a preset to an
 * effect process and read one from the values under General.
 */
#include "presets/transfer/DefaultPresets.h"

#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "tests/support/EffectProcess.h"
#include "tests/support/Presets.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

const std::string kProducts = R"(SOFTWARE\Zarvo Audio\)";
const std::string kMainDefaults = kProducts + R"(VexoAudio\Presets\Default)";
const std::string kMainGeneral = kProducts + R"(VexoAudio\General)";
const std::string kVoiceDefaults = kProducts + R"(VexoVoice\Presets\Default)";

// A set and its one preset, both of the given name.
RawValue Bank(const std::string& name)
{
    // The same name goes into header and preset, so a test can see both which values were loaded
    // and which one supplied the header.
    CVexoAudioPresetSet set;
    set.SetHeader({.name = name, .outputModes = {}});
    set.AddPreset(MakePreset({0, 0, 0}, {{7, 1}}, name));
    ByteBuffer blob;
    set.WriteBankBlob(blob);
    return {REG_BINARY, {blob.begin(), blob.end()}};
}

class DefaultPresets : public testing::Test
{
protected:
    DefaultPresets() { set.AddPreset(MakePreset({0, 1, 0}, {{7, 2}}, "Earlier")); }

    ScratchRegistry registry;
    CVexoAudioPresetSet set;
};

TEST_F(DefaultPresets, OfAKeyAreGatheredFromTheValuesWithThePrefix)
{
    PutRawValue(kMainDefaults, "Options", Bank("Options"));
    PutRawValue(kMainDefaults, "defaultpresetLower", Bank("Lower"));
    // The loader minds the case of the prefix and passes over defaultpresetLower, whereas the
    // listing further down includes it.
    EXPECT_FALSE(LoadDefaultPresetsBySlot(0, set));
    EXPECT_FALSE(LoadDefaultPresetsBySlot(3, set));
    EXPECT_EQ(NamesOf(set), Names{"Earlier"});
    EXPECT_EQ(set.GetErrorText(), "");

    PutRawValue(kMainDefaults, "DefaultPreset", Bank("First"));
    PutRawValue(kMainDefaults, "DefaultPresetMovies", Bank("Second"));
    // Slot 2 shares the key of slot 0. The presets of both values are gathered, but the header is
    // that of the last.
    EXPECT_TRUE(LoadDefaultPresetsBySlot(2, set));
    EXPECT_EQ(NamesOf(set), (Names{"First", "Second"}));
    EXPECT_EQ(set.GetHeader().name, "Second");

    Names names{"Kept"};
    // Names are added to those already in the list, with the prefix cut off.
    EXPECT_TRUE(ListDefaultPresetNames(EAPOType::RenderA, names));
    EXPECT_TRUE(ListDefaultPresetNames(EAPOType::VoiceA, names));
    EXPECT_FALSE(ListDefaultPresetNames(EAPOType::Capture, names));
    std::ranges::sort(names);
    EXPECT_EQ(names, (Names{"", "", "Kept", "Lower", "Movies"}));
}

TEST_F(DefaultPresets, OfAKeyAreAnsweredForByTheLastValue)
{
    const struct
    {
        const char* suffix;
        RawValue value;
        bool result;
        Names names;
    } steps[] = {
        {"1", RawValue::Text("Broken"), false, {"Earlier"}},
        {"2", Bank("A"), true, {"A"}},
        {"3", RawValue::Text("Broken"), false, {"A"}},
        {"4", Bank("B"), true, {"A", "B"}},
    };
    // The values pile up in the key, and each load goes through them again. Step 1 finds nothing
    // good and keeps Earlier; step 2 replaces it by A; step 3 still gives A but fails because the
    // last value is broken; step 4 succeeds although 1 and 3 are still broken.
    for (const auto& [suffix, value, result, names] : steps)
    {
        SCOPED_TRACE(suffix);
        PutRawValue("Key", std::string{"DefaultPreset"} + suffix, value);
        EXPECT_EQ(LoadDefaultPresetsFromKey(set, "Key"), result);
        EXPECT_EQ(set.GetErrorText(), result ? "" : "Failed to read from registry");
        EXPECT_EQ(NamesOf(set), names);
    }
}

TEST_F(DefaultPresets, OneValueReplacesTheSetUnlessItIsMissing)
{
    PutRawValue(kVoiceDefaults, "DefaultPresetCalls", Bank("Calls"));
    PutRawValue(kVoiceDefaults, "DefaultPresetBroken", RawValue::Text("Broken"));

    EXPECT_TRUE(LoadDefaultPresetFromRegistry(3, set, "Calls"));
    EXPECT_FALSE(LoadDefaultPresetFromRegistry(3, set, ""));
    EXPECT_EQ(NamesOf(set), Names{"Calls"});
    EXPECT_EQ(set.GetErrorText(), "");

    // Unlike a missing value, a broken one empties the set and sets the error text.
    EXPECT_FALSE(LoadDefaultPresetFromRegistry(3, set, "Broken"));
    EXPECT_EQ(NamesOf(set), Names{});
    EXPECT_EQ(set.GetErrorText(), "Failed to read from registry");
}

TEST_F(DefaultPresets, AreSavedWhereTheSameSlotLoadsThem)
{
    const std::pair<ProductSlot, const char*> products[] = {
        {0, "VexoAudio"},       {1, "VexoVolumeSD"},      {2, "VexoAudio"},     {3, "VexoVoice"},
        {5, "VexoSpeech"},      {6, "VexoAudio_B"},       {7, "VexoVoice_PSS"}, {8, "VexoAudio_DockA"},
        {9, "VexoAudio_DockB"}, {10, "VexoVoice_Dock_A"}, {12, "VexoVoice_B"},  {13, "VexoVoice_Dock_B"},
    };
    for (const auto& [slot, product] : products)
    {
        SCOPED_TRACE(slot);
        const std::string name = "Slot " + std::to_string(slot);
        // The name differs from slot to slot, which matters for 0 and 2: they share a key, and the
        // load must give what was saved last.
        set.GetPresetAt(0)->SetName(name);
        EXPECT_TRUE(SaveDefaultPresetsBySlot(set, slot));

        CVexoAudioPresetSet loaded;
        EXPECT_STREQ(GetDefaultPresetsKeyPathBySlot(slot), (kProducts + product + R"(\Presets\Default)").c_str());
        EXPECT_TRUE(LoadDefaultPresetFromRegistry(slot, loaded, ""));
        EXPECT_EQ(NamesOf(loaded), Names{name});
    }
}

TEST_F(DefaultPresets, OfTheMainProductAreSafeFromSlotsThatNameNoProduct)
{
    PutRawValue(kMainDefaults, "DefaultPreset", Bank("Factory"));
    // These lie in the gaps and beyond both ends of the known slots. They must not fall back on
    // the main key, or the save would overwrite Factory.
    for (const ProductSlot slot : {-1, 4, 11, 14})
    {
        EXPECT_EQ(GetDefaultPresetsKeyPathBySlot(slot), nullptr);
        EXPECT_FALSE(SaveDefaultPresetsBySlot(set, slot));
        EXPECT_FALSE(LoadDefaultPresetsBySlot(slot, set));
        EXPECT_FALSE(LoadDefaultPresetFromRegistry(slot, set, ""));
    }
    EXPECT_EQ(GetRawValue(kMainDefaults, "DefaultPreset"), Bank("Factory"));
}

TEST(EffectTransfer, AWriteSucceedsOnlyWhenTheEffectTookEverything)
{
    const CleanProductKeys keys;
    CVexoAudioPreset preset = MakePreset({}, {{4, 37.5}, {153, 1}});
    preset.AppendChunk(5, {});
    preset.AppendChunk(3, {0x0a, 0xff});

    // With no effect running, everything is still stored.
    EXPECT_FALSE(preset.WriteToEffect(nullptr));
    EXPECT_EQ(GetRawValue(kMainGeneral, "Chunk3"), (RawValue{REG_BINARY, "\x0a\xff"}));

    EffectProcess effect{{.samplePresets = false}};
    // A preset without contents counts as a failure even while the effect is running.
    EXPECT_FALSE(CVexoAudioPreset{}.WriteToEffect(nullptr));
    EXPECT_TRUE(preset.WriteToEffect(nullptr));
    // The parameters travel as one array, the chunk by itself. The empty chunk 5 sends nothing and
    // does not make the write fail.
    EXPECT_EQ(effect.TakeMessages(), (Names{"array of 2", "set VAAP_VEXO_BASS_EFFECT (4) = 37.5",
                                            "set VAAP_LEVELER_ACTIVE (153) = 1", "chunk 3 of 2 bytes: 0a ff"}));

    // The caller's handle is used, and stays open.
    const UniqueZarvoFX second{ZarvoFX_Initialize("APORenderB")};
    preset.SetChunk(5, ByteBuffer(100000));
    // The large chunk makes the write fail, but the parameters have reached the second effect all
    // the same.
    EXPECT_FALSE(preset.WriteToEffect(second.Get()));
    EXPECT_EQ(effect.Value(4, kSecondEffect), 37.5);
    EXPECT_TRUE(ZarvoFX_SetParameter(second.Get(), 4, 1));
}

TEST(EffectTransfer, AReadTakesTheMainIdsThenTheVoiceIdsAndAChunkThatFits)
{
    const ScratchRegistry registry;
    CVexoAudioPreset preset = MakePreset({1, 2, 0}, {{9, 9}}, "Kept");
    // A failed read still empties the preset, so the entry for 9 is gone.
    EXPECT_FALSE(preset.ReadFromEffect(nullptr));
    EXPECT_TRUE(preset.IsEmpty());

    // 2001 is in both catalogues, 1610 only in the voice one, 1063 only in the speech one.
    for (const int id : {4, 1063, 1610, 2001})
        PutRawValue(kMainGeneral, "Param" + std::to_string(id), RawValue::Double(id / 2.0));
    PutRawValue(kMainGeneral, "Chunk0", {REG_BINARY, std::string(2048, 'x')});
    PutRawValue(kMainGeneral, "Chunk1", {REG_BINARY, "y"});
    EXPECT_TRUE(preset.ReadFromEffect(nullptr));
    // Each value is half its id. The main pass gives 4 and 2001, the voice pass 1610 and 2001
    // again, and the repeated entry stays; 1063 is not asked for.
    EXPECT_EQ(ParamsOf(preset), (Params{{4, 2}, {2001, 1000.5}, {1610, 805}, {2001, 1000.5}}));
    EXPECT_EQ(preset.GetChunks(), std::vector<ByteBuffer>{ByteBuffer(2048, 'x')});
    EXPECT_EQ(preset.GetName(), "Kept");

    PutRawValue(kMainGeneral, "Chunk0", {REG_BINARY, std::string(2049, 'x')});
    // One byte more than 2048 and the chunk is left out, yet the read as a whole succeeds.
    EXPECT_TRUE(preset.ReadFromEffect(nullptr));
    EXPECT_EQ(preset.GetChunkCount(), 0);
}

} // namespace
