// Checks of one preset or of a pair. Each appends a line for every rule that is broken, and skips a null preset.
#pragma once

#include "presets/model/VexoAudioPreset.h"

#include <cstdint>
#include <optional>
#include <string>

// The scales at which values are compared.
inline constexpr int32_t kExactly = 1;
inline constexpr int32_t kToSixDecimals = 1'000'000;

// With a scale other than kExactly, both values are first rounded to a multiple of 1 / scale.
bool ValuesAgree(double a, double b, int32_t scale);

// The value of the id's first entry.
std::optional<double> FindParameter(const CVexoAudioPreset& preset, uint32_t id);

// The presence rule asks that the parameter be there, or with mustExist clear that it be absent.
// The value rule applies only to a preset that holds the parameter.
void CheckParameter(const CVexoAudioPreset* preset, uint32_t id, std::string& report, bool checkPresence,
                    bool checkValue, double value, bool mustExist, int32_t scale);

// The forms of CheckParameter that rules use.
void RequireParameter(const CVexoAudioPreset* preset, uint32_t id, std::string& report);
void ForbidParameter(const CVexoAudioPreset* preset, uint32_t id, std::string& report);
void RequireValue(const CVexoAudioPreset* preset, uint32_t id, double value, std::string& report,
                  int32_t scale = kExactly);
void RequireValueIfHeld(const CVexoAudioPreset* preset, uint32_t id, double value, std::string& report);

// Reports each entry of a whose id b lacks.
void CheckSameParameterIds(const CVexoAudioPreset* a, const CVexoAudioPreset* b, std::string& report);
void CheckSameParameterIdsBothWays(const CVexoAudioPreset* a, const CVexoAudioPreset* b, std::string& report);
