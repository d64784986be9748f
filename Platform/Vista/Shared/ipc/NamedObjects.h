// What every named kernel object shared with the audio engine has in common: its namespace and its security.
#pragma once

#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <string>
#include <string_view>

// The longest name of an object, prefix included.
constexpr size_t kMaxObjectNameLength = MAX_PATH - 1;

// "Global\" or "Local\", followed by the name.
std::string QualifyObjectName(std::string_view name, bool global);

// Attributes with no access list, so that the audio engine, which runs under another account, can open the object.
SECURITY_ATTRIBUTES* SharedSecurityAttributes();

// Creates a manual-reset event with those attributes, or opens the one that exists.
UniqueHandle CreateSharedEvent(const std::string& qualifiedName, bool signalled = false);

// Looks by opening: creating the event, however briefly, would make it exist for everyone else who looks.
bool EventExists(const std::string& qualifiedName);
