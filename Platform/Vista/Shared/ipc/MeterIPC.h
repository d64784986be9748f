// The shared block in which the render effect publishes its meter readings. See docs/effect-protocol.md.
#pragma once

#include "Platform/Vista/Shared/ipc/NamedSharedMemory.h"

#include <cstdint>

constexpr uint32_t kMeterSlotOutputLeft = 2;
constexpr uint32_t kMeterSlotOutputRight = 3;

class CMeterIPC
{
public:
    static constexpr int32_t kAnyBlock = -1;

    virtual ~CMeterIPC() = default;

    // Opens the block of that stream, creating it zeroed when the effect has not. kAnyBlock takes the lowest of the
    // indices 0 to 99 that exists, and creates nothing. A block that is open stays open.
    bool Open(int32_t index);
    void Close();
    bool IsOpen() const;
    // 54 while open, else 0.
    uint32_t GetSlotCount() const;

    // False at or beyond the slot count. The effect may write any bits at any time: a reading need not be a number.
    bool ReadSlot(uint32_t slot, float& value) const;
    bool WriteSlot(uint32_t slot, float value);

private:
    CNamedSharedMemory m_memory;
};
