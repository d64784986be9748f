#include "framework/core/ResContainer.h"

#include "Platform/Win32/Module.h"
#include "framework/core/Errors.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace
{

struct Attachment
{
    ZTResContainerType container{ThisModule()};
    unsigned long count = 0;
};

std::mutex g_attachmentsLock;
std::map<uint32_t, Attachment> g_attachments;

} // namespace

ZTResContainerType::ZTResContainerType(HMODULE module) : m_module(module) {}

ZTResContainerType::~ZTResContainerType() = default;

HMODULE ZTResContainerType::GetModule() const
{
    return m_module;
}

std::string_view ZTResContainerType::GetResource(const char* type, const char* name) const
{
    const HRSRC resource = FindResourceA(m_module, name, type);
    const HGLOBAL loaded = resource ? LoadResource(m_module, resource) : nullptr;
    if (!loaded)
        return {};
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(m_module, resource)};
}

long RMAttachResContainer(uint32_t id, ZTResContainerType** container)
{
    if (!container)
        return kErrBadArgument;

    const std::lock_guard lock{g_attachmentsLock};
    Attachment& attachment = g_attachments[id];
    ++attachment.count;
    *container = &attachment.container;
    return kNoErr;
}

long RMGetResContainer(uint32_t id, ZTResContainerType** container)
{
    if (!container)
        return kErrBadArgument;

    const std::lock_guard lock{g_attachmentsLock};
    const auto found = g_attachments.find(id);
    *container = found != g_attachments.end() ? &found->second.container : nullptr;
    return *container ? kNoErr : kErrNoResContainer;
}

long RMDetachResContainer(ZTResContainerType** container)
{
    if (!container)
        return kErrBadArgument;

    const ZTResContainerType* detached = std::exchange(*container, nullptr);
    const std::lock_guard lock{g_attachmentsLock};
    const auto found =
        std::ranges::find(g_attachments, detached, [](const auto& entry) { return &entry.second.container; });
    if (found == g_attachments.end())
        return kErrNoResContainer;
    if (--found->second.count == 0)
        g_attachments.erase(found);
    return kNoErr;
}
