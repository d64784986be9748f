#include "presets/formats/BlobStream.h"

#include "presets/formats/BlobPrimitives.h"

#include <algorithm>
#include <bit>

uint32_t ClampBlobSize(uint64_t size)
{
    return static_cast<uint32_t>(std::min<uint64_t>(size, std::numeric_limits<uint32_t>::max()));
}

BlobReader::BlobReader(const void* data, size_t size)
    : m_cursor{static_cast<const uint8_t*>(data)}, m_end{data ? m_cursor + size : nullptr}
{
}

template <typename Value>
Value BlobReader::Read(bool (*read)(const uint8_t*&, const uint8_t*, Value&))
{
    Value value{};
    m_good = m_good && read(m_cursor, m_end, value);
    return value;
}

bool BlobReader::Require(size_t count)
{
    m_good = m_good && count <= GetRemaining();
    return m_good;
}

bool BlobReader::ReadHead(const BlobMagic& magic)
{
    const bool recognised = ReadU32() == std::bit_cast<uint32_t>(magic);
    const uint32_t length = ReadU32();
    return recognised && Require(length);
}

uint8_t BlobReader::ReadU8()
{
    return Read(BlobReadU8);
}

uint16_t BlobReader::ReadU16()
{
    return Read(BlobReadU16);
}

uint32_t BlobReader::ReadU32()
{
    return Read(BlobReadU32);
}

double BlobReader::ReadDouble()
{
    return std::bit_cast<double>(Read(BlobReadU64));
}

std::string BlobReader::ReadString()
{
    return Read(BlobReadString);
}

ByteBuffer BlobReader::ReadBytes(size_t count)
{
    ByteBuffer bytes;
    if (Require(count))
        BlobReadBytes(m_cursor, count, bytes);
    return bytes;
}

void BlobReader::Skip(size_t count)
{
    if (Require(count))
        m_cursor += count;
}

BlobWriter::BlobWriter(ByteBuffer& blob, const BlobMagic& magic, uint64_t size)
    : m_blob{blob}, m_good{size == ClampBlobSize(size) && size <= blob.max_size()}
{
    if (!m_good)
        return;
    m_blob.resize(static_cast<size_t>(size));
    m_cursor = m_blob.data();
    m_end = m_cursor + m_blob.size();
    WriteBytes(magic);
    WriteCount<uint32_t>(m_blob.size() - kBlobHeadSize);
}

void BlobWriter::WriteU8(uint8_t value)
{
    m_good = m_good && BlobWriteU8(m_cursor, m_end, value);
}

void BlobWriter::WriteU16(uint16_t value)
{
    m_good = m_good && BlobWriteU16(m_cursor, m_end, value);
}

void BlobWriter::WriteU32(uint32_t value)
{
    m_good = m_good && BlobWriteU32(m_cursor, m_end, value);
}

void BlobWriter::WriteDouble(double value)
{
    m_good = m_good && BlobWriteU64(m_cursor, m_end, std::bit_cast<uint64_t>(value));
}

void BlobWriter::WriteString(const std::string& text)
{
    m_good = m_good && text.size() <= std::numeric_limits<uint8_t>::max() && BlobWriteString(m_cursor, m_end, text);
}

void BlobWriter::WriteBytes(std::span<const uint8_t> bytes)
{
    m_good = m_good && BlobWriteBytes(m_cursor, m_end, bytes);
}

bool BlobWriter::Finish()
{
    m_good = m_good && m_cursor == m_end;
    if (!m_good)
        m_blob.clear();
    return m_good;
}
