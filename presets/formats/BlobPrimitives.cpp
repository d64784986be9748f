#include "presets/formats/BlobPrimitives.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Compares with what is left, since cursor + count could wrap.
bool Fits(const uint8_t* cursor, const uint8_t* end, size_t count)
{
    return cursor <= end && count <= static_cast<size_t>(end - cursor);
}

template <typename Number>
bool WriteNumber(uint8_t*& cursor, const uint8_t* end, Number value)
{
    if (!Fits(cursor, end, sizeof value))
        return false;
    std::memcpy(cursor, &value, sizeof value);
    cursor += sizeof value;
    return true;
}

template <typename Number>
bool ReadNumber(const uint8_t*& cursor, const uint8_t* end, Number& value)
{
    if (!Fits(cursor, end, sizeof value))
        return false;
    std::memcpy(&value, cursor, sizeof value);
    cursor += sizeof value;
    return true;
}

} // namespace

bool BlobWriteU8(uint8_t*& cursor, const uint8_t* end, uint8_t value)
{
    return WriteNumber(cursor, end, value);
}

bool BlobWriteU16(uint8_t*& cursor, const uint8_t* end, uint16_t value)
{
    return WriteNumber(cursor, end, value);
}

bool BlobWriteU32(uint8_t*& cursor, const uint8_t* end, uint32_t value)
{
    return WriteNumber(cursor, end, value);
}

bool BlobWriteU64(uint8_t*& cursor, const uint8_t* end, uint64_t value)
{
    return WriteNumber(cursor, end, value);
}

bool BlobWriteBytes(uint8_t*& cursor, const uint8_t* end, std::span<const uint8_t> bytes)
{
    if (!Fits(cursor, end, bytes.size()))
        return false;
    cursor = std::ranges::copy(bytes, cursor).out;
    return true;
}

bool BlobWriteString(uint8_t*& cursor, const uint8_t* end, const std::string& text)
{
    const auto length = static_cast<uint8_t>(text.size());
    if (!Fits(cursor, end, sizeof length + length))
        return false;
    *cursor++ = length;
    cursor = std::copy_n(text.begin(), length, cursor);
    return true;
}

bool BlobReadU8(const uint8_t*& cursor, const uint8_t* end, uint8_t& value)
{
    return ReadNumber(cursor, end, value);
}

bool BlobReadU16(const uint8_t*& cursor, const uint8_t* end, uint16_t& value)
{
    return ReadNumber(cursor, end, value);
}

bool BlobReadU32(const uint8_t*& cursor, const uint8_t* end, uint32_t& value)
{
    return ReadNumber(cursor, end, value);
}

bool BlobReadU64(const uint8_t*& cursor, const uint8_t* end, uint64_t& value)
{
    return ReadNumber(cursor, end, value);
}

bool BlobReadString(const uint8_t*& cursor, const uint8_t* end, std::string& text)
{
    const uint8_t* characters = cursor;
    uint8_t length = 0;
    if (!BlobReadU8(characters, end, length) || !Fits(characters, end, length))
        return false;
    text.assign(characters, characters + length);
    cursor = characters + length;
    return true;
}

bool BlobReadBytes(const uint8_t*& cursor, size_t count, ByteBuffer& bytes)
{
    bytes.assign(cursor, cursor + count);
    cursor += count;
    return true;
}
