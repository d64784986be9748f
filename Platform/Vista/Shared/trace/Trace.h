// Diagnostic lines for the debugger output. Any thread may trace.
#pragma once

#include "Platform/Common/Text.h"

#include <cstdint>

inline constexpr int32_t kTraceOff = -1;
inline constexpr int32_t kTraceError = 0;
inline constexpr int32_t kTraceWarning = 1;
inline constexpr int32_t kTraceMessageSizes = 3;
inline constexpr int32_t kTraceEntry = 4;
inline constexpr int32_t kTraceDetail = 6;
inline constexpr int32_t kTraceResult = 7;

// Lines of this level and below are written from now on, in the whole process.
void SetTraceLevel(int32_t level);
bool IsTraced(int32_t level);

// An assertion text turns the line into an ASSERT line. What does not fit 2048 characters is cut.
PRINTF_STYLE(5, 6)
void WriteTrace(int32_t level, const char* sourcePath, int32_t line, const char* assertion, const char* format, ...);

// The arguments are evaluated only when the line is written.
#define VEXO_TRACE(level, ...)                                                                                         \
    (IsTraced(level) ? WriteTrace(level, __FILE_NAME__, __LINE__, nullptr, __VA_ARGS__) : void())
