// The loaded DLL, and the entry points that this host calls.
#pragma once

#include "Platform/Win32/Handles.h"
#include "Platform/Win32/Module.h"
#include "plugin/entry/EntryPoints.h"

#include <stdexcept>
#include <string>

class PluginLibrary
{
    // First, because the entry points below are looked up in it.
    UniqueModule m_module;

public:
    // Throws std::runtime_error when the DLL cannot be loaded or lacks an entry point.
    explicit PluginLibrary(const std::string& path = ModuleFolder(nullptr) + "VexoAudioKaT.dll") : m_module{Load(path)}
    {
    }

    HMODULE GetModule() const { return m_module.Get(); }

    template <typename Function>
    Function* Find(const char* name) const
    {
        if (const auto function = FindExport<Function*>(m_module.Get(), name))
            return function;
        throw std::runtime_error{std::string{"the DLL does not export "} + name};
    }

#define ENTRY_POINT(name) decltype(::name)* const name = Find<decltype(::name)>(#name)
    ENTRY_POINT(ZP_CreateInstance);
    ENTRY_POINT(ZP_InitAlgToHardware);
    ENTRY_POINT(ZP_CreateGUI);
    ENTRY_POINT(ZP_InitGUI);
    ENTRY_POINT(ZP_InitHatch);
    ENTRY_POINT(ZP_GetViewRect);
    ENTRY_POINT(ZP_SetWindow);
    ENTRY_POINT(ZP_ActivateWindow);
    ENTRY_POINT(ZP_DeactivateWindow);
    ENTRY_POINT(ZP_SetRefresh);
    ENTRY_POINT(ZP_DoIdle);
    ENTRY_POINT(ZP_DoMouseDown);
    ENTRY_POINT(ZP_DoMouseMove);
    ENTRY_POINT(ZP_DoMouseUp);
    ENTRY_POINT(ZP_DoMouseWheel);
    ENTRY_POINT(ZP_DoKeyDown);
    ENTRY_POINT(ZP_DoKeyUp);
    ENTRY_POINT(ZP_UpdatePar);
    ENTRY_POINT(ZP_MetersReadFromDSP);
    ENTRY_POINT(ZP_DeleteInstance);
#undef ENTRY_POINT

private:
    static HMODULE Load(const std::string& path)
    {
        if (const HMODULE module = LoadLibraryA(path.c_str()))
            return module;
        const DWORD error = GetLastError();
        throw std::runtime_error{"cannot load " + path + " (error " + std::to_string(error) + ")"};
    }
};
