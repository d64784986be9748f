#include "framework/core/Memory.h"

#include <windows.h>

ZCMemUtils& ZCMemUtils::operator=(const ZCMemUtils&) = default;

void* ZCMemUtils::NewZTPtr(unsigned long size)
{
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void ZCMemUtils::DisposeZTPtr(void* block)
{
    if (block)
        HeapFree(GetProcessHeap(), 0, block);
}
