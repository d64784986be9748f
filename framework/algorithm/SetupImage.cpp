/*
 * Turns setups into a flat run of bytes and back. An image is a header followed, for each setup,
 * by a fixed-size name field and its values, and every setup has the same number of values.
 * Encoding writes the checksum last, over the finished bytes; decoding checks the header, the size
 * and the checksum before it reads any setup.
 */
#include "framework/algorithm/SetupImage.h"

#include "Platform/Common/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{

constexpr uint32_t kVersion = 1;

struct ImageHeader
{
    uint32_t checksum; // Of everything after it.
    uint32_t code;
    uint32_t version;
    uint32_t numSetups;
    int32_t activeSetup;
    uint32_t numValues;
};

struct NameField
{
    char text[SetupName::kCapacity + 1];
};

// The structures are copied to the image byte for byte, so their sizes are the format. The header
// is six four-byte fields, 24 bytes with no padding.
static_assert(sizeof(ImageHeader) == 24 && sizeof(NameField) == 64 && sizeof(ParamValue) == 16);

template <typename Field>
void Append(std::string& bytes, const Field& field)
{
    bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
}

// Copies instead of casting the pointer, as the bytes may not be aligned for Field. The caller
// must know that enough bytes are left.
template <typename Field>
Field Take(std::string_view& bytes)
{
    Field field;
    std::memcpy(&field, bytes.data(), sizeof field);
    bytes.remove_prefix(sizeof field);
    return field;
}

bool IsSound(const ImageHeader& header, std::string_view image)
{
    if (header.code != kSetupImageCode.code || header.version != kVersion || header.numSetups == 0 ||
        header.numSetups > kNumSetups || !IsValidSetup(static_cast<EPluginSetup>(header.activeSetup)))
        return false;

    // Bounded first, so that the size cannot overflow.
    if (header.numValues > image.size() / sizeof(ParamValue) / header.numSetups)
        return false;
    const std::size_t size = SetupImageSize(header.numSetups, header.numValues);
    // The size comes from the header, not from the buffer, so trailing bytes stay out of the
    // checksum.
    return size <= image.size() && header.checksum == SetupImageChecksum(image.substr(0, size));
}

} // namespace

std::size_t SetupImageSize(std::size_t numSetups, std::size_t numValues)
{
    // Two setups of 10 values take 24 + 2 * (64 + 160) = 472 bytes.
    return sizeof(ImageHeader) + numSetups * (sizeof(NameField) + numValues * sizeof(ParamValue));
}

// FNV-1a.
uint32_t SetupImageChecksum(std::string_view image)
{
    uint32_t hash = 0x811C9DC5;
    // Skips the word that holds the checksum itself. The minimum keeps substr from throwing on
    // shorter input, and the cast stops a negative char from spreading its sign into the upper
    // bits.
    for (const char byte : image.substr(std::min(image.size(), sizeof(ImageHeader::checksum))))
        hash = (hash ^ static_cast<uint8_t>(byte)) * 0x01000193;
    return hash;
}

std::string EncodeSetupImage(const SetupImage& image)
{
    std::string bytes;
    // Needs at least one setup, and the first one's value count stands for them all. The checksum
    // is 0 until the rest is in place.
    Append(bytes, ImageHeader{0, kSetupImageCode.code, kVersion, static_cast<uint32_t>(image.setups.size()),
                              image.activeSetup, static_cast<uint32_t>(image.setups.front().values.size())});
    for (const SetupContents& setup : image.setups)
    {
        NameField name{};
        CopyText(name.text, setup.name.c_str());
        Append(bytes, name);
        for (const ParamValue& value : setup.values)
            Append(bytes, value);
    }

    const uint32_t checksum = SetupImageChecksum(bytes);
    std::memcpy(bytes.data(), &checksum, sizeof checksum);
    return bytes;
}

std::optional<SetupImage> DecodeSetupImage(std::string_view bytes)
{
    if (bytes.size() < sizeof(ImageHeader))
        return std::nullopt;
    std::string_view rest = bytes;
    const auto header = Take<ImageHeader>(rest);
    if (!IsSound(header, bytes))
        return std::nullopt;

    SetupImage image{static_cast<EPluginSetup>(header.activeSetup), std::vector<SetupContents>(header.numSetups)};
    for (SetupContents& setup : image.setups)
    {
        const auto name = Take<NameField>(rest);
        // The stored text is bounded by its field, so it need not end in a terminator.
        setup.name << std::string(BoundedText(name.text)).c_str();
        for (uint32_t i = 0; i < header.numValues; ++i)
            setup.values.push_back(Take<ParamValue>(rest));
    }
    return image;
}
