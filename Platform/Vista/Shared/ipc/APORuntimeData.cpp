/*
 * Maps item numbers to places in one packed block of shared memory and copies values and texts in
 * and out. A compile-time table fixes each item's offset, size and kind, and the accessors reach
 * the block through Field, which turns an item into its bytes or into an empty span when it is out
 * of reach. Open has to succeed first, because it maps the block and sets the size and version
 * that Field checks against.
 */
#include "Platform/Vista/Shared/ipc/APORuntimeData.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace
{

constexpr int32_t kBlockVersion = 0;

struct RuntimeDataRow
{
    uint32_t item;
    uint32_t size;
    bool text = false;
    int32_t minimumVersion = 0;
    uint32_t offset = 0;
};

// The items lie packed, in this order.
constexpr auto RuntimeDataLayoutTable = [] {
    // Items 1 to 3 take bytes 0 to 11, so item 4 lies at 12 and item 12 at 20. Resizing or moving
    // a row shifts the rows after it, and both sides must agree on the offsets.
    auto rows = std::to_array<RuntimeDataRow>({
        {kRuntimeItemBlockSize, 4},
        {kRuntimeItemBlockVersion, 4},
        {3, 4},
        {4, 1},
        {5, 1},
        {6, 1},
        {7, 1},
        {8, 1},
        {9, 1},
        {10, 1},
        {11, 1},
        {12, 4},
        {13, kRuntimeTextSize, true},
        {14, kRuntimeTextSize, true},
        {15, kRuntimeTextSize, true},
        {16, kRuntimeTextSize, true},
        {17, 1},
        {18, 1},
        {21, 1},
        {22, 4},
        {23, 1},
        {24, 1},
    });
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i].offset = rows[i - 1].offset + rows[i - 1].size;
    return rows;
}();

constexpr uint32_t kBlockSize = RuntimeDataLayoutTable.back().offset + RuntimeDataLayoutTable.back().size;
// The last row, item 24, lies at 1072 and takes one byte.
static_assert(kBlockSize == 1073);

const RuntimeDataRow* FindRow(uint32_t item)
{
    const auto row = std::ranges::find(RuntimeDataLayoutTable, item, &RuntimeDataRow::item);
    return row != RuntimeDataLayoutTable.end() ? &*row : nullptr;
}

} // namespace

bool CAPORuntimeData::Open(const char* prefix, bool create)
{
    if (!prefix || IsOpen())
        return IsOpen();

    // Set before the SetValue calls below, since Field refuses whatever ends beyond m_blockSize,
    // which starts at 0.
    m_blockSize = kBlockSize;
    m_blockVersion = kBlockVersion;
    bool existed = false;
    if (!m_memory.Open(std::string{prefix} + "_Mem_Runtime_Data", kBlockSize, &existed, true, create))
        return false;

    // Only a new block gets its header written; an effect that reopens an existing one leaves its
    // contents as they are.
    if (!existed)
    {
        SetValue(kRuntimeItemBlockSize, kBlockSize, nullptr);
        SetValue(kRuntimeItemBlockVersion, kBlockVersion, nullptr);
    }
    else if (!create)
    {
        // An older effect's block has fewer items.
        uint32_t size = 0;
        uint32_t version = 0;
        GetValue(kRuntimeItemBlockSize, &size);
        GetValue(kRuntimeItemBlockVersion, &version);
        if (static_cast<int32_t>(version) < m_blockVersion)
        {
            m_blockSize = static_cast<int32_t>(size);
            m_blockVersion = static_cast<int32_t>(version);
        }
    }
    return true;
}

bool CAPORuntimeData::Close()
{
    m_memory.Close();
    return true;
}

bool CAPORuntimeData::IsOpen() const
{
    return m_memory.IsOpen();
}

bool CAPORuntimeData::SetValue(uint32_t item, uint32_t value, bool* changed)
{
    const auto field = Field(item, false);
    if (field.empty())
        return false;
    // Only the bytes that the item holds are compared: 0x100 written to a one-byte item that holds
    // 0 counts as no change.
    if (changed)
        *changed = std::memcmp(field.data(), &value, field.size()) != 0;
    std::memcpy(field.data(), &value, field.size());
    return true;
}

bool CAPORuntimeData::GetValue(uint32_t item, uint32_t* value) const
{
    if (!IsOpen() || !value)
        return false;
    *value = 0;
    const auto field = Field(item, false);
    if (field.empty())
        return false;
    // A one-byte item fills only the low byte; the others keep the zeros stored above.
    std::memcpy(value, field.data(), field.size());
    return true;
}

bool CAPORuntimeData::SetString(uint32_t item, const char* text, bool* changed)
{
    const auto field = Field(item, true);
    if (field.empty() || !text)
        return false;

    std::string padded{text};
    // Compared before the resize, which may add zeros that the stored text, cut at its first zero,
    // lacks.
    if (changed)
        *changed = padded != std::string(field.begin(), std::ranges::find(field, 0));
    // Cuts a longer text, or pads a shorter one with zeros so that nothing of the previous text
    // remains behind it.
    padded.resize(field.size());
    std::memcpy(field.data(), padded.data(), field.size());
    return true;
}

bool CAPORuntimeData::GetString(uint32_t item, char* buffer, uint32_t capacity) const
{
    const auto field = Field(item, true);
    if (field.empty() || !buffer || capacity < field.size())
        return false;
    std::memset(buffer, 0, capacity);
    std::memcpy(buffer, field.data(), field.size());
    return true;
}

int32_t CAPORuntimeData::GetItemOffset(uint32_t item)
{
    const RuntimeDataRow* row = FindRow(item);
    return row ? static_cast<int32_t>(row->offset) : -1;
}

// The row is an index into the table, not the item number less one: 19 and 20 are absent, so item
// 21 is in row 18.
int32_t CAPORuntimeData::GetItemRow(uint32_t item)
{
    const RuntimeDataRow* row = FindRow(item);
    return row ? static_cast<int32_t>(row - RuntimeDataLayoutTable.data()) : -1;
}

std::span<uint8_t> CAPORuntimeData::Field(uint32_t item, bool text) const
{
    const RuntimeDataRow* row = FindRow(item);
    if (!IsOpen() || !row || row->text != text)
        return {};
    // With a block size of 1066, item 18 (1065 + 1) is still reachable and item 21 (1066 + 1) is
    // not.
    if (m_blockVersion < row->minimumVersion || static_cast<int32_t>(row->offset + row->size) > m_blockSize)
        return {};
    return {m_memory.Data() + row->offset, row->size};
}
