#include "fuzz/ExerciseSet.h"
#include "presets/formats/PresetImport.h"

#include <algorithm>
#include <functional>

// Through the whole import, so that the detection of the other formats is driven too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PresetSetList sets;
    const bool read = LoadPresetSets(data, nullptr, size, sets);
    Require(read == !sets.empty(), "the result says whether a set was appended");
    for (const auto& set : sets)
    {
        for (const auto& preset : set->GetPresets())
        {
            const auto& ids = preset->GetParamIds();
            Require(std::ranges::adjacent_find(ids, std::greater_equal{}) == ids.end(), "ids ascend strictly");
        }
        ExerciseSet(*set);
    }
    return 0;
}
