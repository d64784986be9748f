#include "Platform/Win32/Handles.h"
#include "presets/formats/PresetImport.h"
#include "presets/formats/WholeFile.h"
#include "tests/support/Presets.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::string_literals;

class PresetFiles : public testing::Test
{
protected:
    // The id 10 is a line feed and 26 the end of a text file: neither survives a file opened as text.
    PresetFiles() { set.AddPreset(MakePreset({1, 2, 0}, {{26, 1}, {10, 2}}, "Movie")); }

    ScratchFolder folder;
    CVexoAudioPresetSet set;
};

TEST_F(PresetFiles, ReplaceAnEarlierFileAndLoadAgainInCanonicalOrder)
{
    const std::string records = folder.Write("Loud.bin", std::string(1000, 'x'));
    EXPECT_TRUE(set.SaveRecordBlobFile(records.c_str()));
    EXPECT_TRUE(set.SaveCsvFile(folder.PathOf("Table.csv").c_str(), 1));
    EXPECT_EQ(folder.List(), (std::set{"Loud.bin"s, "Table.csv"s}));
    EXPECT_TRUE(folder.Read("Table.csv").ends_with("\r\n\"Movie\",,1,2,,2,1\r\n\0"s));

    CVexoAudioPresetSet loaded;
    EXPECT_TRUE(loaded.LoadFile(records.c_str()));
    EXPECT_EQ(NamesOf(loaded), Names{"Loud"});
    EXPECT_EQ(PresetAt(loaded, 0).GetSourceName(), records);
    EXPECT_EQ(ParamsOf(PresetAt(loaded, 0)), (Params{{10, 2}, {26, 1}}));

    // Paths are in the ANSI code page, for writing and for reading alike.
    const std::string accented = folder.PathOf("Bank") + "\xe9.bin";
    PresetSetList sets;
    EXPECT_TRUE(set.SaveBankBlobFile(accented.c_str()));
    ASSERT_TRUE(LoadPresetSetsFromFile(accented.c_str(), sets));
    EXPECT_EQ(NamesOf(*sets.at(0)), Names{"Movie"});
}

TEST_F(PresetFiles, ThatAreMissingOrEmptyLeaveTheSetAlone)
{
    for (const std::string& path : {folder.PathOf("Missing"), folder.Write("Empty", ""), folder.PathOf(""), ""s})
    {
        PresetSetList sets;
        EXPECT_FALSE(LoadPresetSetsFromFile(path.c_str(), sets));
        EXPECT_FALSE(set.LoadFile(path.c_str()));
        EXPECT_EQ(set.GetErrorText(), "Failed to open file: " + path);
        EXPECT_EQ(NamesOf(set), Names{"Movie"});
    }
}

TEST_F(PresetFiles, SurviveASaveThatFails)
{
    const std::string path = folder.Write("Bank", "earlier");
    EXPECT_FALSE(WriteWholeFile(path.c_str(), "", 0));
    EXPECT_FALSE(set.SaveBankBlobFile(folder.PathOf("Missing\\Bank").c_str()));
    EXPECT_FALSE(set.SaveBankBlobFile(nullptr));
    {
        // Someone else has it open: it could be overwritten, but not replaced.
        const UniqueHandle held = OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                      nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(set.SaveBankBlobFile(path.c_str()));
    }
    {
        // The write itself fails, as on a full disk: the second half of the data cannot be read.
        constexpr DWORD kHalf = 0x10000;
        constexpr DWORD kWhole = 2 * kHalf;
        const UniqueHandle section{
            CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kWhole, nullptr)};
        const UniqueView data{MapViewOfFile(section.Get(), FILE_MAP_WRITE, 0, 0, 0)};
        DWORD protection = 0;
        ASSERT_TRUE(data && VirtualProtect(static_cast<char*>(data.Get()) + kHalf, kHalf, PAGE_NOACCESS, &protection));
        EXPECT_FALSE(WriteWholeFile(path.c_str(), data.Get(), kWhole));
    }
    set.AddPreset().SetChunk(0, {});
    EXPECT_FALSE(set.SaveBankBlobFile(path.c_str()));

    EXPECT_EQ(folder.Read("Bank"), "earlier");
    EXPECT_EQ(folder.List(), std::set{"Bank"s});
}

} // namespace
