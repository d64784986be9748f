#include "Platform/Vista/Shared/trace/Trace.h"

#include "Platform/Vista/Shared/trace/DebuggerOutput.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace
{

constexpr char kTag[] = "ZarvoFX";
constexpr int kBufferSize = 2048;

std::atomic<int32_t> g_traceLevel{kTraceOff};

const char* BaseName(const char* path)
{
    const char* separator = std::strrchr(path, '\\');
    return separator ? separator + 1 : path;
}

} // namespace

void SetTraceLevel(int32_t level)
{
    g_traceLevel.store(level, std::memory_order_relaxed);
}

bool IsTraced(int32_t level)
{
    return level <= g_traceLevel.load(std::memory_order_relaxed);
}

void WriteTrace(int32_t level, const char* sourcePath, int32_t line, const char* assertion, const char* format, ...)
{
    if (!IsTraced(level))
        return;

    char message[kBufferSize] = "";
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    char text[kBufferSize] = "";
    const char* file = BaseName(OrEmpty(sourcePath));
    const int length =
        assertion ? std::snprintf(text, sizeof text, "{%s} %s(%d) [%d]: ASSERT(\"%s\") \"%s\"\n", kTag, file, line,
                                  level, assertion, message)
                  : std::snprintf(text, sizeof text, "{%s} %s(%d) [%d]: trace %s\n", kTag, file, line, level, message);
    // A cut line still ends, so that the next one does not run into it.
    if (length >= kBufferSize)
        text[kBufferSize - 2] = '\n';
    WriteDebuggerOutput(text);
}
