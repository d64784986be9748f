// The framework's result codes. They reach the host unchanged: 0 is success, every failure is negative.
#pragma once

#include "framework/core/Export.h"

constexpr long kNoErr = 0;
constexpr long kErrFailed = -1;
constexpr long kErrNoProcessCode = -10;
constexpr long kErrBadArgument = -1000;
constexpr long kErrOutOfRange = -1001;
constexpr long kErrNotSupported = -1002;
constexpr long kErrNotFound = -1003;
constexpr long kErrNotReady = -1004;
constexpr long kErrMalformedXML = -2000;
constexpr long kErrBadDescription = -2001; // Well-formed XML that does not say what it must.
constexpr long kErrDamagedData = -2002;
constexpr long kErrNoResContainer = -3000;
constexpr long kErrNoResource = -3001;
constexpr long kErrGraphicsNotReady = -3500;
constexpr long kErrOutOfMemory = -5023;
constexpr long kErrInstanceNotCreated = -10001;

// A static text, never null.
ZARVO_API const char* ZTErrName(long error);
