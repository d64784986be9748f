#include "Platform/Vista/Shared/ipc/APORuntimeData.h"
#include "Platform/Vista/Shared/ipc/MeterIPC.h"
#include "tests/Platform/Vista/Shared/ipc/PlainServer.h"

namespace
{

constexpr char kRuntimeBlock[] = "Global\\Fx_Mem_Runtime_Data";

TEST(SharedMemory, TellsANewBlockFromOneThatExists)
{
    PlainBlock theirs{"Local\\Block", 16};
    theirs.Put(0, "theirs");
    CNamedSharedMemory memory;
    bool existed = true;

    EXPECT_FALSE(memory.Open("Block", 16, &existed, true, false));
    EXPECT_FALSE(memory.Open("Block", 1 << 20, &existed, false, false));
    EXPECT_FALSE(memory.IsOpen());
    ASSERT_TRUE(memory.Open("Block", 16, &existed, true, true));
    EXPECT_FALSE(existed || memory.Data()[0]);

    memory.Close();
    ASSERT_TRUE(memory.Open("Block", 16, &existed, false, true));
    EXPECT_TRUE(existed);
    EXPECT_TRUE(memory.Open("Another", 64, nullptr, false, true));
    EXPECT_EQ(std::string(memory.Data(), memory.Data() + 6), "theirs");
    EXPECT_EQ(memory.Size(), 16u);
}

TEST(RuntimeData, LaysItsItemsOutPacked)
{
    CAPORuntimeData data;
    EXPECT_FALSE(data.Open("Fx", false) || data.Open(nullptr, true));
    ASSERT_TRUE(data.Open("Fx", true));
    const PlainBlock block{kRuntimeBlock, 1073};
    EXPECT_EQ(block.Bytes(0, 1073), FromHex("31040000") + std::string(1069, '\0'));

    for (const uint32_t item : {24, 23, 22, 21, 18, 17, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3})
        EXPECT_TRUE(data.SetValue(item, 0xCCBBAA00 + item, nullptr));
    for (const uint32_t item : {13, 14, 15, 16})
        EXPECT_TRUE(data.SetString(item, std::to_string(item).c_str(), nullptr));

    EXPECT_EQ(block.Bytes(8, 16), FromHex("03AABBCC 04 05 06 07 08 09 0A 0B 0CAABBCC"));
    EXPECT_EQ(block.Bytes(24, 2) + block.Bytes(284, 2) + block.Bytes(544, 2) + block.Bytes(804, 2), "13141516");
    EXPECT_EQ(block.Bytes(1064, 9), FromHex("11 12 15 16AABBCC 17 18"));
    EXPECT_EQ(CAPORuntimeData::GetItemOffset(22), 1067);
    EXPECT_EQ(CAPORuntimeData::GetItemRow(21), 18);
}

TEST(RuntimeData, ReportsChangesAndRefusesWhatIsNotThere)
{
    CAPORuntimeData data;
    ASSERT_TRUE(data.Open("Fx", true));
    bool changed = false;
    uint32_t value = 0;
    EXPECT_TRUE(data.SetValue(4, 0x1234, &changed) && changed);
    EXPECT_TRUE(data.SetValue(4, 0x5634, &changed) && !changed);
    EXPECT_TRUE(data.GetValue(4, &value));
    EXPECT_EQ(value, 0x34u);

    for (const uint32_t item : {0, 13, 19, 20, 25})
    {
        value = 1;
        EXPECT_FALSE(data.SetValue(item, 1, nullptr) || data.GetValue(item, &value) || value) << item;
    }

    std::string text(261, '?');
    EXPECT_TRUE(data.SetString(13, std::string(300, 'x').c_str(), &changed) && changed);
    EXPECT_FALSE(data.GetString(13, text.data(), 259) || data.SetString(4, "", nullptr) ||
                 data.SetString(13, nullptr, nullptr));
    EXPECT_TRUE(data.GetString(13, text.data(), 260));
    EXPECT_EQ(text, std::string(260, 'x') + '?');
    EXPECT_TRUE(data.GetString(14, text.data(), 261));
    EXPECT_EQ(text, std::string(261, '\0'));

    EXPECT_TRUE(data.SetString(13, "xx", &changed) && changed);
    EXPECT_TRUE(data.SetString(13, "xx", &changed) && !changed);
}

TEST(RuntimeData, NeverLetsTheBlocksOwnHeaderWidenIt)
{
    PlainBlock block{kRuntimeBlock, 1073};
    CAPORuntimeData data;
    uint32_t value = 0;

    block.Put(0, FromHex("08000000 05000000 2A000000"));
    ASSERT_TRUE(data.Open("Fx", false));
    EXPECT_TRUE(data.GetValue(3, &value));
    EXPECT_EQ(value, 42u);

    data.Close();
    block.Put(0, FromHex("FFFFFF7F FFFFFFFF"));
    ASSERT_TRUE(data.Open("Fx", false));
    EXPECT_FALSE(data.GetValue(3, &value));
}

TEST(Meters, ShareTheirSlotsWithTheEffect)
{
    CMeterIPC meters;
    float value = 0;
    EXPECT_FALSE(meters.ReadSlot(0, value));
    ASSERT_TRUE(meters.Open(0));
    EXPECT_EQ(meters.GetSlotCount(), 54u);

    PlainBlock block{"Global\\Meter_VexoAudioGFX", 220};
    block.Put(12, FromHex("0000003F"));
    EXPECT_TRUE(meters.ReadSlot(2, value));
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE(meters.WriteSlot(53, -1.0f));
    EXPECT_EQ(block.Bytes(216, 4), FromHex("000080BF"));
    EXPECT_FALSE(meters.ReadSlot(54, value) || meters.WriteSlot(54, 1.0f));
}

TEST(Meters, ASearchTakesTheLowestBlockThatExistsAndCreatesNone)
{
    CMeterIPC meters;
    EXPECT_FALSE(meters.Open(-1));
    EXPECT_EQ(meters.GetSlotCount(), 0u);

    PlainBlock seventh{"Global\\Meter_VexoAudioGFX7", 220};
    PlainBlock fourth{"Global\\Meter_VexoAudioGFX4", 220};
    ASSERT_TRUE(meters.Open(-1) && meters.WriteSlot(0, 0.5f));
    EXPECT_EQ(fourth.Bytes(4, 4), FromHex("0000003F"));
    EXPECT_FALSE(PlainBlock("Global\\Meter_VexoAudioGFX", 220).existed);
}

} // namespace
