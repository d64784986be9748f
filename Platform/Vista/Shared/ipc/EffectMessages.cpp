/*
 * Packs parameter arrays and chunks into message buffers and unpacks them again, checking each
 * claimed count or size against the buffer's real length.
 */
#include "Platform/Vista/Shared/ipc/EffectMessages.h"

#include <algorithm>

void WriteParameterArray(std::span<uint8_t> message, std::span<const ParameterItem> items)
{
    WriteParameterArray(message, static_cast<uint32_t>(items.size()), [items](uint32_t i) { return items[i]; });
}

void WriteChunk(std::span<uint8_t> message, uint32_t id, std::span<const uint8_t> chunk)
{
    const auto size = static_cast<uint32_t>(chunk.size());
    // Checked before the header is written, so a chunk that does not fit leaves the message
    // untouched.
    if (!ChunkFits(size, static_cast<uint32_t>(message.size())))
        return;
    WriteMessagePart(message, MessageHeader{.type = MessageType::SetChunk, .first = id, .second = size});
    std::ranges::copy(chunk, message.subspan(sizeof(MessageHeader)).begin());
}

std::optional<std::vector<ParameterItem>> ReadParameterArray(std::span<const uint8_t> message)
{
    const auto header = ReadMessagePart<MessageHeader>(message);
    if (!header)
        return std::nullopt;

    std::vector<ParameterItem> items;
    for (uint32_t i = 0; i < header->first; ++i)
    {
        // The count comes from the message itself, so each item is checked: 40 bytes that claim
        // two items fail at the second, which would span 32 to 47.
        const auto item = ReadMessagePart<ParameterItem>(message, ParameterArraySize(i));
        if (!item)
            return std::nullopt;
        items.push_back(*item);
    }
    return items;
}

std::optional<std::span<const uint8_t>> ReadChunk(std::span<const uint8_t> message)
{
    const auto header = ReadMessagePart<MessageHeader>(message);
    if (!header || !ChunkFits(header->second, static_cast<uint32_t>(message.size())))
        return std::nullopt;
    // A view, not a copy: it is valid only as long as the message's memory.
    return message.subspan(sizeof(MessageHeader), header->second);
}
