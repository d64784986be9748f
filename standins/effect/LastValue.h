// A shared block in which the stand-in effect notes the last value that it took, so that another process can tell how
// long the value was on its way. It is complete once the message has been acknowledged.
#pragma once

#include "Platform/Vista/Shared/ipc/NamedSharedMemory.h"

#include <windows.h>

struct LastValue
{
    double value;
    LARGE_INTEGER time; // Of the performance counter, which all processes share.
};

// Whoever comes first creates it. There is one for each effect, by registration name.
inline CNamedSharedMemory OpenLastValueBlock(const std::string& effect)
{
    return {"EffectStandIn_LastValue_" + effect, sizeof(LastValue), true};
}
