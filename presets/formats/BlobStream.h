// What the record blob and the bank blob share: their head, their kinds of entry, and a reader and a writer that
// remember a failure, so that a run of fields needs one check at its end.
#pragma once

#include "presets/model/VexoAudioPreset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

using BlobMagic = std::array<uint8_t, 4>;

// The magic, and the number of bytes that follow the head.
inline constexpr uint32_t kBlobHeadSize = 8;

inline constexpr uint8_t kParameterEntry = 0;
inline constexpr uint8_t kChunkEntry = 3;

inline constexpr const char* kCorruptedText = "File is corrupted";

// Sizes are added up in 64 bits. One that no head can hold is reported as the largest, and no writer accepts it.
uint32_t ClampBlobSize(uint64_t size);

// From the first field that runs past the end, every read gives zero or nothing.
class BlobReader
{
public:
    BlobReader(const void* data, size_t size);

    bool IsGood() const { return m_good; }
    size_t GetRemaining() const { return static_cast<size_t>(m_end - m_cursor); }

    // False for another magic, and for a head that announces more than there is.
    bool ReadHead(const BlobMagic& magic);
    uint8_t ReadU8();
    uint16_t ReadU16();
    uint32_t ReadU32();
    double ReadDouble();
    std::string ReadString();
    ByteBuffer ReadBytes(size_t count);
    void Skip(size_t count);

private:
    template <typename Value>
    Value Read(bool (*read)(const uint8_t*&, const uint8_t*, Value&));
    bool Require(size_t count);

    const uint8_t* m_cursor;
    const uint8_t* m_end;
    bool m_good = true;
};

// Fills a blob whose size is known beforehand. From the first field that fails, nothing more is written.
class BlobWriter
{
public:
    // Sizes the blob and writes its head.
    BlobWriter(ByteBuffer& blob, const BlobMagic& magic, uint64_t size);

    void WriteU8(uint8_t value);
    void WriteU16(uint16_t value);
    void WriteU32(uint32_t value);
    void WriteDouble(double value);
    void WriteString(const std::string& text);
    void WriteBytes(std::span<const uint8_t> bytes);

    // A length or a count, which fails rather than lose its upper bits.
    template <typename Field>
    void WriteCount(size_t count)
    {
        m_good = m_good && count <= std::numeric_limits<Field>::max();
        WriteField(static_cast<Field>(count));
    }

    // A size field, followed by the bytes that it counts: those that writeBody writes.
    template <typename Field, typename Body>
    void WriteSized(Body writeBody)
    {
        uint8_t* const field = m_cursor;
        WriteField(Field{0});
        uint8_t* const body = m_cursor;
        writeBody();

        uint8_t* const bodyEnd = m_cursor;
        m_cursor = field;
        WriteCount<Field>(static_cast<size_t>(bodyEnd - body));
        m_cursor = bodyEnd;
    }

    // True when every field was written and the blob is full. Otherwise the blob is emptied.
    bool Finish();

private:
    void WriteField(uint8_t value) { WriteU8(value); }
    void WriteField(uint16_t value) { WriteU16(value); }
    void WriteField(uint32_t value) { WriteU32(value); }

    ByteBuffer& m_blob;
    uint8_t* m_cursor = nullptr;
    const uint8_t* m_end = nullptr;
    bool m_good;
};
