#include "presets/formats/BlobPrimitives.h"
#include "tests/support/Presets.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The magic, then the true length, then the payload.
ByteBuffer Blob(const std::string& magic, const std::string& payload)
{
    const ByteBuffer bytes = Hex(payload);
    ByteBuffer blob{magic.begin(), magic.end()};
    for (const int shift : {0, 8, 16, 24})
        blob.push_back(static_cast<uint8_t>(bytes.size() >> shift));
    blob.insert(blob.end(), bytes.begin(), bytes.end());
    return blob;
}

TEST(BlobPrimitives, ChangeNothingWhenTheValueDoesNotFit)
{
    ByteBuffer buffer(7, 0xee);
    uint8_t* out = buffer.data();
    const uint8_t* const end = out + buffer.size();
    EXPECT_TRUE(BlobWriteU32(out, end, 0x01020303));
    EXPECT_FALSE(BlobWriteU32(out, end, 0));
    EXPECT_FALSE(BlobWriteString(out, end, "abc"));
    EXPECT_EQ(buffer, Hex("03 03 02 01 ee ee ee"));
    EXPECT_TRUE(BlobWriteString(out, end, std::string(258, 'a')));
    EXPECT_EQ(out, end);

    const uint8_t* in = buffer.data() + 4;
    std::string text = "kept";
    EXPECT_FALSE(BlobReadString(in, end - 1, text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(BlobReadString(in, end, text));
    EXPECT_EQ(text, "aa");
}

const std::string kParameterRecord = "00 02  99 00  00 00 00 00  00 00 00 00 00 00 f0 3f ";

bool ReadRecords(CVexoAudioPresetSet& set, const ByteBuffer& blob, bool clearFirst = true)
{
    return set.ReadRecordBlob(blob.data(), blob.size(), R"(C:\dir\Loud.bin)", clearFirst);
}

TEST(RecordBlob, IsWrittenByteForByte)
{
    CVexoAudioPresetSet set;
    CVexoAudioPreset& preset = set.AddPreset(MakePreset({1, -1, 4}, {{0x10203, -2.0}}, "Not stored"));
    preset.AppendChunk(7, {});
    preset.AppendChunk(9, {0xaa, 0xbb});

    ByteBuffer blob{1, 2, 3};
    EXPECT_TRUE(set.WriteRecordBlob(blob));
    EXPECT_EQ(blob, Hex("47 44 56 58  1c 00 00 00 "
                        "01 ff  03 02  00 00 00 00  00 00 00 00 00 00 00 c0 "
                        "01 ff  01 00  03 00 00 00  02 00  aa bb"));
    EXPECT_EQ(set.GetRecordBlobSize(), 36u);

    preset.SetChunk(9, ByteBuffer(65535));
    EXPECT_TRUE(set.WriteRecordBlob(blob));
    preset.SetChunk(9, ByteBuffer(65536));
    EXPECT_FALSE(set.WriteRecordBlob(blob));
}

TEST(RecordBlob, GathersRecordsByModeUpToTheEndOfTheBuffer)
{
    CVexoAudioPresetSet set;
    set.AddPreset(MakePreset({0, 2, 4}, {{1, 5}}, "Earlier"));
    set.AddPreset(MakePreset({0, 2, 0}, {}, "Behind"));
    const ByteBuffer blob = Hex("47 44 56 58  00 00 00 00 " + kParameterRecord +
                                "00 02  00 00  00 01 00 00 "
                                "ff 01  05 00  03 00 00 00  02 00  aa bb " +
                                kParameterRecord);

    EXPECT_TRUE(ReadRecords(set, blob, false));
    EXPECT_TRUE(ReadRecords(set, Blob("GDVX", ""), false));
    EXPECT_EQ(NamesOf(set), (Names{"Earlier", "Behind", "Loud"}));
    EXPECT_EQ(ParamsOf(PresetAt(set, 0)), (Params{{1, 5}, {153, 1}, {153, 1}}));
    EXPECT_EQ(PresetAt(set, 2).GetKey(), (PresetKey{255, 1, 0}));
    EXPECT_EQ(PresetAt(set, 2).GetChunkIds(), std::vector<uint32_t>{5});
    EXPECT_EQ(PresetAt(set, 2).GetChunks(), std::vector<ByteBuffer>{Hex("aa bb")});
}

TEST(RecordBlob, SaysWhyItRefusesAndKeepsWhatWasWhole)
{
    const struct
    {
        const char* what;
        ByteBuffer blob;
        const char* error;
        Names left;
    } cases[] = {
        {"no bytes", {}, "File is corrupted", {"Earlier"}},
        {"other magic", Blob("BPAV", kParameterRecord), "File is corrupted", {"Earlier"}},
        {"length wraps", Hex("47 44 56 58 fc ff ff ff " + kParameterRecord), "File is corrupted", {"Earlier"}},
        {"no record", Blob("GDVX", ""), "No preset has been found", {}},
        {"unknown kind", Blob("GDVX", "00 00 00 00 01 00 00 00"), "No preset has been found", {}},
        {"cut head", Blob("GDVX", kParameterRecord + "01 01 00"), "File is corrupted", {"Loud"}},
        {"cut value", Blob("GDVX", kParameterRecord + "01 01 00 00 00 00 00 00 00"), "File is corrupted", {"Loud"}},
        {"cut chunk", Blob("GDVX", "01 01 00 00 03 00 00 00 11 00 " + kParameterRecord), "File is corrupted", {}},
    };
    for (const auto& [what, blob, error, left] : cases)
    {
        SCOPED_TRACE(what);
        CVexoAudioPresetSet set;
        set.AddPreset().SetName("Earlier");
        EXPECT_FALSE(ReadRecords(set, blob));
        EXPECT_EQ(set.GetErrorText(), error);
        EXPECT_EQ(NamesOf(set), left);
    }
}

const ByteBuffer kBank = Hex("42 50 41 56  5b 00 00 00 "
                             "15 00 00 00  01  03 00 00 00  09 04 01 07  a1 b2 00 00  00 00 00 00  00 00 00 00 "
                             "06 00 00 00  02  01  05  02 48 50 "
                             "05 00 00 00  03  03 53 65 74 "
                             "2b 00 00 00  04  01 00 "
                             "26 00  ff 02  08 00 00 01  02 00  06 00  01 80  03 50 6f 70  01 4e "
                             "99 00  00  08 00  00 00 00 00 00 00 f8 3f "
                             "00 00  03  02 00  aa bb");

const PresetSetHeader kBankHeader{"Set", 3, 9, 4, 1, 7, {0xa1, 0xb2}, {{5, "HP"}}};

bool ReadBank(CVexoAudioPresetSet& set, const ByteBuffer& blob, bool clearFirst = true)
{
    return set.ReadBankBlob(blob.data(), blob.size(), clearFirst);
}

TEST(BankBlob, IsWrittenByteForByte)
{
    CVexoAudioPresetSet set;
    set.SetHeader(kBankHeader);
    CVexoAudioPreset& preset = set.AddPreset(MakePreset({-1, 2, 0x01000008}, {{0x10099, 1.5}}, "Pop"));
    preset.SetNote("N");
    preset.SetPluginName("Not stored");
    preset.SetPriority(6);
    preset.SetFlags(0x8001);
    preset.SetChunk(7, {0xaa, 0xbb});

    ByteBuffer blob;
    EXPECT_TRUE(set.WriteBankBlob(blob));
    EXPECT_EQ(blob, kBank);
    EXPECT_EQ(set.GetBankBlobSize(), 99u);

    EXPECT_TRUE(CVexoAudioPresetSet{}.WriteBankBlob(blob));
    EXPECT_EQ(blob, Hex("42 50 41 56  2c 00 00 00 "
                        "15 00 00 00  01  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00 "
                        "02 00 00 00  02  00 "
                        "02 00 00 00  03  00 "
                        "03 00 00 00  04  00 00"));
}

TEST(BankBlob, IsReadFieldForField)
{
    CVexoAudioPresetSet set;
    set.AddPreset().SetName("Earlier");
    EXPECT_TRUE(ReadBank(set, kBank, false));
    EXPECT_TRUE(set.GetHeader() == kBankHeader);
    EXPECT_EQ(NamesOf(set), (Names{"Earlier", "Pop"}));

    const CVexoAudioPreset& preset = PresetAt(set, 1);
    EXPECT_EQ(preset.GetKey(), (PresetKey{-1, 2, 0x01000008}));
    EXPECT_EQ(preset.GetNote(), "N");
    EXPECT_EQ(preset.GetPriority(), 6);
    EXPECT_EQ(preset.GetFlags(), 0x8001);
    EXPECT_EQ(ParamsOf(preset), (Params{{153, 1.5}}));
    EXPECT_EQ(preset.GetChunkIds(), std::vector<uint32_t>{0});
    EXPECT_EQ(preset.GetChunks(), std::vector<ByteBuffer>{Hex("aa bb")});
}

TEST(BankBlob, SkipsWhatItDoesNotKnowAndStopsAtWhatIsCut)
{
    // A preset record named "A", before its entry count and from there to its entries.
    const std::string record = " 00 00  00 00  00 00 00 00 ";
    const std::string named = " 00 00 00 00  01 41  00 ";
    const std::string onePreset = " 01 00 00 00  04  01 00 " + record + "00 00" + named;
    const std::string wholeThenOneEntry =
        "01 00 00 00  04  02 00" + record + "00 00" + named + record + "01 00" + named;
    const struct
    {
        const char* what;
        ByteBuffer blob;
        bool result;
        const char* error;
        Names left;
    } cases[] = {
        {"other magic", Blob("GDVX", onePreset), false, "", {}},
        {"cut short", ByteBuffer(kBank.begin(), kBank.end() - 1), false, "", {}},
        {"no item", Blob("BPAV", ""), true, "", {}},
        {"unknown item", Blob("BPAV", "05 00 00 00  09  04 04 04 04" + onePreset), true, "", {"A"}},
        {"padding", Blob("BPAV", onePreset + "00 00 00 00 00 00 00 00 00 00"), true, "", {"A"}},
        {"item size wraps", Blob("BPAV", onePreset + "fc ff ff ff  09" + onePreset), true, "", {"A"}},
        {"unknown entry", Blob("BPAV", wholeThenOneEntry + "00 00 07 02 00 ff ff"), true, "", {"A", "A"}},
        {"cut unknown entry", Blob("BPAV", wholeThenOneEntry + "00 00 07 02 00 ff"), false, "File is corrupted", {"A"}},
        {"cut chunk", Blob("BPAV", wholeThenOneEntry + "00 00 03 02 00 ff"), false, "File is corrupted", {"A"}},
        {"missing entry", Blob("BPAV", wholeThenOneEntry), false, "File is corrupted", {"A"}},
        {"cut header", Blob("BPAV", "01 00 00 00  01  03 00 00 00"), false, "File is corrupted", {}},
    };
    for (const auto& [what, blob, result, error, left] : cases)
    {
        SCOPED_TRACE(what);
        CVexoAudioPresetSet set;
        set.AddPreset().SetName("Earlier");
        EXPECT_EQ(ReadBank(set, blob), result);
        EXPECT_EQ(set.GetErrorText(), error);
        EXPECT_EQ(NamesOf(set), left);
    }
}

TEST(BankBlob, WritesUpToEachLimitAndRefusesOneMore)
{
    const struct
    {
        const char* what;
        int fits;
        int refused;
        std::function<void(CVexoAudioPresetSet&, int)> fill;
    } cases[] = {
        {"name", 255, 256, [](auto& set, int n) { set.AddPreset().SetName(std::string(n, 'x')); }},
        {"empty chunk", 1, 0, [](auto& set, int n) { set.AddPreset().SetChunk(0, ByteBuffer(n)); }},
        {"record", 65516, 65517, [](auto& set, int n) { set.AddPreset().SetChunk(0, ByteBuffer(n)); }},
        {"output modes", 255, 256,
         [](auto& set, int n) { set.SetHeader({.name = {}, .outputModes = std::vector<OutputModeName>(n)}); }},
        {"presets", 65535, 65536,
         [](auto& set, int n) {
             while (set.GetPresetCount() < n)
                 set.AddPreset();
         }},
    };
    for (const auto& [what, fits, refused, fill] : cases)
    {
        SCOPED_TRACE(what);
        CVexoAudioPresetSet set;
        CVexoAudioPresetSet readBack;
        ByteBuffer blob;
        fill(set, fits);
        EXPECT_TRUE(set.WriteBankBlob(blob));
        EXPECT_TRUE(ReadBank(readBack, blob) && readBack == set && readBack.GetHeader() == set.GetHeader());

        set.Clear();
        fill(set, refused);
        EXPECT_FALSE(set.WriteBankBlob(blob));
    }
}

} // namespace
