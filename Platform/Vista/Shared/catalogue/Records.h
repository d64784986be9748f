// The built-in records of the three catalogues and the notation of their tables. Private to the catalogue.
#pragma once

#include "Platform/Vista/Shared/catalogue/ParamsMap.h"

#include <span>

std::span<const sParamMapEntry> MainEffectRecords();
std::span<const sParamMapEntry> VoiceEffectRecords();
std::span<const sParamMapEntry> SpeechEffectRecords();

// A record takes its name from the id's constant, so that the two cannot drift apart.
// clang-format off
#define RECORD(number, id) {number, id, #id}

#define EQUALISER_BAND(firstNumber, band)     \
    RECORD((firstNumber) + 0, band##_ACTIVE), \
    RECORD((firstNumber) + 1, band##_TYPE),   \
    RECORD((firstNumber) + 2, band##_GAIN),   \
    RECORD((firstNumber) + 3, band##_FREQ),   \
    RECORD((firstNumber) + 4, band##_Q)

#define COMPRESSOR_BAND(firstNumber, band)          \
    RECORD((firstNumber) + 0, band##_ONOFF),        \
    RECORD((firstNumber) + 1, band##_SOLO),         \
    RECORD((firstNumber) + 2, band##_FILT_TYPE),    \
    RECORD((firstNumber) + 3, band##_FREQUENCY),    \
    RECORD((firstNumber) + 4, band##_Q),            \
    RECORD((firstNumber) + 5, band##_MAKEUP),       \
    RECORD((firstNumber) + 6, band##_REF_MODE),     \
    RECORD((firstNumber) + 7, band##_CHAN_MODE),    \
    RECORD((firstNumber) + 8, band##_COMP_ONOFF),   \
    RECORD((firstNumber) + 9, band##_COMP_KNEE),    \
    RECORD((firstNumber) + 10, band##_COMP_ATK),    \
    RECORD((firstNumber) + 11, band##_COMP_REL),    \
    RECORD((firstNumber) + 12, band##_COMP_RATIO),  \
    RECORD((firstNumber) + 13, band##_COMP_THR),    \
    RECORD((firstNumber) + 14, band##_LIMITER_MODE)
// clang-format on
