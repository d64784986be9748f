/*
 * Stores parameters, chunks and named values under one registry key and reads them back, partly
 * through the class and partly as raw registry data, so that the stored form is checked as well.
 * The fixture opens the key but does not attach its fallback preset; a test that wants it calls
 * SetFallback. A parameter or chunk that the registry cannot supply is then taken from the
 * fallback.
 */
#include "presets/store/VexoAudioRegistryPreset.h"

#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::string_literals;

constexpr char kPath[] = "SOFTWARE\\Store";

class RegistryPreset : public testing::Test
{
protected:
    RegistryPreset()
    {
        fallback.SetParam(7, 0.25);
        fallback.SetChunk(0, {'f', 'b'});
        EXPECT_TRUE(store.Open(0, kPath, true));
    }

    // "refused" also says that the buffer was left alone.
    std::string Chunk(uint32_t id, uint32_t capacity) const
    {
        // The buffer is one byte longer than the capacity passed on, so a change to its last byte
        // means a write past the end. On success capacity has become the size of the chunk.
        const std::string untouched(capacity + 1, '#');
        std::string buffer = untouched;
        if (!store.GetChunk(id, buffer.data(), &capacity))
            return buffer == untouched ? "refused" : "scribbled";
        return buffer.back() == '#' ? buffer.substr(0, capacity) : "overrun";
    }

    ScratchRegistry registry;
    CVexoAudioPreset fallback;
    CVexoAudioRegistryPreset store;
};

TEST_F(RegistryPreset, WritesEachKindOfValueInItsStoredForm)
{
    // Ids are written as unsigned numbers, so the name ends in 4294967295 and not in -1.
    EXPECT_TRUE(store.SetParam(0xFFFFFFFF, 1.5));
    EXPECT_TRUE(store.SetChunk(3, "a\0b", 3));
    EXPECT_TRUE(store.SetDword("Type", 0x0102));
    EXPECT_TRUE(store.SetString("Name", "ab"));
    EXPECT_FALSE(store.SetChunk(4, nullptr, 3));

    EXPECT_EQ(GetRawValue(kPath, "Param4294967295"), (RawValue{REG_BINARY, "\0\0\0\0\0\0\xF8\x3F"s}));
    EXPECT_EQ(GetRawValue(kPath, "Chunk3"), (RawValue{REG_BINARY, "a\0b"s}));
    EXPECT_EQ(GetRawValue(kPath, "Type"), (RawValue{REG_DWORD, "\2\1\0\0"s}));
    EXPECT_EQ(GetRawValue(kPath, "Name"), (RawValue{REG_SZ, "ab\0"s}));

    EXPECT_TRUE(store.DeleteParam(0xFFFFFFFF));
    EXPECT_FALSE(store.DeleteParam(0xFFFFFFFF));
}

TEST_F(RegistryPreset, TakesANumberOfTheWrongSizeAsMissing)
{
    // A double takes 8 bytes and a dword 4. These sizes match neither, and 12 shows that surplus
    // bytes are not simply cut off.
    for (const size_t size : {0, 3, 7, 12})
    {
        SCOPED_TRACE(size);
        PutRawValue(kPath, "Param7", {REG_BINARY, std::string(size, '\x55')});
        double value = 9.0;
        uint32_t word = 9;
        store.SetFallback(nullptr);
        EXPECT_FALSE(store.GetParam(7, &value));
        EXPECT_FALSE(store.GetDword("Param7", &word));
        EXPECT_EQ(value, 9.0);
        EXPECT_EQ(word, 9u);

        store.SetFallback(&fallback);
        EXPECT_TRUE(store.GetParam(7, &value));
        EXPECT_EQ(value, 0.25);
    }
}

TEST_F(RegistryPreset, GivesOnlyAChunkThatFits)
{
    PutRawValue(kPath, "Chunk0", {REG_BINARY, "four"});
    EXPECT_EQ(Chunk(0, 4), "four");
    EXPECT_EQ(Chunk(0, 3), "refused");

    store.SetFallback(&fallback);
    EXPECT_EQ(Chunk(0, 4), "four");
    // The four stored bytes do not fit into 3, so the two of the fallback are given; with a
    // capacity of 1 neither fits. An empty stored chunk gives way to the fallback too.
    EXPECT_EQ(Chunk(0, 3), "fb");
    EXPECT_EQ(Chunk(0, 1), "refused");
    EXPECT_EQ(Chunk(1, 4), "refused");

    PutRawValue(kPath, "Chunk0", {REG_BINARY, ""});
    EXPECT_EQ(Chunk(0, 4), "fb");
}

TEST_F(RegistryPreset, ReadsANamedValueOnlyIntoABufferThatHoldsIt)
{
    PutRawValue(kPath, "Bytes", {REG_BINARY, "abc"});
    char buffer[] = "####";
    uint32_t size = 2;
    EXPECT_FALSE(store.GetBinary("Bytes", buffer, size));
    EXPECT_FALSE(store.QueryValue("Bytes", buffer, &size));
    EXPECT_STREQ(buffer, "####");
    // The refused query has replaced 2 by the size needed, which the next read uses. That read
    // adds no terminator, so the last mark stays.
    ASSERT_EQ(size, 3u);
    EXPECT_TRUE(store.GetBinary("Bytes", buffer, size));
    EXPECT_STREQ(buffer, "abc#");

    EXPECT_FALSE(store.QueryValue("Missing", nullptr, &size));
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(store.QueryValue("Bytes", nullptr, &size));
    EXPECT_EQ(size, 3u);
}

TEST_F(RegistryPreset, StaysUsableWhenItsKeyIsEmptied)
{
    store.SetParam(1, 1.0);
    PutRawValue(kPath + "\\Below\\Further"s, "Value", RawValue::Dword(1));

    // Values and nested subkeys go, but the store must still be able to write to the same path
    // without another Open.
    EXPECT_TRUE(store.DeleteKey());
    EXPECT_FALSE(GetRawValue(kPath, "Param1"));
    EXPECT_FALSE(KeyExists(kPath + "\\Below"s));

    EXPECT_TRUE(store.SetParam(2, 2.0));
    EXPECT_EQ(GetRawValue(kPath, "Param2"), RawValue::Double(2.0));
}

TEST_F(RegistryPreset, IsClosedAndWithoutFallbackAfterAFailedOpen)
{
    double value = 0.0;
    store.SetFallback(&fallback);
    // The failed call also gives up the key opened by the fixture and detaches the fallback. One
    // attached afterwards answers even though no key is open.
    EXPECT_FALSE(store.Open(0, "SOFTWARE\\Missing", false));
    EXPECT_FALSE(store.GetParam(7, &value));
    EXPECT_FALSE(store.SetParam(7, 1.0));
    EXPECT_FALSE(store.DeleteKey());

    store.SetFallback(&fallback);
    EXPECT_TRUE(store.GetParam(7, &value));
}

TEST_F(RegistryPreset, ListsOnlyValuesThatHaveData)
{
    PutRawValue(kPath, "A", {REG_BINARY, ""});
    PutRawValue(kPath, "B", {REG_BINARY, "abc"});
    std::string listed;
    // A value without data and an index past the end both return false, so the loop runs over
    // fixed indexes instead of stopping at the first false.
    for (uint32_t index = 0; index < 3; ++index)
    {
        char name[8];
        uint32_t capacity = sizeof name;
        uint32_t size = 99;
        if (store.EnumValue(index, name, &capacity, &size))
            listed += name + std::to_string(size);
    }
    EXPECT_EQ(listed, "B3");
}

} // namespace
