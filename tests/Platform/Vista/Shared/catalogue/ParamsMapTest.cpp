#include "Platform/Vista/Shared/catalogue/ParamsMap.h"

#include "Platform/Vista/Shared/trace/Trace.h"
#ifdef _WIN32
#include "tests/support/DebuggerLines.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

// "number/id name"
std::string Describe(const sParamMapEntry* entry)
{
    return entry ? FormatText("%d/%u %s", static_cast<int32_t>(entry->number), entry->id, entry->name) : "none";
}

// FNV-1a over the descriptions of all records, one line each, in id order.
uint32_t Fingerprint(CParamMap& map)
{
    uint32_t hash = 2166136261u;
    for (const sParamMapEntry* entry = map.FirstById(); entry; entry = map.NextById())
    {
        for (const char character : Describe(entry) + "\n")
            hash = (hash ^ static_cast<uint8_t>(character)) * 16777619u;
    }
    return hash;
}

// Stored presets rely on every id and number. Only a deliberate change of the catalogue may change these figures.
TEST(ParamMap, HoldsTheRecordsThatStoredPresetsRelyOn)
{
    const struct
    {
        ParamMapType type;
        size_t count;
        uint32_t fingerprint;
        const char* withoutNumber;
    } catalogues[] = {
        {ParamMapType::Main, 714, 0xF18F0C4F, "-1/954 VAAP_ACTIVE_SIDES"},
        {ParamMapType::Voice, 323, 0xAD13D580, "-1/1635 VVAP_WORLD_FACING_CAMERA_ACTIVE"},
        {ParamMapType::Speech, 127, 0x4D50E899, "-1/1012 VVAP_ATTACH_SYSTEM_VOLUME"},
    };
    for (const auto& [type, count, fingerprint, withoutNumber] : catalogues)
    {
        CParamMap map(type);
        EXPECT_EQ(map.GetCount(), count);
        EXPECT_EQ(Fingerprint(map), fingerprint) << "the catalogue of " << count;
        EXPECT_EQ(Describe(map.FindByNumber(kNoParamNumber)), withoutNumber);
    }
}

TEST(ParamMap, FindsByEitherKey)
{
    CParamMap map(ParamMapType::Main);
    EXPECT_EQ(Describe(map.FindByNumber(128)), "128/102 VAAP_BAND7_GAIN");
    EXPECT_EQ(Describe(map.FindById(0)), "71/0 VAAP_SYSTEM_TYPE");
    EXPECT_EQ(Describe(map.FindById(300)), "381/300 VAAP_VVBAND7_LIMITER_MODE");
    EXPECT_EQ(Describe(map.FindById(BandParameterId(VAAP_BAND1_R_ACTIVE, 6))), "240/404 VAAP_BAND7_R_ACTIVE");
    EXPECT_EQ(map.FindByNumber(25), nullptr);
    EXPECT_EQ(map.FindById(31), nullptr);
}

TEST(ParamMap, WalksTheNumbersUpwardsAndStaysAtTheEnd)
{
    CParamMap map(ParamMapType::Main);
    EXPECT_EQ(map.NextByNumber(), nullptr);

    std::vector<uint32_t> numbers;
    for (const sParamMapEntry* entry = map.FirstByNumber(); entry; entry = map.NextByNumber())
        numbers.push_back(entry->number);

    ASSERT_EQ(numbers.size(), 694u);
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_EQ(numbers.back(), kNoParamNumber);
    EXPECT_EQ(map.NextByNumber(), nullptr);
    EXPECT_EQ(map.NextById(), nullptr);
}

TEST(ParamMap, TakesANewTypeOnceItIsEmpty)
{
    CParamMap map;
    EXPECT_EQ(map.FirstById(), nullptr);
    EXPECT_EQ(map.FirstByNumber(), nullptr);

    map.SetType(ParamMapType::Main);
    ASSERT_NE(map.FirstById(), nullptr);
    ASSERT_NE(map.FirstByNumber(), nullptr);
    map.SetType(ParamMapType::Voice);
    EXPECT_EQ(Describe(map.FindById(2001)), "677/2001 VAAP_LAB_TOGGLE_FIXED_FLOAT_OUTPUT");

    map.Clear();
    EXPECT_EQ(map.NextById(), nullptr);
    EXPECT_EQ(map.NextByNumber(), nullptr);
    EXPECT_EQ(Describe(map.FindById(2001)), "183/2001 VVAP_TOGGLE_FIXED_FLOAT_OUTPUT");
    EXPECT_EQ(map.FindByNumber(677), nullptr);
}

TEST(ParamMap, CountsTheMissingNumberAmongRepeatedNumbers)
{
    EXPECT_TRUE(CParamMap(ParamMapType::Main).CheckParamNumbersUnique());
    EXPECT_FALSE(CParamMap(ParamMapType::Voice).CheckParamNumbersUnique());
    EXPECT_TRUE(CParamMap(ParamMapType::Speech).CheckParamNumbersUnique());
    EXPECT_FALSE(CParamMap().CheckParamNumbersUnique());
}

#ifdef _WIN32
TEST(ParamMap, TracesEachRepeatOfANumber)
{
    DebuggerLines output;
    SetTraceLevel(kTraceError);
    CParamMap(ParamMapType::Main).CheckParamNumbersUnique();
    SetTraceLevel(kTraceOff);

    const std::string line = "{ZarvoFX} ParamsMap(1516) [0]: trace Error: XML/GUI Parameter -1 is not unique.\n";
    EXPECT_EQ(output.Take(), std::vector(20, line));
}
#endif

TEST(ParamNames, ComeFromTheFirstCatalogueThatHoldsTheId)
{
    const struct
    {
        uint32_t id;
        const char* name;
        const char* displayName;
    } cases[] = {
        {153, "VAAP_LEVELER_ACTIVE", "LEVELER ACTIVE"},
        {2001, "VAAP_LAB_TOGGLE_FIXED_FLOAT_OUTPUT", "LAB TOGGLE FIXED FLOAT OUTPUT"},
        {1000, "VVAP_MAIN_ACTIVE", "MAIN ACTIVE"},
        {1063, "VVAP_BEAMFORMING_SELECT", "BEAMFORMING SELECT"},
        {1610, "VVP_CANCEL_ONOFF", "VVP_CANCEL_ONOFF"},
        {5000, "<Unknown 5000>", "<Unknown 5000>"},
        {0xFFFFFFFF, "<Unknown -1>", "<Unknown -1>"},
    };
    for (const auto& [id, name, displayName] : cases)
    {
        EXPECT_EQ(ParamNameById(id), name);
        EXPECT_EQ(ParamDisplayName(id), displayName);
    }
}

TEST(ParamIdFromNumber, AsksItsOwnCatalogueAndPrintsAnUnknownNumber)
{
    uint32_t id = 0;
    EXPECT_TRUE(MainParamIdFromNumber(126, id));
    EXPECT_EQ(id, 104u);
    EXPECT_TRUE(VoiceParamIdFromNumber(126, id));
    EXPECT_EQ(id, 1067u);
    EXPECT_TRUE(SpeechParamIdFromNumber(126, id));
    EXPECT_EQ(id, 1010u);

    testing::internal::CaptureStdout();
    const bool found = SpeechParamIdFromNumber(230, id);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown Param 230\n");
    EXPECT_FALSE(found);
    EXPECT_EQ(id, 1010u);
}

} // namespace
