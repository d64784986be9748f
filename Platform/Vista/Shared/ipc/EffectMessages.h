// The messages that travel over the channel to an effect; see docs/effect-protocol.md.
// Reserved bytes are always written as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

enum class MessageType : uint32_t
{
    SetParameter = 1,
    GetParameter = 2,
    SetParameterArray = 3,
    GetParameterArray = 4,
    SetChunk = 5,
    QueryCounters = 7,
    QueryFeatures = 8,
    Smoothing = 9,
};

// What every message begins with.
struct MessageHeader
{
    MessageType type{};
    uint32_t reserved = 0;
    uint32_t first = 0;  // an array's item count; a chunk's id
    uint32_t second = 0; // a chunk's size
};
static_assert(sizeof(MessageHeader) == 16 && offsetof(MessageHeader, first) == 8);

struct ParameterMessage
{
    MessageType type = MessageType::SetParameter;
    uint32_t reserved = 0;
    uint32_t id = 0;
    uint32_t reservedAfterId = 0;
    double value = 0.0;
    uint32_t padding[2] = {};
};
static_assert(sizeof(ParameterMessage) == 32 && offsetof(ParameterMessage, id) == 8 &&
              offsetof(ParameterMessage, value) == 16);

// The items of an array message follow its header.
struct ParameterItem
{
    uint32_t id = 0;
    uint32_t reserved = 0;
    double value = 0.0;
};
static_assert(sizeof(ParameterItem) == 16 && offsetof(ParameterItem, value) == 8);

// The effect answers in place.
struct CountersMessage
{
    MessageType type = MessageType::QueryCounters;
    uint32_t reserved = 0;
    uint32_t counters[4] = {};
    uint32_t padding[2] = {};
};
static_assert(sizeof(CountersMessage) == 32 && offsetof(CountersMessage, counters) == 8);

// The effect smooths a change of preset itself.
constexpr uint32_t kFeatureDoubleBuffering = 0x1;

// The effect answers in place.
struct FeaturesMessage
{
    MessageType type = MessageType::QueryFeatures;
    uint32_t reserved = 0;
    uint32_t features = 0;
    uint32_t padding[5] = {};
};
static_assert(sizeof(FeaturesMessage) == 32 && offsetof(FeaturesMessage, features) == 8);

struct SmoothingMessage
{
    MessageType type = MessageType::Smoothing;
    uint32_t reserved = 0;
    uint32_t mode = 0; // 0 begins, anything else ends
    uint32_t value = 0;
    uint32_t padding[4] = {};
};
static_assert(sizeof(SmoothingMessage) == 32 && offsetof(SmoothingMessage, mode) == 8 &&
              offsetof(SmoothingMessage, value) == 12);

// Also the offset of the item with that index.
constexpr uint32_t ParameterArraySize(uint32_t count)
{
    return static_cast<uint32_t>(sizeof(MessageHeader) + count * sizeof(ParameterItem));
}

// How many items of a long array go into each message: as many as fit, and at least one.
constexpr uint32_t ItemsPerMessage(uint32_t capacity)
{
    if (capacity < ParameterArraySize(1))
        return 1;
    return static_cast<uint32_t>((capacity - sizeof(MessageHeader)) / sizeof(ParameterItem));
}

constexpr bool ChunkFits(uint32_t chunkSize, uint32_t capacity)
{
    return capacity >= sizeof(MessageHeader) && chunkSize <= capacity - sizeof(MessageHeader);
}

constexpr uint32_t ChunkMessageSize(uint32_t chunkSize)
{
    return static_cast<uint32_t>(sizeof(MessageHeader) + chunkSize);
}

// A message lies at an odd address in shared memory, so its parts are copied in and out, never pointed at.
// Empty when the part does not lie within the message.
template <typename Part>
std::optional<Part> ReadMessagePart(std::span<const uint8_t> message, size_t offset = 0)
{
    if (offset > message.size() || sizeof(Part) > message.size() - offset)
        return std::nullopt;
    Part part;
    std::memcpy(&part, message.data() + offset, sizeof(Part));
    return part;
}

// Writes nothing when the part does not lie within the message.
template <typename Part>
void WriteMessagePart(std::span<uint8_t> message, const Part& part, size_t offset = 0)
{
    if (offset <= message.size() && sizeof(Part) <= message.size() - offset)
        std::memcpy(message.data() + offset, &part, sizeof(Part));
}

// `message` has the size that ParameterArraySize gives. itemAt makes the ParameterItem for an index.
template <typename ItemSource>
void WriteParameterArray(std::span<uint8_t> message, uint32_t count, const ItemSource& itemAt)
{
    WriteMessagePart(message, MessageHeader{.type = MessageType::SetParameterArray, .first = count});
    for (uint32_t i = 0; i < count; ++i)
        WriteMessagePart<ParameterItem>(message, itemAt(i), ParameterArraySize(i));
}

void WriteParameterArray(std::span<uint8_t> message, std::span<const ParameterItem> items);

// `message` has the size that ChunkMessageSize gives.
void WriteChunk(std::span<uint8_t> message, uint32_t id, std::span<const uint8_t> chunk);

// The items of an array message. Empty when it claims more items than it holds.
std::optional<std::vector<ParameterItem>> ReadParameterArray(std::span<const uint8_t> message);
// The bytes of a chunk message, still within it. Empty when it claims more bytes than it holds.
std::optional<std::span<const uint8_t>> ReadChunk(std::span<const uint8_t> message);
