// Installs an effect on endpoints and removes it again, and reaches single endpoint properties.
#pragma once

#include "Platform/Vista/Shared/endpoints/EndpointList.h"

#include <windows.h>

#include <wtypes.h>

#include <cstdint>
#include <string>
#include <vector>

// As mode flags: leave the processing modes as they are.
inline constexpr uint32_t kKeepProcessingModes = 0xFFFFFFFF;

// Puts the CLSID into the list's slot of every endpoint whose description contains the match text or whose GUID
// equals it, ignoring case; an empty CLSID empties the slot. Needs an administrator process.
// True when an endpoint matched and every write succeeded. Whatever the answer, the two lists, which may be null,
// gain the GUID and the former CLSID of each endpoint whose slot was written, so that the caller can undo it.
bool InstallEffectOnEndpoints(CMyEndpointList& endpoints, const std::string& match, const char* clsid, bool enableSysFx,
                              uint32_t modes, std::vector<std::string>* changedGuids,
                              std::vector<std::string>* previousClsids);

// The calling thread has COM initialised. The error text changes only when a call fails with an error code.
bool SetEndpointPropertyDword(const std::string& id, const PROPERTYKEY& key, uint32_t value, std::string& error);
bool GetEndpointPropertyDword(const std::string& id, const PROPERTYKEY& key, uint32_t* value, std::string& error);

// Empty when the system has no message for the Win32 or COM error code.
std::string FormatErrorText(HRESULT code);
