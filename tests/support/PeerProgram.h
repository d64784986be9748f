// Starting one of the 64-bit programs that the tests use as a second process. A 32-bit test uses the 64-bit build too,
// as a 32-bit panel does with a 64-bit audio engine.
#pragma once

#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <string>

// The program of that name in the 64-bit build, quoted, and told to use this process's view of the registry.
std::string PeerCommandLine(const char* program);

// Throws when it cannot be started. The startup information says which handles it gets; it inherits the inheritable.
UniqueHandle StartPeer(std::string commandLine, const STARTUPINFOA& startup);

// A job that ends its processes when it is closed, also when the test crashes.
UniqueHandle CreateKillingJob();
