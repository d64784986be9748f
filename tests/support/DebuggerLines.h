// Collects what this process sends to the debugger output.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// OutputDebugStringA raises an exception for the debugger, which a vectored handler sees first.
// One collector at a time, and one tracing thread.
class DebuggerLines
{
public:
    DebuggerLines() : m_handler{AddVectoredExceptionHandler(TRUE, Collect)} { lines.clear(); }
    DebuggerLines(const DebuggerLines&) = delete;
    ~DebuggerLines() { RemoveVectoredExceptionHandler(m_handler); }

    // The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    static LONG CALLBACK Collect(EXCEPTION_POINTERS* exception)
    {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        if (record.ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C))
            lines.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline std::vector<std::string> lines;
    void* m_handler;
};
