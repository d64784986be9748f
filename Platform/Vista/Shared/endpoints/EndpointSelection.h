// Decides which endpoints an APO type serves, from the marks that the codec's driver leaves on them.
// The calling thread has COM initialised. A failure only rules out the endpoint that it concerns.
#pragma once

#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"

#include <windows.h>

#include <propsys.h>

#include <cstdint>
#include <string>

// Binds every marked endpoint of the list's data flow, whatever its state.
void AddMarkedEndpoints(CEndpointIDStringList& list);

// The first listed endpoint whose effect is switched on, else the internal device, else slot 0; may be empty.
std::string ChooseEndpoint(const CEndpointIDStringList& list);

// The vendor's first built-in device of the list's data flow, which need not be in the list; empty when none.
std::string FindInternalEndpoint(const CEndpointIDStringList& list);

// These answer false for a null store.
bool IsVendorMarked(IPropertyStore* properties);
bool IsInternalDevice(IPropertyStore* properties, bool render);
bool IsInternalSpeaker(IPropertyStore* properties);

// Reads a value of at most four bytes below HKEY_LOCAL_MACHINE, in the view that holds the endpoints' records.
bool ReadDwordValue(const std::string& keyPath, const char* valueName, uint32_t* value);
