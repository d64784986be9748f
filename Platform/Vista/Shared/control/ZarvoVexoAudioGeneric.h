// What stands behind a ZARVOFX handle. A controller overrides the operations that it offers and inherits the refusal
// of the rest. ZarvoFX.h gives their contracts.
#pragma once

#include "Platform/Vista/Shared/control/ZarvoFX.h"

#include <cstdint>

// The flags of Initialize.
inline constexpr uint32_t kInitExclusive = 0x1;
inline constexpr uint32_t kInitRegistryView32 = 0x2;
inline constexpr uint32_t kInitRegistryView64 = 0x4;
inline constexpr uint32_t kInitBindEndpoint = 0x8;

// The refusals use none of their arguments, whose names are there for the reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class CZarvoVexoAudioGeneric
{
public:
    CZarvoVexoAudioGeneric(const CZarvoVexoAudioGeneric&) = delete;
    CZarvoVexoAudioGeneric& operator=(const CZarvoVexoAudioGeneric&) = delete;
    virtual ~CZarvoVexoAudioGeneric() = default;

    virtual bool Initialize(const char* name, uint32_t initFlags, const char* extraText) { return false; }
    virtual bool Uninitialize() { return false; }

    virtual bool SetParameter(uint32_t id, double value) { return false; }
    virtual bool GetParameter(uint32_t id, double* value) { return false; }
    virtual bool GetParametersArray(const uint32_t* ids, double* values, uint32_t count) { return false; }
    virtual bool SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) { return false; }
    virtual bool SetChunk(uint32_t id, const uint8_t* data, uint32_t size) { return false; }
    virtual bool GetChunk(uint32_t id, uint8_t* data, uint32_t* size) { return false; }
    virtual bool RegisterChangeNotification(uint32_t reserved, ParameterChangeCallback callback, void* context)
    {
        return false;
    }
    virtual bool IsConnectionActive() { return false; }
    virtual bool CreatePluginWindow(uint32_t, const int32_t* rectangle, uint32_t, uint32_t, uint32_t) { return false; }
    virtual bool DetachPluginWindow(uint32_t, int32_t) { return false; }
    virtual bool VendorSpecific(int32_t, int32_t, uint32_t, int32_t) { return false; }
    virtual bool SetProperty(uint32_t id, const uint8_t* data, uint32_t size) { return false; }
    virtual bool GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size) { return false; }
    virtual bool SetBypassMode(bool on) { return false; }
    virtual bool SetDoubleBufferingMode(int32_t mode, int32_t value) { return false; }
    virtual bool GetCounters(uint32_t* first, uint32_t* second, uint32_t* third, uint32_t* fourth) { return false; }

    virtual bool Preset_SetActive(int32_t output, int32_t sound) { return false; }
    virtual bool Preset_GetActive(int32_t* output, int32_t* sound) { return false; }
    virtual bool Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) { return false; }
    virtual bool Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) { return false; }
    virtual bool Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) { return false; }
    virtual bool Preset_RegisterMem(const uint8_t* blob, uint32_t size, const char* name, uint32_t mode)
    {
        return false;
    }
    virtual bool Preset_RegisterFile(const char* path, const char* name, uint32_t mode) { return false; }
    virtual bool Preset_RevertToDefault(int32_t output, int32_t sound) { return false; }
    virtual bool Preset_RegisterChangeNotification(PresetChangeCallback callback, void* context) { return false; }
    virtual bool Preset_SetType(int32_t output, int32_t sound, uint32_t type) { return false; }
    virtual bool Preset_GetType(int32_t output, int32_t sound, uint32_t* type) { return false; }
    virtual bool Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type) { return false; }
    virtual bool Preset_GetName(uint32_t reserved, char* name, uint32_t capacity, int32_t output, int32_t sound,
                                uint32_t type)
    {
        return false;
    }
    virtual bool Preset_SetProperty(uint32_t id, const uint8_t* data, uint32_t size, int32_t output, int32_t sound)
    {
        return false;
    }
    virtual bool Preset_GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size, int32_t output,
                                    int32_t sound)
    {
        return false;
    }
    virtual bool Preset_GetCount(int32_t* outputCount, int32_t* soundCount) { return false; }
    virtual bool Preset_GetNameW(wchar_t* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t type)
    {
        return false;
    }
    virtual bool Preset_GetOutputName(char* name, uint32_t capacity, int32_t output) { return false; }
    virtual bool Preset_GetSoundMode(int32_t* sound, int32_t output) { return false; }
    virtual bool Preset_SetSoundMode(int32_t sound, int32_t output) { return false; }

    virtual bool SetRuntimeData_Value(uint32_t item, int32_t value) { return false; }
    virtual bool GetRuntimeData_Value(uint32_t item, int32_t* value) { return false; }
    virtual bool SetRuntimeData_Text(uint32_t item, const char* text) { return false; }
    virtual bool GetRuntimeData_Text(uint32_t item, char* text, uint32_t capacity) { return false; }

    virtual bool Preset_SetTypeEx(int32_t output, int32_t sound, uint32_t setBits, uint32_t clearBits) { return false; }
    virtual bool Preset_GetFlags(int32_t output, int32_t sound, uint32_t* flags) { return false; }

    virtual bool MakeOwedEnds() { return false; }

protected:
    CZarvoVexoAudioGeneric() = default;
};

#pragma GCC diagnostic pop
