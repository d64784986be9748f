// An external effect-control module: a separately delivered DLL that exports the ZarvoFX_* functions.
#pragma once

#include "Platform/Vista/Shared/ZarvoFXTypes.h"
#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

// Receives a module's change notifications, on whatever thread the module gives them.
class ZarvoFXListener
{
public:
    virtual ~ZarvoFXListener() = default;
    virtual void OnParameterChange(uint32_t id, double value) = 0;
    virtual void OnPresetChange(int32_t output, int32_t sound) = 0;
};

class CZarvoFX
{
public:
    CZarvoFX() = default;
    CZarvoFX(const CZarvoFX&) = delete;
    CZarvoFX& operator=(const CZarvoFX&) = delete;
    virtual ~CZarvoFX();

    // Replaces the loaded module, ending its connection. A null or empty path means the last one given.
    bool LoadZarvoFXApi(const char* path);
    // Whether the loaded module exports at least Initialize, Uninitialize and SetParameter.
    bool IsLoaded() const;

    // Loads the module when none is loaded, and opens a connection in place of any earlier one. The name may be null.
    bool Initialize(const char* name, const char* path);
    // Ends the connection and frees the module. The module's answer; false when there was no connection.
    bool Uninitialize();
    bool HasConnection() const { return m_connection != nullptr; }

    // Each of the following calls the module's function of that name. False without a connection or without the
    // function.
    bool IsConnectionActive() const;
    bool SetParameter(uint32_t id, double value) const;
    bool GetParameter(uint32_t id, double* value) const;
    bool GetParametersArray(const uint32_t* ids, double* values, uint32_t count) const;
    bool SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) const;
    bool SetChunk(uint32_t id, const uint8_t* data, uint32_t size) const;
    bool GetChunk(uint32_t id, uint8_t* data, uint32_t* size) const;
    bool SetBypassMode(bool on) const;
    bool SetDoubleBufferingMode(int32_t mode) const;
    bool SetProperty(uint32_t id, const uint8_t* data, uint32_t size) const;
    bool GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size) const;
    bool RegisterChangeNotification(uint32_t reserved, ParameterChangeCallback callback, void* context) const;
    bool VendorSpecific(int32_t a, int32_t b, uint32_t c, int32_t d) const;
    bool Preset_SaveDefault(const char* path) const;
    bool Preset_SaveDefault2(const uint8_t* blob, uint32_t size) const;
    bool Preset_RegisterFile(const char* path, const char* name, uint32_t mode) const;
    bool Preset_RegisterMem(const uint8_t* blob, uint32_t size, const char* name, uint32_t mode) const;
    bool Preset_SetActive(int32_t output, int32_t sound) const;
    bool Preset_GetActive(int32_t* output, int32_t* sound) const;
    bool Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) const;
    bool Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) const;
    bool Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) const;
    bool Preset_RevertToDefault(int32_t output, int32_t sound) const;
    bool Preset_SetType(int32_t output, int32_t sound, uint32_t mask) const;
    bool Preset_GetType(int32_t output, int32_t sound, uint32_t* mask) const;
    bool Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* mask) const;
    bool Preset_GetName(char* name, int32_t output, int32_t sound) const;
    bool Preset_GetCount(int32_t* outputs) const;
    bool Preset_GetNameW(wchar_t* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t mask) const;
    bool Preset_SetNameW(const wchar_t* name, int32_t output, int32_t sound) const;
    bool Preset_GetParametersArray(const uint32_t* ids, double* values, uint32_t count, int32_t output,
                                   int32_t sound) const;
    bool Preset_SetParametersArray(const uint32_t* ids, const double* values, uint32_t count, int32_t output,
                                   int32_t sound) const;
    bool Preset_Add(int32_t output, int32_t sound) const;
    bool Preset_Delete(int32_t output, int32_t sound) const;
    bool Preset_GetOutputName(char* name, uint32_t capacity, int32_t output) const;
    bool Preset_RegisterChangeNotification(PresetChangeCallback callback, void* context) const;
    bool CreatePluginWindow(uint32_t a, const int32_t* rectangle, uint32_t b, uint32_t c, uint32_t d) const;
    bool DetachPluginWindow(uint32_t a, int32_t b) const;

    // The listener must outlive the connection. Notifications for a null one are dropped.
    bool RegisterChangeNotification(uint32_t reserved, ZarvoFXListener* listener) const;
    bool Preset_RegisterChangeNotification(ZarvoFXListener* listener) const;

    static constexpr size_t kFunctionCount = 40;

private:
    // Made from a function's name while compiling, so that a misspelt name does not build.
    struct FunctionIndex;

    template <typename Function>
    Function Find(FunctionIndex index) const;
    template <typename... Arguments>
    bool Call(FunctionIndex index, Arguments... arguments) const;
    bool Disconnect();

    UniqueModule m_module;
    void* m_connection = nullptr;
    std::string m_path;
    std::array<void*, kFunctionCount> m_functions{};
};
