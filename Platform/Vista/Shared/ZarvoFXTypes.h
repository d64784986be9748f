// The types that the control API shares with the external modules which export the same functions.
#pragma once

#include <cstdint>

class CZarvoVexoAudioGeneric;
using ZARVOFX = CZarvoVexoAudioGeneric*;

using ParameterChangeCallback = void (*)(uint32_t id, double value, void* context);
using PresetChangeCallback = void (*)(int32_t outputMode, int32_t soundMode, void* context);
