// The trace logger's one platform call.
#pragma once

void WriteDebuggerOutput(const char* line);
