// One preset as a key below HKEY_LOCAL_MACHINE, with an optional preset that answers for the parameters and chunks
// which the key lacks.
//
// Every operation answers false on a closed store and for a null pointer that it needs, and a lookup that fails leaves
// its buffer or number as it was. The types of values are not checked; a number of the wrong size counts as missing.
#pragma once

#include "Platform/Win32/Handles.h"
#include "presets/model/VexoAudioPreset.h"

#include <windows.h>

#include <cstdint>

class CVexoAudioRegistryPreset
{
public:
    CVexoAudioRegistryPreset() = default;
    CVexoAudioRegistryPreset(CVexoAudioRegistryPreset&&) = default;
    virtual ~CVexoAudioRegistryPreset() = default;

    // A store that is open is closed first. The extra access chooses a registry view.
    bool Open(REGSAM extraAccess, const char* path, bool create);
    // Also forgets the fallback.
    void Close();
    // Deletes every value and subkey. The key itself stays, open and usable.
    bool DeleteKey();

    // Not owned: the preset must last until it is replaced or the store is closed. May be null.
    void SetFallback(const CVexoAudioPreset* preset) { m_fallback = preset; }

    bool SetParam(uint32_t id, double value);
    bool GetParam(uint32_t id, double* value) const;
    bool DeleteParam(uint32_t id);

    bool SetChunk(uint32_t id, const void* data, uint32_t size);
    // size is the buffer's capacity on entry. In the fallback the id is taken as the chunk's position.
    bool GetChunk(uint32_t id, void* buffer, uint32_t* size) const;

    bool SetDword(const char* name, uint32_t value);
    bool GetDword(const char* name, uint32_t* value) const;
    bool SetDouble(const char* name, double value);
    bool GetDouble(const char* name, double* value) const;
    bool SetBinary(const char* name, const void* data, uint32_t size);
    bool GetBinary(const char* name, void* buffer, uint32_t capacity) const;
    bool SetString(const char* name, const char* text);
    // True also when there was no such value.
    bool DeleteValue(const char* name);

    // size is the buffer's capacity on entry, and afterwards the value's length even when that did not fit; a null
    // buffer asks for the length alone. A missing value has length 0, and an empty one counts as missing.
    bool QueryValue(const char* name, void* buffer, uint32_t* size) const;
    // Empty when the value is missing.
    ByteBuffer ReadValue(const char* name) const;
    // True when there is a value at that index and it has data. The capacity is in characters.
    bool EnumValue(uint32_t index, char* name, uint32_t* nameCapacity, uint32_t* dataSize) const;

private:
    bool Write(const char* name, DWORD type, const void* data, size_t size);

    UniqueKey m_key;
    REGSAM m_extraAccess = 0;
    const CVexoAudioPreset* m_fallback = nullptr;
};
