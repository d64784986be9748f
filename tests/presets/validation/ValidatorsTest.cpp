// Each product has a set built to its rules, and a table of ways to break it.
#include "presets/validation/Validators.h"

#include "tests/presets/validation/ReportLines.h"
#include "tests/support/Presets.h"

#include <functional>
#include <stdexcept>

namespace
{

using Set = CVexoAudioPresetSet;
using Edit = std::function<void(Set&)>;
using Validator = std::function<std::string(Set&)>;

CVexoAudioPreset& At(Set& set, const PresetKey& key)
{
    CVexoAudioPreset* preset = set.FindPreset(key.outputMode, key.soundMode, key.typeMask);
    // Stops the test when a row names a preset that the set does not hold, before anything can
    // touch a null pointer. For the same reason a row cannot edit a preset after it has dropped
    // it.
    if (!preset)
        throw std::out_of_range("the set has no such preset");
    return *preset;
}

void Add(Set& set, const PresetKey& key, const Params& params, bool isDefault = false, const char* name = "sub")
{
    set.AddPreset(MakePreset(key, params, name)).SetFlags(isDefault);
}

Edit Put(PresetKey key, uint32_t id, double value)
{
    // The key, id and value are captured by copy, because the edit runs later, inside Expect. A
    // parameter that the preset lacks is added, as the rows that put ids such as 175 rely on.
    return [=](Set& set) { At(set, key).SetParam(id, value); };
}

Edit Remove(PresetKey key, uint32_t id)
{
    return [=](Set& set) { At(set, key).RemoveParam(id); };
}

Edit FlipDefault(PresetKey key)
{
    return [=](Set& set) { At(set, key).SetFlags(!At(set, key).IsDefault()); };
}

Edit Rename(PresetKey key, const char* name)
{
    // Keeps the pointer and not the text, so the name must outlive the edit; string literals do.
    return [=](Set& set) { At(set, key).SetName(name); };
}

Edit Drop(PresetKey key)
{
    return [=](Set& set) { set.RemovePresetAt(set.IndexOfPreset(&At(set, key))); };
}

Edit Copy(PresetKey from, PresetKey to)
{
    return [=](Set& set) { set.AddPreset(At(set, from)).SetKey(to); };
}

Edit Version(uint8_t majorVersion, uint8_t minorVersion = 0)
{
    return [=](Set& set) { set.SetVersion(majorVersion, minorVersion, 0); };
}

Edit ProductType(uint32_t type)
{
    return [=](Set& set) { set.SetProductType(type); };
}

// The tables of breakages: a sound set, its validator, and the lines that it gets even so.
struct Product
{
    Set sound;
    Validator validate;
    // Each of these must turn up exactly once, for every row. They are taken out before the rest
    // is compared, so a row lists just what its own edits cause.
    Lines unavoidable = {};

