// The lines of a validation report, and the texts by which they name presets and parameters.
//
// The wording of every message is part of the interface, its spelling included.
#pragma once

#include "Platform/Common/Text.h"
#include "presets/model/VexoAudioPreset.h"
#include "presets/validation/PresetSelector.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kMaxReportLineLength = 1023;

// Unless ok, appends the message, cut to kMaxReportLineLength, and CR LF. Returns ok.
PRINTF_STYLE(3, 4) bool AppendReportLine(bool ok, std::string& report, const char* format, ...);

// "[output, sound]" for a main preset; a sub-preset adds the index of the highest bit of its type mask.
// Each function answers its one buffer, which its next call overwrites and a null argument leaves as it is.
const char* FormatPresetId(const CVexoAudioPreset* preset);
const char* FormatMissingPresetId(const MissingPresetId* id);

// "(27, 153)", or "(none)".
std::string FormatIdList(const std::vector<uint32_t>& ids);

std::string VoiceProductName();
