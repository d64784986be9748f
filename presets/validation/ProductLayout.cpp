/*
 * Answers how many modes a product should have, and which sound mode is its default, from a few
 * fixed layouts. The public functions all go through LayoutOf, which goes by product type first;
 * the major version matters only to the main layouts and the variant flag only to the voice ones.
 */
#include "presets/validation/ProductLayout.h"

namespace
{

struct Layout
{
    int32_t outputModes = 0;
    int32_t soundModes = 0;
    int32_t subTypes = 0;
    SoundMode defaultSoundMode = kNoDefaultSoundMode;
};

constexpr Layout kMainLayout{.outputModes = 6, .soundModes = 4, .subTypes = 6, .defaultSoundMode = 1};
constexpr Layout kExtendedMainLayout{.outputModes = 7, .soundModes = 5, .subTypes = 6, .defaultSoundMode = 4};
constexpr Layout kVoiceLayout{.outputModes = 2, .soundModes = 3, .subTypes = 4, .defaultSoundMode = 0};
constexpr Layout kVariantVoiceLayout{.outputModes = 2, .soundModes = 3, .subTypes = 6, .defaultSoundMode = 1};

Layout LayoutOf(uint32_t productType, int32_t majorVersion, bool variant)
{
    const Layout& mainLayout = majorVersion == 4 || majorVersion == 5 ? kExtendedMainLayout : kMainLayout;
    switch (productType)
    {
    case kMainProductType:
    case 1:
    case 2:
        return mainLayout;
    case kVoiceProductType:
    case 5:
    case 6:
        return variant ? kVariantVoiceLayout : kVoiceLayout;
    case 8:
        // Only the output modes are filled in, 7 for versions 4 and 5 and otherwise 6; the other
        // fields keep their defaults.
        return {.outputModes = mainLayout.outputModes};
    default:
        return {};
    }
}

} // namespace

int32_t ExpectedOutputModeCount(uint32_t productType, int32_t majorVersion)
{
    // Both voice layouts have 2 output modes, so the variant flag makes no difference here.
    return LayoutOf(productType, majorVersion, false).outputModes;
}

int32_t ExpectedSoundModeCount(uint32_t productType, int32_t majorVersion)
{
    return LayoutOf(productType, majorVersion, false).soundModes;
}

int32_t ExpectedSubTypeCount(uint32_t productType, bool variant)
{
    // Both main layouts have 6 sub-types, so the version makes no difference; layouts that
    // differed in this would need it passed in.
    return LayoutOf(productType, 0, variant).subTypes;
}

SoundMode ExpectedDefaultSoundMode(uint32_t productType, int32_t majorVersion, bool variant)
{
    return LayoutOf(productType, majorVersion, variant).defaultSoundMode;
}
