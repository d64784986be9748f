// Resource containers: where a plug-in's descriptions and images come from.
#pragma once

#include "framework/core/Export.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

class ZARVO_API ZTResContainerType
{
public:
    explicit ZTResContainerType(HMODULE module);
    virtual ~ZTResContainerType();

    HMODULE GetModule() const;

    // The resource's bytes, valid as long as the container; empty when there is none.
    // The name is a text or a MAKEINTRESOURCEA id.
    virtual std::string_view GetResource(const char* type, const char* name) const;

private:
    HMODULE m_module;
};

// The id is any number that the host chooses; the container is always the module that holds this framework.
// Instances may share an id: its container lasts until it has been detached as often as it was attached.
// Any thread may call. A failure leaves *container null, and so does detaching.
ZARVO_API long RMAttachResContainer(uint32_t id, ZTResContainerType** container);
ZARVO_API long RMGetResContainer(uint32_t id, ZTResContainerType** container);
ZARVO_API long RMDetachResContainer(ZTResContainerType** container);
