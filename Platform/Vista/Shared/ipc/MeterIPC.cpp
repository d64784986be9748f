#include "Platform/Vista/Shared/ipc/MeterIPC.h"

#include <cstddef>
#include <string>

namespace
{

constexpr int32_t kBlockCount = 100;
constexpr uint32_t kSlotCount = 54;

struct MeterBlock
{
    uint32_t reserved;
    volatile float slots[kSlotCount];
};
static_assert(sizeof(MeterBlock) == 220 && offsetof(MeterBlock, slots) == 4);

bool OpenBlock(CNamedSharedMemory& memory, int32_t index, bool create)
{
    const std::string name = "Meter_VexoAudioGFX" + (index != 0 ? std::to_string(index) : "");
    return memory.Open(name, sizeof(MeterBlock), nullptr, true, create);
}

MeterBlock& BlockOf(const CNamedSharedMemory& memory)
{
    return *reinterpret_cast<MeterBlock*>(memory.Data());
}

} // namespace

bool CMeterIPC::Open(int32_t index)
{
    if (index != kAnyBlock)
        return OpenBlock(m_memory, index, true);

    for (int32_t candidate = 0; candidate < kBlockCount; ++candidate)
    {
        if (OpenBlock(m_memory, candidate, false))
            return true;
    }
    return false;
}

void CMeterIPC::Close()
{
    m_memory.Close();
}

bool CMeterIPC::IsOpen() const
{
    return m_memory.IsOpen();
}

uint32_t CMeterIPC::GetSlotCount() const
{
    return IsOpen() ? kSlotCount : 0;
}

bool CMeterIPC::ReadSlot(uint32_t slot, float& value) const
{
    if (slot >= GetSlotCount())
        return false;
    value = BlockOf(m_memory).slots[slot];
    return true;
}

bool CMeterIPC::WriteSlot(uint32_t slot, float value)
{
    if (slot >= GetSlotCount())
        return false;
    BlockOf(m_memory).slots[slot] = value;
    return true;
}
