/*
 * Runs the same text through both INF line readers, each with a fresh set so that neither sees the
 * other's presets. Refusing the text is allowed, and the set is exercised all the same.
 */
#include "fuzz/ExerciseSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    for (const auto reader : {&CVexoAudioPresetSet::ReadInfBlobLines, &CVexoAudioPresetSet::ReadInfValueLines})
    {
        CVexoAudioPresetSet set;
        const bool read = (set.*reader)(text);
        Require(!read || !set.IsEmpty(), "success gives presets");
        Require(set.GetErrorText().empty(), "the INF readers leave no error text");
        ExerciseSet(set);
    }
    return 0;
}
