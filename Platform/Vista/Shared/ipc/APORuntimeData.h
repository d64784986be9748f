// An effect's run-time data: numbered values and texts in a shared block that both sides read and write, with no lock.
// See docs/effect-protocol.md.
#pragma once

#include "Platform/Vista/Shared/ipc/NamedSharedMemory.h"

#include <cstdint>
#include <span>

constexpr uint32_t kRuntimeItemBlockSize = 1;
constexpr uint32_t kRuntimeItemBlockVersion = 2;
constexpr uint32_t kRuntimeTextSize = 260;

// The accessors answer false for a closed block, an unknown item, an item of the other kind and a null text or output.
class CAPORuntimeData
{
public:
    virtual ~CAPORuntimeData() = default;

    // The prefix is the effect's registration name. Only an effect creates the block. Answers IsOpen.
    virtual bool Open(const char* prefix, bool create);
    virtual bool Close();
    virtual bool IsOpen() const;

    // A one-byte item keeps the low byte. `changed` may be null.
    virtual bool SetValue(uint32_t item, uint32_t value, bool* changed);
    // An open block stores 0 when it answers false.
    virtual bool GetValue(uint32_t item, uint32_t* value) const;

    // Keeps the first kRuntimeTextSize characters. `changed` may be null.
    virtual bool SetString(uint32_t item, const char* text, bool* changed);
    // The capacity must be kRuntimeTextSize or more; only a greater one guarantees a terminator.
    virtual bool GetString(uint32_t item, char* buffer, uint32_t capacity) const;

    // Both answer -1 for an unknown item.
    static int32_t GetItemOffset(uint32_t item);
    static int32_t GetItemRow(uint32_t item);

private:
    // Empty when the item may not be reached.
    std::span<uint8_t> Field(uint32_t item, bool text) const;

    CNamedSharedMemory m_memory;
    int32_t m_blockSize = 0;
    int32_t m_blockVersion = 0;
};
