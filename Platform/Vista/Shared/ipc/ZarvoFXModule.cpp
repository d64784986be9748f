#include "Platform/Vista/Shared/ipc/ZarvoFXModule.h"

#include "Platform/Win32/Module.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace
{

constexpr std::string_view kExportPrefix = "ZarvoFX_";

constexpr auto kFunctionNames = std::to_array<std::string_view>({
    "Initialize",
    "Uninitialize",
    "IsConnectionActive",
    "SetParameter",
    "GetParameter",
    "GetParametersArray",
    "SetParametersArray",
    "SetChunk",
    "GetChunk",
    "SetBypassMode",
    "SetDoubleBufferingMode",
    "SetProperty",
    "GetProperty",
    "RegisterChangeNotification",
    "VendorSpecific",
    "Preset_SaveDefault",
    "Preset_SaveDefault2",
    "Preset_RegisterFile",
    "Preset_RegisterMem",
    "Preset_SetActive",
    "Preset_GetActive",
    "Preset_SetParameter",
    "Preset_GetParameter",
    "Preset_GetDefaultParameter",
    "Preset_RevertToDefault",
    "Preset_SetType",
    "Preset_GetType",
    "Preset_GetDefaultType",
    "Preset_GetName",
    "Preset_GetCount",
    "Preset_GetNameW",
    "Preset_SetNameW",
    "Preset_GetParametersArray",
    "Preset_SetParametersArray",
    "Preset_Add",
    "Preset_Delete",
    "Preset_GetOutputName",
    "Preset_RegisterChangeNotification",
    "CreatePluginWindow",
    "DetachPluginWindow",
});
static_assert(kFunctionNames.size() == CZarvoFX::kFunctionCount);

// These two are called by the module, through whose frames no exception may travel.
void ForwardParameterChange(uint32_t id, double value, void* listener)
try
{
    if (listener)
        static_cast<ZarvoFXListener*>(listener)->OnParameterChange(id, value);
}
catch (...)
{
}

void ForwardPresetChange(int32_t output, int32_t sound, void* listener)
try
{
    if (listener)
        static_cast<ZarvoFXListener*>(listener)->OnPresetChange(output, sound);
}
catch (...)
{
}

} // namespace

struct CZarvoFX::FunctionIndex
{
    consteval FunctionIndex(const char* name)
        : value(static_cast<size_t>(std::ranges::find(kFunctionNames, name) - kFunctionNames.begin()))
    {
        if (value == kFunctionNames.size())
            throw std::invalid_argument("not a function of the module");
    }

    size_t value;
};

template <typename Function>
Function CZarvoFX::Find(FunctionIndex index) const
{
    return reinterpret_cast<Function>(m_functions[index.value]);
}

template <typename... Arguments>
bool CZarvoFX::Call(FunctionIndex index, Arguments... arguments) const
{
    const auto function = Find<bool (*)(void*, Arguments...)>(index);
    return m_connection && function && function(m_connection, arguments...);
}

CZarvoFX::~CZarvoFX()
{
    Uninitialize();
}

bool CZarvoFX::LoadZarvoFXApi(const char* path)
{
    if (path && *path)
        m_path = path;
    Uninitialize();

    if (!m_path.empty())
        m_module.Reset(LoadLibraryA(m_path.c_str()));
    if (!m_module)
        return false;

    std::ranges::transform(kFunctionNames, m_functions.begin(), [this](std::string_view name) {
        return FindExport<void*>(m_module.Get(), std::string{kExportPrefix}.append(name).c_str());
    });
    return true;
}

bool CZarvoFX::IsLoaded() const
{
    return Find<void*>("Initialize") && Find<void*>("Uninitialize") && Find<void*>("SetParameter");
}

bool CZarvoFX::Initialize(const char* name, const char* path)
{
    if (!m_module)
        LoadZarvoFXApi(path);
    const auto initialize = Find<void* (*)(const char*, uint32_t, const char*)>("Initialize");
    if (!initialize)
        return false;

    if (path && *path)
        m_path = path;
    Disconnect();
    m_connection = initialize(name, 0, m_path.c_str());
    return HasConnection();
}

bool CZarvoFX::Uninitialize()
{
    const bool result = Disconnect();
    m_functions = {};
    m_module.Reset();
    return result;
}

bool CZarvoFX::Disconnect()
{
    const bool result = Call("Uninitialize");
    m_connection = nullptr;
    return result;
}

bool CZarvoFX::RegisterChangeNotification(uint32_t reserved, ZarvoFXListener* listener) const
{
    return RegisterChangeNotification(reserved, ForwardParameterChange, listener);
}

bool CZarvoFX::Preset_RegisterChangeNotification(ZarvoFXListener* listener) const
{
    return Preset_RegisterChangeNotification(ForwardPresetChange, listener);
}

bool CZarvoFX::IsConnectionActive() const
{
    return Call("IsConnectionActive");
}

bool CZarvoFX::SetParameter(uint32_t id, double value) const
{
    return Call("SetParameter", id, value);
}

bool CZarvoFX::GetParameter(uint32_t id, double* value) const
{
    return Call("GetParameter", id, value);
}

bool CZarvoFX::GetParametersArray(const uint32_t* ids, double* values, uint32_t count) const
{
    return Call("GetParametersArray", ids, values, count);
}

