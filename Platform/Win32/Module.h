// Loaded programs and DLLs.
#pragma once

#include <windows.h>

#include <string>

// The program or DLL that this code is linked into.
HMODULE ThisModule();

// The full path of a module, or of the process's program for null; empty on failure.
std::string ModulePath(HMODULE module);

// The module's folder, with its closing backslash; empty on failure.
std::string ModuleFolder(HMODULE module);

// An exported function as the given pointer type, or null.
template <typename FunctionPointer>
FunctionPointer FindExport(HMODULE module, const char* name)
{
    return reinterpret_cast<FunctionPointer>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
