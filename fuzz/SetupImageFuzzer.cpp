#include "framework/algorithm/SetupImage.h"
#include "fuzz/ExerciseSet.h"

#include <cstring>

// The input is given a sound checksum first, or the decoder would look no further.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes{reinterpret_cast<const char*>(data), size};
    if (bytes.size() >= sizeof(uint32_t))
    {
        const uint32_t checksum = SetupImageChecksum(bytes);
        std::memcpy(bytes.data(), &checksum, sizeof checksum);
    }
    const std::optional<SetupImage> image = DecodeSetupImage(bytes);
    if (!image)
        return 0;

    Require(!image->setups.empty() && image->setups.size() <= kNumSetups, "an image holds one setup or both");
    Require(IsValidSetup(image->activeSetup), "an image names a setup as the active one");
    const std::size_t numValues = image->setups.front().values.size();
    for (const SetupContents& setup : image->setups)
        Require(setup.values.size() == numValues, "every setup of an image holds as many values");

    // Compared as bytes, since a value that is not a number equals nothing.
    const std::string written = EncodeSetupImage(*image);
    Require(written.size() == SetupImageSize(image->setups.size(), numValues) && written.size() <= bytes.size(),
            "an image is written in the size that it was read from");
    const std::optional<SetupImage> again = DecodeSetupImage(written);
    Require(again && EncodeSetupImage(*again) == written, "a written image reads back as it was");
    return 0;
}