bool CZarvoFX::SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) const
{
    return Call("SetParametersArray", ids, values, count);
}

bool CZarvoFX::SetChunk(uint32_t id, const uint8_t* data, uint32_t size) const
{
    return Call("SetChunk", id, data, size);
}

bool CZarvoFX::GetChunk(uint32_t id, uint8_t* data, uint32_t* size) const
{
    return Call("GetChunk", id, data, size);
}

bool CZarvoFX::SetBypassMode(bool on) const
{
    return Call("SetBypassMode", on);
}

bool CZarvoFX::SetDoubleBufferingMode(int32_t mode) const
{
    return Call("SetDoubleBufferingMode", mode);
}

bool CZarvoFX::SetProperty(uint32_t id, const uint8_t* data, uint32_t size) const
{
    return Call("SetProperty", id, data, size);
}

bool CZarvoFX::GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size) const
{
    return Call("GetProperty", id, data, capacity, size);
}

bool CZarvoFX::RegisterChangeNotification(uint32_t reserved, ParameterChangeCallback callback, void* context) const
{
    return Call("RegisterChangeNotification", reserved, callback, context);
}

bool CZarvoFX::VendorSpecific(int32_t a, int32_t b, uint32_t c, int32_t d) const
{
    return Call("VendorSpecific", a, b, c, d);
}

bool CZarvoFX::Preset_SaveDefault(const char* path) const
{
    return Call("Preset_SaveDefault", path);
}

bool CZarvoFX::Preset_SaveDefault2(const uint8_t* blob, uint32_t size) const
{
    return Call("Preset_SaveDefault2", blob, size);
}

bool CZarvoFX::Preset_RegisterFile(const char* path, const char* name, uint32_t mode) const
{
    return Call("Preset_RegisterFile", path, name, mode);
}

bool CZarvoFX::Preset_RegisterMem(const uint8_t* blob, uint32_t size, const char* name, uint32_t mode) const
{
    return Call("Preset_RegisterMem", blob, size, name, mode);
}

bool CZarvoFX::Preset_SetActive(int32_t output, int32_t sound) const
{
    return Call("Preset_SetActive", output, sound);
}

bool CZarvoFX::Preset_GetActive(int32_t* output, int32_t* sound) const
{
    return Call("Preset_GetActive", output, sound);
}

bool CZarvoFX::Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) const
{
    return Call("Preset_SetParameter", id, value, output, sound);
}

bool CZarvoFX::Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) const
{
    return Call("Preset_GetParameter", id, value, output, sound);
}

bool CZarvoFX::Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) const
{
    return Call("Preset_GetDefaultParameter", id, value, output, sound);
}

bool CZarvoFX::Preset_RevertToDefault(int32_t output, int32_t sound) const
{
    return Call("Preset_RevertToDefault", output, sound);
}

bool CZarvoFX::Preset_SetType(int32_t output, int32_t sound, uint32_t mask) const
{
    return Call("Preset_SetType", output, sound, mask);
}

bool CZarvoFX::Preset_GetType(int32_t output, int32_t sound, uint32_t* mask) const
{
    return Call("Preset_GetType", output, sound, mask);
}

bool CZarvoFX::Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* mask) const
{
    return Call("Preset_GetDefaultType", output, sound, mask);
}

bool CZarvoFX::Preset_GetName(char* name, int32_t output, int32_t sound) const
{
    return Call("Preset_GetName", name, output, sound);
}

bool CZarvoFX::Preset_GetCount(int32_t* outputs) const
{
    return Call("Preset_GetCount", outputs);
}

bool CZarvoFX::Preset_GetNameW(wchar_t* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t mask) const
{
    return Call("Preset_GetNameW", name, capacity, output, sound, mask);
}

bool CZarvoFX::Preset_SetNameW(const wchar_t* name, int32_t output, int32_t sound) const
{
    return Call("Preset_SetNameW", name, output, sound);
}

bool CZarvoFX::Preset_GetParametersArray(const uint32_t* ids, double* values, uint32_t count, int32_t output,
                                         int32_t sound) const
{
    return Call("Preset_GetParametersArray", ids, values, count, output, sound);
}

bool CZarvoFX::Preset_SetParametersArray(const uint32_t* ids, const double* values, uint32_t count, int32_t output,
                                         int32_t sound) const
{
    return Call("Preset_SetParametersArray", ids, values, count, output, sound);
}

bool CZarvoFX::Preset_Add(int32_t output, int32_t sound) const
{
    return Call("Preset_Add", output, sound);
}

bool CZarvoFX::Preset_Delete(int32_t output, int32_t sound) const
{
    return Call("Preset_Delete", output, sound);
}

bool CZarvoFX::Preset_GetOutputName(char* name, uint32_t capacity, int32_t output) const
{
    return Call("Preset_GetOutputName", name, capacity, output);
}

bool CZarvoFX::Preset_RegisterChangeNotification(PresetChangeCallback callback, void* context) const
{
    return Call("Preset_RegisterChangeNotification", callback, context);
}

bool CZarvoFX::CreatePluginWindow(uint32_t a, const int32_t* rectangle, uint32_t b, uint32_t c, uint32_t d) const
{
    return Call("CreatePluginWindow", a, rectangle, b, c, d);
}

bool CZarvoFX::DetachPluginWindow(uint32_t a, int32_t b) const
{
    return Call("DetachPluginWindow", a, b);
}
