// Memory that changes hands between the plug-in and its host.
#pragma once

#include "framework/core/Export.h"

#include <memory>

class ZARVO_API ZCMemUtils
{
public:
    ZCMemUtils() = default;
    ZCMemUtils(const ZCMemUtils&) = default;
    ZCMemUtils& operator=(const ZCMemUtils&);

    // A block of the process heap, so that any module can free it; null when there is no room.
    static void* NewZTPtr(unsigned long size);
    static void DisposeZTPtr(void* block);
};

// Ends an object that was handed over as a plain pointer. Null is allowed.
template <typename Object>
void DeleteOwnedObject(Object* object)
{
    std::default_delete<Object>{}(object);
}
