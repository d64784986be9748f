// A setup's contents apart from the algorithm, and the binary form that chunks and setup buffers share.
#pragma once

#include "framework/core/FixedString.h"
#include "framework/params/ControlParam.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr ZCFourCC kSetupImageCode{"ZSet"};

using SetupName = ZCFixedString<63>;

struct SetupContents
{
    SetupName name;
    std::vector<ParamValue> values; // Of the savable parameters, in their order.

    bool operator==(const SetupContents&) const = default;
};

// One setup or both.
struct SetupImage
{
    EPluginSetup activeSetup = kSetupA;
    std::vector<SetupContents> setups;
};

std::size_t SetupImageSize(std::size_t numSetups, std::size_t numValues);

// What an image's first word holds: a checksum of the rest of its bytes.
uint32_t SetupImageChecksum(std::string_view image);

std::string EncodeSetupImage(const SetupImage& image);

// Nothing when the bytes are damaged or cut short. Bytes after the image are ignored.
std::optional<SetupImage> DecodeSetupImage(std::string_view bytes);
