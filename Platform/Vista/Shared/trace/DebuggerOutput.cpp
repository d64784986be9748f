#include "Platform/Vista/Shared/trace/DebuggerOutput.h"

#include <windows.h>

void WriteDebuggerOutput(const char* line)
{
    OutputDebugStringA(line);
}
