// The DLLs that stand in for an external effect-control module. Link test_module.
#pragma once

#include "Platform/Win32/Handles.h"
#include "Platform/Win32/Module.h"

#include <sstream>
#include <string>
#include <vector>

// Keeps the DLL loaded, so that its notes outlive the code under test. It refuses the connection named "refuse".
class TestModule
{
public:
    static constexpr char kFull[] = "external-module.dll";
    // Exports only Initialize, Uninitialize and SetParameter.
    static constexpr char kMinimal[] = "external-module-minimal.dll";

    explicit TestModule(const char* fileName = kFull)
        : m_path{ModuleFolder(nullptr) + fileName}, m_module{LoadLibraryA(m_path.c_str())}
    {
    }

    const std::string& Path() const { return m_path; }

    // What ZarvoFX_IsConnectionActive answers; true at first.
    void SetActive(bool active) { FindExport<void (*)(bool)>(m_module.Get(), "TestModule_SetActive")(active); }

    // Since the last call: "Initialize(null, 0, <path>)", "SetParameter(4, 0.5)", "GetParameter(4)", "Uninitialize()".
    std::vector<std::string> TakeCalls()
    {
        std::istringstream notes{FindExport<const char* (*)()>(m_module.Get(), "TestModule_TakeCalls")()};
        std::vector<std::string> calls;
        for (std::string call; std::getline(notes, call);)
            calls.push_back(call);
        return calls;
    }

private:
    std::string m_path;
    UniqueModule m_module;
};
