#include "Platform/Win32/Module.h"

// The linker places this at the module's load address.
extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier): the linker's own name

HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::string ModulePath(HMODULE module)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return {path, length < MAX_PATH ? length : 0};
}

std::string ModuleFolder(HMODULE module)
{
    const std::string path = ModulePath(module);
    return path.substr(0, path.rfind('\\') + 1);
}
