/*
 * Feeds raw bytes to the record blob reader, where a failure must give one of two known error
 * texts, and exercises the set either way.
 */
#include "fuzz/ExerciseSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVexoAudioPresetSet set;
    const bool read = set.ReadRecordBlob(data, size, "Fuzz.bin", true);
    const std::string& error = set.GetErrorText();
    if (read)
        Require(error.empty() && !set.IsEmpty(), "success gives presets and no error text");
    else
        Require(error == "File is corrupted" || error == "No preset has been found", "a failure says why");
    ExerciseSet(set);
    return 0;
}
