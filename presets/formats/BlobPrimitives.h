// Bounded little-endian reads and writes for the two blobs. Each moves the cursor past its value and answers true, or
// answers false and changes nothing when the value does not lie wholly before the end.
#pragma once

#include "presets/model/VexoAudioPreset.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

bool BlobWriteU8(uint8_t*& cursor, const uint8_t* end, uint8_t value);
bool BlobWriteU16(uint8_t*& cursor, const uint8_t* end, uint16_t value);
bool BlobWriteU32(uint8_t*& cursor, const uint8_t* end, uint32_t value);
bool BlobWriteU64(uint8_t*& cursor, const uint8_t* end, uint64_t value);
bool BlobWriteBytes(uint8_t*& cursor, const uint8_t* end, std::span<const uint8_t> bytes);
// A length byte, which holds the length modulo 256, and that many characters.
bool BlobWriteString(uint8_t*& cursor, const uint8_t* end, const std::string& text);

bool BlobReadU8(const uint8_t*& cursor, const uint8_t* end, uint8_t& value);
bool BlobReadU16(const uint8_t*& cursor, const uint8_t* end, uint16_t& value);
bool BlobReadU32(const uint8_t*& cursor, const uint8_t* end, uint32_t& value);
bool BlobReadU64(const uint8_t*& cursor, const uint8_t* end, uint64_t& value);
bool BlobReadString(const uint8_t*& cursor, const uint8_t* end, std::string& text);
// The one that knows no end: the caller has made sure that count bytes remain.
bool BlobReadBytes(const uint8_t*& cursor, size_t count, ByteBuffer& bytes);
