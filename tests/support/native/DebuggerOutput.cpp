/*
 * Sends each trace line to stderr unchanged, adding no newline.
 */
#include "Platform/Vista/Shared/trace/DebuggerOutput.h"

#include <cstdio>

void WriteDebuggerOutput(const char* line)
{
    std::fputs(line, stderr);
}