    // As a default argument, __builtin_LINE() is evaluated at the call, so a failure names the row
    // of the table and not a line in here.
    void Expect(std::initializer_list<Edit> edits, const Lines& expected, int row = __builtin_LINE()) const
    {
        const testing::ScopedTrace trace(__FILE__, row, "this row");
        // Edits work on a copy, so rows do not affect each other. The validator gets the same copy
        // and may change it as it goes.
        Set set(sound);
        for (const Edit& edit : edits)
            edit(set);

        Lines lines = LinesOf(validate(set));
        // std::erase removes every equal line and returns how many there were, so a doubled line
        // fails as well as a missing one.
        for (const std::string& line : unavoidable)
            EXPECT_EQ(std::erase(lines, line), 1u) << line;
        // The order counts too: expected lines stand in the order in which the validator writes
        // them, not that of the edits.
        EXPECT_EQ(lines, expected);
    }
};

Params Peq2Params()
{
    Params params{{39, 0}};
    for (uint32_t band = 0; band < 10; ++band)
    {
        // Each band has five ids in a row, and bands start ten apart: type, frequency, gain, Q and
        // active. Band 0 has 45 to 49 with frequency 32; band 9 has 135 to 139 with 32 << 9 =
        // 16384. The first and the last band have a Q of their own.
        const uint32_t id = 45 + 10 * band;
        const double q = band == 0 ? 0.4 : band == 9 ? 0.70710678 : 3;
        params.insert(params.end(), {{id, 0}, {id + 1, 32 << band}, {id + 2, 0}, {id + 3, q}, {id + 4, 1}});
    }
    return params;
}

// The volume effect and the leveler are on in every mode, and the last sound mode is the default.
Set SixSubPresetSet(uint32_t productType, uint8_t majorVersion, int32_t outputModes,
                    const std::vector<const char*>& names)
{
    Set set;
    set.SetProductType(productType);
    set.SetVersion(majorVersion, 0, 0);
    for (int32_t o = 0; o < outputModes; ++o)
    {
        int32_t s = 0;
        for (const char* name : names)
        {
            // The default test compares pointers and not text, so the names of one set must be
            // different literals. The volume and leveler switches here, ids 20 and 153, decide
            // which of the sub-presets below have to be default.
            Add(set, {o, s, 0}, {{17, -80}, {20, 1}, {26, 0}, {27, 0}, {153, 1}, {154, -20}}, name == names.back(),
                name);
            Add(set, {o, s, 1},
                {{1, 0},
                 {6, 0},
                 {9, 0},
                 {13, 0},
                 {20, 0},
                 {21, 0},
                 {30, 0},
                 {150, 0},
                 {153, 0},
                 {154, -20},
                 {177, 0},
                 {180, 0}});
            // Holds exactly the seven parameters demanded of VolumeOff from output mode 1 on; one
            // more or one fewer brings a line.
            Add(set, {o, s, 2}, {{14, 0}, {15, -80}, {16, 0}, {17, -140}, {19, 1}, {20, 1}, {33, 1}});
            Add(set, {o, s, 4}, {{27, 0}, {153, 0}}, false, "off");
            Add(set, {o, s, 8}, {{27, 0}, {153, 1}}, true, "normal");
            // The trim lies below the base value of 0 by an offset that depends on the output
            // mode: -9 in the first, -6 in the others.
            Add(set, {o, s, 16}, {{27, o == 0 ? -9 : -6}, {153, 1}}, false, "midnight");
            Add(set, {o, s, 32}, Peq2Params(), true);
            ++s;
        }
    }
    return set;
}

Set Audio4Set()
{
    return SixSubPresetSet(0, 4, 7, {"Movies", "Music", "Voice", "Gaming", "VexoSense"});
}

// As near as a set can come: it holds the bypass everywhere, and so one parameter too many in each VolumeOff.
Product Audio3Product(const std::vector<const char*>& names, Validator validate)
{
    Product product{SixSubPresetSet(0, 3, 7, names), std::move(validate)};
    for (const auto& preset : product.sound.GetPresets())
    {
        preset->SetParam(1, 0);
        // Output mode 0 is left out because the count is not demanded there. With four names this
        // gives 6 * 4 = 24 lines.
        if (preset->GetTypeMask() == 2 && preset->GetOutputMode() >= 1)
        {
            product.unavoidable.push_back("[" + std::to_string(preset->GetOutputMode()) + ", " +
                                          std::to_string(preset->GetSoundMode()) +
                                          ", 1] VolumeOff sub-preset must have exactly 7 parameters");
        }
    }
    return product;
}

Product NamedProduct(int32_t variant, const std::vector<const char*>& names)
{
    return Audio3Product(names, [=](Set& set) { return ValidateAudio3Named(set, variant); });
}

Set FixedLayoutSet()
{
    Params params{{27, 0}, {153, 1}, {46, 64}, {56, 128}, {66, 512}, {76, 2048}, {86, 8192}};
    // Covers bands 1 to 5, whose frequencies stand in the list above since they do not follow a
    // fixed step. The last id, 54 further on, is the active switch of the band five places up: 85
    // + 54 = 139, so band 10 is off.
    for (uint32_t id = 45; id <= 85; id += 10)
        params.insert(params.end(), {{id, 0}, {id + 2, 0}, {id + 3, 3}, {id + 4, 1}, {id + 54, 0}});

    Set set;
    set.SetVersion(3, 0, 0);
    // The masks differ from those of the six sub-presets: Off, Normal and Midnight are 1, 2 and 4
    // here, not 4, 8 and 16. Being sound mode 0, the single modes of outputs 1 and 2 are default
    // as well.
    const auto addMode = [&](int32_t o, int32_t s, const char* name) {
        Add(set, {o, s, 0}, params, s == 0, name);
        Add(set, {o, s, 1}, {{27, 0}, {153, 0}}, false, "off");
        Add(set, {o, s, 2}, {{27, 0}, {153, 1}}, true, "normal");
        Add(set, {o, s, 4}, {{27, -6}, {153, 1}}, false, "midnight");
    };
    addMode(0, 0, "Movie");
    addMode(0, 1, "Music");
    addMode(0, 2, "Web");
    addMode(1, 0, "Headphones");
    addMode(2, 0, "External Speakers");
    return set;
}

Set VoiceSet(uint8_t version)
{
    Set set;
    set.SetProductType(3);
    set.SetVersion(version, 0, 0);
    for (int32_t o = 0; o < 2; ++o)
    {
        // Three parameters in version 1, the exact number demanded of sub-preset 3 in output mode
        // 0. Beamforming, id 1005, is on in output mode 0 and off in 1.
        Params beam{{1005, o == 0}, {1051, 5}, {1066, 5}};
        if (version == 2)
        {
            // 1063 is missing from the list because its value depends on the sound mode; it is set
            // below, in the base alone.
            for (const uint32_t id : {1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1064, 1065})
                beam.emplace_back(id, 5);
        }

        int32_t s = 0;
        for (const char* name : {"Private Chat", "Conference Call", "Noisy Background"})
        {
            Add(set, {o, s, 0}, beam, s == 0, name);
            At(set, {o, s, 0}).SetParam(1063, s == 1);
            Add(set, {o, s, 1}, {{1002, 0}, {1003, 0}, {1005, 0}, {1034, 0}});
            Add(set, {o, s, 2}, {{1002, 0}, {1003, 0}, {1005, 0}});
            // Exactly one of this pair is default: mask 4 in sound modes 0 and 2, mask 8 in sound
            // mode 1.
            Add(set, {o, s, 4}, beam, s != 1);
            Add(set, {o, s, 8}, beam, s == 1);
            ++s;
        }
    }
    return set;
}

TEST(Audio4, ChecksHeaderNamesAndStructure)
{
    const Product p{Audio4Set(), ValidateVexoAudio4Presets};
    p.Expect({}, {});
    p.Expect({Version(4, 9)}, {});
    p.Expect({ProductType(1)}, {"Product Type should be \"VexoAudio\""});
    p.Expect({Version(5)}, {"Product Version should be 4.x"});
    p.Expect({Copy({1, 2, 8}, {1, 2, 8})}, {"[1, 2, 8] has 2 presets for the same output/sound/type combination"});
    // Names must match in case, and an empty one is a mismatch as well. Lines come by sound mode
    // first and output mode second, so [6, 0] stands before [0, 4].
    p.Expect(
        {Rename({0, 4, 0}, ""), Rename({6, 0, 0}, "movies")},
        {"[6, 0] Preset name mismatch, should be \"Movies\"", "[0, 4] Preset name mismatch, should be \"VexoSense\""});
    p.Expect({Drop({3, 1, 0})}, {"[3, 1] Preset does not exist"});
    p.Expect({Drop({6, 4, 32})},
             {"[6, 4, 5] Sub-preset does not exist", "[6, 4] preset has (5) number of Sub Types. It should be (6)."});
    p.Expect({FlipDefault({2, 4, 0})}, {"[2, x] Default flag was not defined to any of the sound modes"});
    // Now sound modes 0 and 4 are both default. The warning is about the first of them, 0, where 4
    // is expected.
    p.Expect({FlipDefault({2, 0, 0})},
             {"[2, x] Default flag was defined to more than one sound mode",
              "WARNING : Sound Mode (0) is default Sound Mode for Output Mode (2). It should be (4)."});
    p.Expect({Copy({0, 0, 0}, {7, 0, 0})}, {"Input preset file contains (8) Output Modes. It should be (7).",
                                            "Output Mode (7) has (1) Sound Modes. It should be (5)."});
}

TEST(Audio4, ChecksTheFirstSubPresetAndWhatAnyPresetMayHold)
{
    const Product p{Audio4Set(), ValidateVexoAudio4Presets};
    p.Expect({FlipDefault({0, 1, 1})}, {"[0, 1, 0] must NOT be set to default"});
    p.Expect({Put({0, 1, 1}, 6, 1)}, {});
    p.Expect({Put({1, 1, 1}, 6, 1), Remove({1, 1, 1}, 153)},
             {"[1, 1, 0] Parameter \"VEXO BASS ACTIVE\" (param 6) value must be 0",
              "[1, 1, 0] Parameter LEVELER ACTIVE (param 153) does not exist"});
    p.Expect({Put({0, 1, 1}, 154, -18.5)},
             {"[0, 1, 0] LEVELER TARGET (param 154) value (=-18.5) is different than base value (=-20)"});
    // First sub-presets of one output mode are compared across its sound modes, with sound mode 0
    // as the reference and in both directions. So one missing and one extra id give two lines.
    p.Expect({Put({0, 4, 1}, 3, 0), Remove({0, 4, 1}, 6)},
             {"[0, 0, 0] Parameter \"VEXO BASS ACTIVE\" (param 6) exist in preset \"sub\" but not exist in preset [0, "
              "4, 0] \"sub\"",
              "[0, 4, 0] Parameter \"BALANCE\" (param 3) exist in preset \"sub\" but not exist in preset [0, 0, 0] "
              "\"sub\""});
    p.Expect({Put({5, 0, 1}, 180, 1), Remove({5, 0, 0}, 26), Put({5, 0, 0}, 175, 1), Put({5, 0, 32}, 2, 0.5)},
             {"[5, 0, 5] Parameter \"MUTE\" (param 2) value must be 0",
              "[5, 0] Parameter \"ECHO CANCELLER SUPPORT\" (param 175) value must be 0",
              "[5, 0] Parameter IVOLUME LEVELER SELECT (param 26) does not exist",
              "[5, 0, 0] Parameter \"MULTIBAND ACTIVE\" (param 180) value must be 0"});
}

TEST(Audio4, ChecksVolumeOff)
{
    const Product p{Audio4Set(), ValidateVexoAudio4Presets};
    // A volume effect that is off in the base and VolumeOff as default belong together. Either
    // change alone, as in the next two rows, brings two lines.
    p.Expect({Put({1, 0, 0}, 20, 0), FlipDefault({1, 0, 2})}, {});
    p.Expect({Put({1, 0, 0}, 20, 0)},
             {"[1, 0] IVOLUME ACTIVE (param 20) is 0 then sub-preset VolumeOff must be set to default",
              "[1, 0] IVOLUME ACTIVE (param 20) value (=0) should be equal to 1."});
    p.Expect({FlipDefault({1, 0, 2})},
             {"[1, 0] IVOLUME ACTIVE (param 20) is 1 then sub-preset VolumeOff must NOT be set to default",
              "[1, 0] IVOLUME ACTIVE (param 20) value (=1) should be equal to 0."});
    p.Expect({Remove({1, 0, 0}, 20)}, {"[1, 0] Parameter IVOLUME ACTIVE (param 20) does not exist",
                                       "[1, 0] Parameter IVOLUME ACTIVE (param 20) does not exist. IVOLUME ACTIVE "
                                       "(param 20) must exist with value 1."});
    // In output mode 0 neither the missing gate nor the count of parameters is judged, but the
    // gain still has to be 0.
    p.Expect({Remove({0, 0, 2}, 17), Put({0, 0, 2}, 14, 3)},
             {"[0, 0, 1] Parameter \"IVOLUME GAIN\" (param 14) value must be 0"});
    p.Expect({Remove({1, 0, 2}, 17)}, {"[1, 0, 1] Parameter IVOLUME GATE (param 17) does not exist",
                                       "[1, 0, 1] VolumeOff sub-preset must have exactly 7 parameters"});
}

TEST(Audio4, ChecksTheLeveler)
{
    const Product p{Audio4Set(), ValidateVexoAudio4Presets};
    // With the leveler off, Off must be the default and the other two must not, so two flags flip
    // together with the value.
    p.Expect({Put({2, 3, 0}, 153, 0), FlipDefault({2, 3, 4}), FlipDefault({2, 3, 8})}, {});
    p.Expect({Put({2, 3, 0}, 153, 0), FlipDefault({2, 3, 16})},
             {"[2, 3] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerOff must be set to default",
              "[2, 3] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerNormal must NOT be set to default",
              "[2, 3] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerMidnight must NOT be set to default"});
    p.Expect({FlipDefault({2, 3, 4}), FlipDefault({2, 3, 8})},
             {"[2, 3] LEVELER ACTIVE (param 153) is 1 then sub-preset LevelerOff must NOT be set to default",
              "[2, 3] LEVELER ACTIVE (param 153) is 1 then sub-preset LevelerNormal OR LevelerMidnight must be set to "
              "default (not both)"});
    // Without the switch there is nothing to judge the flags by, so Off and Normal, both default
    // here, bring no line.
    p.Expect({Remove({2, 3, 0}, 153), FlipDefault({2, 3, 4})},
             {"[2, 3] Parameter LEVELER ACTIVE (param 153) does not exist"});
    // Two checks see the extra id: one compares Midnight with Normal id by id, the other compares
    // the whole lists of Off and Midnight.
    p.Expect({Put({2, 3, 16}, 3, 0)}, {"[2, 3, 4] Parameter \"BALANCE\" (param 3) exist in preset \"midnight\" but not "
                                       "exist in preset [2, 3, 3] \"normal\"",
                                       "[2, 3, 2] preset contains (27, 153) parameters while [2, 3, 4] preset contains "
                                       "(3, 27, 153) parameters. Their parameters MUST match."});

    p.Expect({Put({2, 3, 0}, 176, 0)}, {});
    p.Expect({Put({2, 3, 0}, 176, -1)}, {"[2, 3, 2] Parameter IVOLUME CEILING (param 176) does not exist",
                                         "[2, 3, 3] Parameter IVOLUME CEILING (param 176) does not exist",
                                         "[2, 3, 4] Parameter IVOLUME CEILING (param 176) does not exist"});

    // A difference of 0.0000001 is within the tolerance and one of 0.000001 is not.
    p.Expect({Put({2, 3, 4}, 27, 0.0000001)}, {});
    p.Expect({Put({2, 3, 4}, 27, 0.000001)},
             {"[2, 3, 2] IVOLUME TRIM OUTPUT (param 27) value (=1e-06) is different then base value (=0)."});
    // Off and Normal must equal the base, 2. Midnight must be the base plus its offset, 2 + -9 =
    // -7, so its unchanged -9 fails.
    p.Expect(
        {Put({0, 0, 0}, 27, 2)},
        {"[0, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=0) is different then base value (=2).",
         "[0, 0, 3] IVOLUME TRIM OUTPUT (param 27) value (=0) is different then base value (=2).",
         "[0, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=-9) should be (-7 = base-param-value (2) + offset (-9) )."});
    p.Expect(
        {Put({6, 0, 16}, 27, -9)},
        {"[6, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=-9) should be (-6 = base-param-value (0) + offset (-6) )."});
    p.Expect({Remove({2, 3, 0}, 27), Put({2, 3, 4}, 27, 5)},
             Lines(2, "[2, 3] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist."));

    p.Expect({Put({2, 3, 0}, 17, -80.5)},
             {"[2, 3] IVOLUME GATE (param 17) value (=-80.5) should be equal or greater than -80."});
    // The limit on the gate goes with Normal being default; with Midnight in its place -80.5
    // passes.
    p.Expect({Put({2, 3, 0}, 17, -80.5), FlipDefault({2, 3, 8}), FlipDefault({2, 3, 16})}, {});
    p.Expect({Remove({2, 3, 0}, 17)}, {"[2, 3] Parameter IVOLUME GATE (param 17) does not exist."});
}

TEST(Audio4, ChecksTheUsersEqualiser)
{
    const Product p{Audio4Set(), ValidateVexoAudio4Presets};
    // The base may not hold ids of the user's equaliser. Id 50 is none of them: band 1 ends at 49
    // and band 2 starts at 55. Lines come by id, not in the order of the edits.
    p.Expect({Put({0, 2, 0}, 139, 1), Put({0, 2, 0}, 45, 0), Put({0, 2, 0}, 39, 0), Put({0, 2, 0}, 50, 0)},
             {"[0, 2] Parameter IPEQ 2 ACTIVE (param 39) exist and should be removed",
              "[0, 2] Parameter PEQ2 BAND1 TYPE (param 45) exist and should be removed",
              "[0, 2] Parameter PEQ2 BAND10 ACTIVE (param 139) exist and should be removed"});
    p.Expect({FlipDefault({0, 2, 32}), Put({0, 2, 32}, 39, 1)},
             {"[0, 2, 5] Parameter \"IPEQ 2 ACTIVE\" (param 39) value must be 0",
              "[0, 2, 5] PEQ2 Sub-preset must be set to default"});
    // 0.7071 is about 0.000007 below the required 0.70710678 and so outside the tolerance; the
    // message rounds the required value to six digits.
    p.Expect({Put({0, 2, 32}, 135, 1), Put({0, 2, 32}, 136, 16000), Put({0, 2, 32}, 137, 1),
              Put({0, 2, 32}, 138, 0.7071), Put({0, 2, 32}, 139, 0)},
             {"[0, 2, 5] Parameter \"PEQ2 BAND10 ACTIVE\" (param 139) value must be 1",
              "[0, 2, 5] Parameter \"PEQ2 BAND10 TYPE\" (param 135) value must be 0",
              "[0, 2, 5] Parameter \"PEQ2 BAND10 GAIN\" (param 137) value must be 0",
              "[0, 2, 5] Parameter \"PEQ2 BAND10 FREQ\" (param 136) value must be 16384",
              "[0, 2, 5] Parameter \"PEQ2 BAND10 Q\" (param 138) value must be 0.707107"});
}

TEST(Audio4, WithUpmixingTakesAnyDefaultButMustTurnUpmixingOff)
{
    const Product upmix{Audio4Set(), ValidateVexoAudio4UpmixPresets};
    upmix.Expect({}, {});
    upmix.Expect({FlipDefault({2, 4, 0}), FlipDefault({2, 1, 0})}, {});
    upmix.Expect({Put({3, 3, 1}, 177, 1)},
                 {"[3, 3, 0] Parameter \"SURROUND UPMIX ACTIVE\" (param 177) value must be 0"});
    // The plain validator accepts the value just refused, so the rule on id 177 belongs to the
    // upmixing variant.
    Product{Audio4Set(), ValidateVexoAudio4Presets}.Expect({Put({3, 3, 1}, 177, 1)}, {});
}

TEST(Audio4, ReportsEveryPresetThatAnEmptySetLacks)
{
    Set empty;
    const Lines lines = LinesOf(ValidateVexoAudio4Presets(empty));
    // Seven output modes, each with 5 * 7 = 35 presets and one line more, give 7 * 36 = 252 lines;
    // a header line and the closing one make 254. ASSERT_EQ stops the test here, since front() and
    // back() need a vector that is not empty.
    ASSERT_EQ(lines.size(), 1u + 7 * (5 * 7 + 1) + 1);
    EXPECT_EQ(lines.front(), "Product Version should be 4.x");
    // The expected count follows the set's own version, which is not 4 here, hence 6 and not 7.
    EXPECT_EQ(lines.back(), "Input preset file contains (0) Output Modes. It should be (6).");
}

TEST(Audio3FixedLayout, ChecksItsFiveModes)
{
    const Product p{FixedLayoutSet(), ValidateAudio3FixedLayout};
    p.Expect({}, {});
    p.Expect({ProductType(3), Version(4)}, {"Product Type should be \"VexoAudio\"", "Product Version should be 3.x"});
    // Without their bases the sub-presets go unjudged except for being there, as the last line
    // shows. The flag line is for output mode 0 alone; the other two have a single sound mode
    // each.
    p.Expect({Drop({0, 0, 0}), Drop({0, 1, 0}), Drop({0, 2, 0}), Drop({1, 0, 0}), Drop({2, 0, 0}), Drop({2, 0, 4})},
             {"[0, 0] Movie preset does not exists", "[0, 1] Music preset does not exists",
              "[0, 2] Web preset does not exists", "[1, 0] Headphones preset does not exists",
              "[2, 0] External Speakers preset does not exists",
              "[0, x] Default flag was not defined to any of the sound modes", "[2, 0, 2] Sub-preset does not exist"});
    p.Expect({Rename({0, 1, 0}, "music"), FlipDefault({1, 0, 0}), Rename({2, 0, 0}, ""), FlipDefault({2, 0, 0})},
             {"[0, 1] Preset name mismatch, should be \"Music\"", "[1, 0] Headphones preset must be set as default",
              "[2, 0] Preset name mismatch, should be \"External Speakers\"",
              "[2, 0] External Speakers preset must be set as default"});
    p.Expect({FlipDefault({0, 2, 0}), Copy({0, 0, 0}, {0, 0, 0})},
             {"[0, x] Default flag was defined to more than one preset",
              "[0, 0, 0] has 2 presets for the same output/sound/type combination"});
    p.Expect({Put({0, 0, 0}, 139, 1), Put({0, 0, 0}, 47, 2), Put({0, 0, 0}, 86, 8000), Put({2, 0, 0}, 2, 1)},
             {"[2, 0] Parameter \"MUTE\" (param 2) value must be 0",
              "[0, 0] Parameter \"PEQ2 BAND5 FREQ\" (param 86) value must be 8192",
              "[0, 0] Parameter \"PEQ2 BAND1 GAIN\" (param 47) value must be 0",
              "[0, 0] Parameter \"PEQ2 BAND10 ACTIVE\" (param 139) value must be 0"});
}

TEST(Audio3FixedLayout, ChecksTheLeveler)
{
    const Product p{FixedLayoutSet(), ValidateAudio3FixedLayout};
    p.Expect({Put({0, 2, 0}, 153, 0), FlipDefault({0, 2, 4})},
             {"[0, 2] LEVELER ACTIVE (param 153) is 0 then sub-preset Off must be set to default",
              "[0, 2] LEVELER ACTIVE (param 153) is 0 then sub-preset Normal must NOT be set to default",
              "[0, 2] LEVELER ACTIVE (param 153) is 0 then sub-preset Midnight must NOT be set to default"});
    // Here Normal and Midnight are both default, which the check refuses just as it refuses
    // neither, and Off is default on top of that.
    p.Expect({FlipDefault({0, 2, 1}), FlipDefault({0, 2, 4})},
             {"[0, 2] LEVELER ACTIVE (param 153) is 1 then sub-preset Off must NOT be set to default",
              "[0, 2] LEVELER ACTIVE (param 153) is 1 then sub-preset Normal OR Midnight must be set to default (not "
              "both)"});
    p.Expect({Put({1, 0, 1}, 27, -3), Put({1, 0, 1}, 3, 0)},
             {"[1, 0, 0] Parameter \"BALANCE\" (param 3) exist in preset \"off\" but not exist in preset [1, 0, 1] "
              "\"normal\"",
              "[1, 0, 0] IVOLUME TRIM OUTPUT (param 27) value (=-3) is different then base value (=0)"});
}

TEST(Audio3, ChecksFourSoundModesWithSixSubPresets)
{
    // Arbitrary names will do, as this validator does not check them.
    const Product p = Audio3Product({"a", "b", "c", "d"}, ValidateAudio3);
    p.Expect({}, {});
    p.Expect({ProductType(1), Version(2), Put({6, 3, 0}, 26, 1), Copy({0, 0, 2}, {0, 0, 2}), Drop({6, 3, 32})},
             {"Product Type should be \"VexoAudio\"", "Product Version should be 3.x",
              "[6, 3] Parameter \"IVOLUME LEVELER SELECT\" (param 26) value must be 0",
              "[0, 0, 2] has 2 presets for the same output/sound/type combination",
              "[6, 3, 5] Sub-preset does not exist"});
    p.Expect({Put({0, 1, 4}, 27, -3)},
             {"[0, 1, 2] IVOLUME TRIM OUTPUT (param 27) value (=-3) is different than base value (=0)"});
    p.Expect({Remove({0, 0, 0}, 1), Put({0, 0, 0}, 2, 1), Put({0, 0, 2}, 2, 1), Put({0, 3, 1}, 3, 0)},
             {"[0, 0] Parameter \"MUTE\" (param 2) value must be 0",
              "[0, 0] Parameter BYPASS ALL (param 1) does not exist",
              "[0, 0, 1] Parameter \"MUTE\" (param 2) value must be 0",
              "[0, 3, 0] Parameter \"BALANCE\" (param 3) exist in preset \"sub\" but not exist in preset [0, 0, 0] "
              "\"sub\""});
}

TEST(Audio3Modes, PassesALayoutWithoutVolumeOff)
{
    Product p{SixSubPresetSet(0, 3, 7, {"a", "b"}), [](Set& set) { return ValidateAudio3Modes(set, 2, 1); }};
    for (int32_t o = 0; o < 7; ++o)
    {
        // Applies the edits at once to the product's own set, so every row starts without
        // VolumeOff; that is why p is not const.
        Drop({o, 0, 2})(p.sound);
        Drop({o, 1, 2})(p.sound);
    }
    for (const auto& preset : p.sound.GetPresets())
        preset->SetParam(1, 0);

    p.Expect({}, {});
    // The first sub-preset is required and the equaliser's is not, so two drops give one line.
    p.Expect({Drop({6, 1, 1}), Drop({6, 1, 32})}, {"[6, 1, 0] Sub-preset does not exist"});
}

TEST(Audio3Named, TakesItsNamesAndItsPairOfSoundModesFromTheVariant)
{
    const std::vector firstNames{"Recording", "movies", "MUSIC", "Gaming", "Speech"};
    const std::vector secondNames{"War Room", "Soundscape", "Battlefield", "Action", "Multimedia"};

    const Product p = NamedProduct(1, firstNames);
    p.Expect({}, {});
    p.Expect({Version(4), Drop({0, 4, 32}), Drop({0, 4, 16})},
             {"Product Version should be 3", "[0, 4, 4] Sub-preset does not exist"});
    // Sound mode 1 is reported for "movies" because sound mode 0 now has that name already, in
    // another case. The two names that were overwritten are then missing. "100%s" must come out as
    // text, in upper case, and not act as a format.
    p.Expect({Rename({0, 0, 0}, "Movies"), Rename({0, 4, 0}, "100%s")},
             {"MOVIES (index =1) preset name should not be present in the preset file.",
              "100%S (index =4) preset name should not be present in the preset file.",
              "RECORDING preset name is not be present in the preset file.",
              "SPEECH preset name is not be present in the preset file."});
    // For variant 1 the pair is sound modes 3 and 4.
    p.Expect({Put({6, 3, 0}, 3, 0)}, {"[6, 3] Parameter \"BALANCE\" (param 3) exist in preset \"Gaming\" but not exist "
                                      "in preset [6, 4] \"Speech\""});

    for (const int32_t variant : {0, 3, 4})
    {
        // For these variants the pair is 4 and 5, so the extra id in sound mode 3 goes unnoticed.
        // The set has no sound mode 5 of its own and gets one copied sub-preset for the comparison
        // to find.
        NamedProduct(variant, variant == 0 ? firstNames : secondNames)
            .Expect({Put({6, 3, 0}, 3, 0), Copy({6, 4, 4}, {6, 5, 4}), Put({6, 5, 4}, 3, 0)},
                    {"[6, 5, 2] Parameter \"BALANCE\" (param 3) exist in preset \"off\" but not exist in preset [6, 4, "
                     "2] \"off\""});
    }
    // An empty set gets no lines, not even for the names it lacks.
    EXPECT_EQ(ValidateSoundModeNames(Set{}, false), "");
}

TEST(VoiceV1, ChecksHeaderAndStructure)
{
    const Product p{VoiceSet(1), ValidateVoiceV1};
    p.Expect({}, {});
    p.Expect({Copy({1, 0, 1}, {1, 0, 1}), ProductType(5), Version(0, 1)},
             {"[1, 0, 1] has 2 presets for the same output/sound/type combination",
              "Product Type should be \"VexoVoicePro\"", "Product Major version should be 1",
              "Product Minor version should be 0"});
    p.Expect({Drop({1, 1, 1}), Drop({1, 1, 8})}, {"[1, 1] preset has (2) number of Sub Types. It should be (4).",
                                                  "[1, 1] Preset does not exists", "[1, 1, 3] Preset does not exists"});
    p.Expect({Rename({1, 2, 0}, "Noisy")}, {"[1, 2] Preset name mismatch, should be \"Noisy Background\""});
    // The count of three is demanded in output mode 0; the same extra id in output mode 1 passes.
    p.Expect(
        {Put({0, 1, 8}, 1052, 5), Put({1, 1, 8}, 1052, 5)},
        {"[0, 1, 3] Preset does not contain 3 number of parameters. It must contain exactly 3 number of parameters."});
}

TEST(VoiceV1, ChecksEveryDefaultFlag)
{
    // Comparing with != inverts the flag where the output mode is 1 and leaves it alone elsewhere.
    const Edit flipOutput1 = [](Set& set) {
        for (const auto& preset : set.GetPresets())
            preset->SetFlags(preset->IsDefault() != (preset->GetOutputMode() == 1));
    };
    // After the flip the bases of sound modes 1 and 2 are default, and the warning names the
    // first, 1, where 0 is expected. The presets with mask 1 get the flag as well but bring no
    // line.
    Product{VoiceSet(1), ValidateVoiceV1}.Expect(
        {flipOutput1}, {"[1, x] Default flag was defined to more than one sound mode",
                        "WARNING : Sound Mode (1) is default Sound Mode for Output Mode (1). It should be (0).",
                        "[1, 0, 1] Preset must NOT be set to default", "[1, 1, 1] Preset must NOT be set to default",
                        "[1, 2, 1] Preset must NOT be set to default", "[1, 0] Preset must be set to default",
                        "[1, 0, 2] Preset must be set to default", "[1, 0, 3] Preset must NOT be set to default",
                        "[1, 1] Preset must NOT be set to default", "[1, 1, 2] Preset must NOT be set to default",
                        "[1, 1, 3] Preset must be set to default", "[1, 2] Preset must NOT be set to default",
                        "[1, 2, 2] Preset must be set to default", "[1, 2, 3] Preset must NOT be set to default"});
}

TEST(VoiceV1, ChecksParameters)
{
    const Product p{VoiceSet(1), ValidateVoiceV1};
    p.Expect({Put({0, 2, 4}, 1005, 0), Put({0, 0, 0}, 1006, 1), Put({1, 0, 0}, 1006, 1), Put({1, 0, 0}, 1005, 1),
              Remove({0, 0, 1}, 1034)},
             {"[0, 2, 2] Parameter \"BEAMFORMING ACTIVE\" (param 1005) value must be 1",
              "[0, 0] Parameter \"DEESSER ACTIVE\" (param 1006) value must be 0",
              "[1, 0] Parameter \"BEAMFORMING ACTIVE\" (param 1005) value must be 0",
              "[0, 0, 0] Parameter CNS ENVIRONMENT ACTIVE (param 1034) does not exist"});
    p.Expect({Put({0, 0, 2}, 1002, 1), Remove({0, 0, 1}, 1003), Remove({0, 0, 2}, 1005), Put({0, 1, 0}, 1063, 0),
              Put({0, 2, 0}, 1063, 1)},
             {"[0, 0, 0] Parameter AEC ACTIVE (param 1003) does not exist",
              "[0, 0, 1] Parameter \"CNS ACTIVE\" (param 1002) value must be 0",
              "[0, 0, 1] Parameter BEAMFORMING ACTIVE (param 1005) does not exist",
              "[0, 2] Parameter \"BEAMFORMING SELECT\" (param 1063) value must be 0",
              "[0, 1] Parameter \"BEAMFORMING SELECT\" (param 1063) value must be 1"});
    p.Expect({Put({0, 0, 0}, 1126, 0), Put({1, 0, 0}, 1126, 1)}, {});
    // The keyboard rule depends on the version in the set and not on the validator called: at
    // version 1 the same values pass, at version 2 they give two lines beside the header's.
    p.Expect({Put({0, 0, 0}, 1126, 0), Put({1, 0, 0}, 1126, 1), Version(2)},
             {"Product Major version should be 1", "[0, 0] Parameter \"KEYBOARD ACTIVE\" (param 1126) value must be 1",
              "[1, 0] Parameter \"KEYBOARD ACTIVE\" (param 1126) value must be 0"});
}

TEST(VoiceV2, DropsThreeRulesAndComparesTheBeams)
{
    const Product p{VoiceSet(2), ValidateVoiceV2};
    p.Expect({}, {});
    // A changed default flag and a keyboard switch of 0 at version 2 are let through here. The
    // third rule is the count: the untouched set already has more than three parameters in
    // sub-preset 3.
    p.Expect({FlipDefault({0, 0, 4}), Put({0, 0, 0}, 1126, 0), Put({0, 0, 8}, 1051, 6), Put({1, 0, 4}, 1051, 6)}, {});
    p.Expect({Version(1)}, {"Product Major version should be 2"});
    p.Expect({Put({0, 0, 4}, 1062, 6), Remove({0, 1, 8}, 1064), Put({0, 2, 4}, 1066, 6)},
             {"[0, 0, 2] BEAMFORMING LOWTHROUGH (param 1062) value (=6) is different then base value (=5).",
              "[0, 1, 3] Parameter BEAMFORMING MIC TYPE (param 1064) does not exist.",
              "[0, 2, 2] BEAMFORMING OOBSDIRECT (param 1066) value (=6) is different then base value (=5)."});
}

TEST(ThreeModeVoice, ChecksStructureAndParameters)
{
    // Shares product type 3 with the voice sets above but has the six sub-presets of the audio
    // products, with the last of three sound modes as default.
    const Product p{SixSubPresetSet(3, 1, 2, {"Video", "Music", "Voice"}), ValidateThreeModeVoice};
    p.Expect({}, {});
    p.Expect({Version(1, 5)}, {});
    p.Expect({Version(2), FlipDefault({1, 2, 0}), Rename({0, 0, 0}, "Movies"), FlipDefault({0, 1, 2})},
             {"Product Major version should be 1", "[1, x] Default flag was not defined to any of the sound modes",
              "[0, 0] Preset name mismatch, should be \"Video\"", "[0, 1, 1] Preset must NOT be set to default"});
    p.Expect({Drop({1, 2, 8})}, {"[1, 2] preset has (5) number of Sub Types. It should be (6).",
                                 "[1, 2, 3] Preset does not exists", "[1, 2, 3] Sub-preset does not exist"});
    // Echo canceller support must be 1 in VolumeOff of output mode 0, while the same 0 passes in
    // output mode 1.
    p.Expect({Put({1, 0, 1}, 9, 1), Put({0, 0, 2}, 1006, 1), Put({1, 0, 2}, 1005, 1), Put({0, 0, 2}, 175, 0),
              Put({1, 0, 2}, 175, 0), Put({1, 0, 2}, 13, 1), Put({1, 0, 2}, 150, 1)},
             {"[1, 0, 0] Parameter \"VEXO HF ACTIVE\" (param 9) value must be 0",
              "[0, 0, 1] Parameter \"DEESSER ACTIVE\" (param 1006) value must be 0",
              "[1, 0, 1] Parameter \"BEAMFORMING ACTIVE\" (param 1005) value must be 0",
              "[0, 0, 1] Parameter \"ECHO CANCELLER SUPPORT\" (param 175) value must be 1",
              "[1, 0, 1] Parameter \"CENTER ACTIVE\" (param 150) value must be 0",
              "[1, 0, 1] Parameter \"VEXO 3D ACTIVE\" (param 13) value must be 0"});
    p.Expect({Put({1, 2, 1}, 154, 0), Remove({0, 0, 0}, 26), Remove({0, 0, 1}, 180)},
             {"[1, 2, 0] LEVELER TARGET (param 154) value (=0) is different than base value (=-20)",
              "[0, 0] Parameter IVOLUME LEVELER SELECT (param 26) does not exist",
              "[0, 0, 0] Parameter MULTIBAND ACTIVE (param 180) does not exist"});

    // With nothing left in it, Midnight fails three checks: the trim against the base, the list of
    // required ids and the comparison with Off. An empty list is printed as "none".
    p.Expect({Remove({0, 1, 16}, 27), Remove({0, 1, 16}, 153)},
             {"[0, 1, 4] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
              "[0, 1, 4] preset MUST contain (27, 153) parameters.",
              "[0, 1, 2] preset contains (27, 153) parameters while [0, 1, 4] preset contains (none) parameters. Their "
              "parameters MUST match."});
    // Unlike in Audio4, where Normal keeps its 1 under a base of 0 without a line, the leveler
    // switch in Normal must equal the base's here.
    p.Expect({Put({0, 1, 0}, 153, 0)},
             {"LEVELER ACTIVE (param 153, value = 1) in [0, 1, 3] preset must have the same value (0) as in [0, 1] "
              "base-preset.",
              "[0, 1, 2] preset MUST be set to default as [0, 1] base-preset has LEVELER ACTIVE (param 153) = 0."});
    p.Expect({Remove({0, 1, 0}, 153)}, {"LEVELER ACTIVE (param 153, value = 1) exists in [0, 1, 3] preset but does not "
                                        "exists in [0, 1] base-preset."});
}

TEST(EqLeftRight, ComparesTheActiveBandsOutsideDiscreteMode)
{
    const PresetKey key{0, 1, 4};
    Set set;
    // Band 10 has ids 130 to 134 on the left and the same plus 300 on the right, in the order
    // type, frequency, gain, Q, active.
    Add(set, key, {{130, 1}, {131, 1}, {132, 1}, {133, 1}, {134, 1}, {430, 1}, {431, 1}, {432, 1}, {433, 1}, {434, 1}});
    const Product p{set, ValidateEqLeftRight};
    p.Expect({}, {});
    // A 0 under id 174 means the same as no such id: not discrete, so the sides are compared. One
    // active side is enough, as 134 is 0 and 434 is still 1.
    p.Expect(
        {Put(key, 130, 0), Put(key, 131, 0), Put(key, 432, 0), Put(key, 433, 0), Put(key, 134, 0), Put(key, 174, 0)},
        {"[0, 1, 2] Non-discrete mode EQ band #10, [Active] is different between Left and Right",
         "[0, 1, 2] Non-discrete mode EQ band #10, [Type] is different between Left and Right",
         "[0, 1, 2] Non-discrete mode EQ band #10, [Freq] is different between Left and Right",
         "[0, 1, 2] Non-discrete mode EQ band #10, [Gain] is different between Left and Right",
         "[0, 1, 2] Non-discrete mode EQ band #10, [Q] is different between Left and Right"});
    p.Expect({Put(key, 130, 0), Put(key, 174, 1)}, {});
    // With both sides inactive the band is not compared, although the types differ.
    p.Expect({Put(key, 130, 0), Put(key, 134, 0), Put(key, 434, 0)}, {});
    // With an id missing on one side no line appears, not even for the type, which differs.
    p.Expect({Put(key, 130, 0), Remove(key, 434)}, {});
    p.Expect({Put(key, 130, 0), Remove(key, 430)}, {});
}

} // namespace
