// What every fuzzer does with a set once a reader has filled it.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

// Ends the program, which the fuzzer reports as a finding, when the promise is broken.
void Require(bool kept, const char* promise);

// Hands the set to everything that takes one. What a writer accepts must read back as it was written.
void ExerciseSet(const CVexoAudioPresetSet& set);
