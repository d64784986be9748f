/*
 * Feeds raw bytes to the bank blob reader, checks its result against its error text, and exercises
 * the set even after a failed read.
 */
#include "fuzz/ExerciseSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVexoAudioPresetSet set;
    const bool read = set.ReadBankBlob(data, size, true);
    if (set.GetErrorText().empty())
        Require(read || set.GetPresetCount() == 0, "only data that is no bank blob fails without an error text");
    else
        Require(!read && set.GetErrorText() == "File is corrupted", "an error text means a corrupted blob");
    ExerciseSet(set);
    return 0;
}
