#include "Platform/Vista/Shared/ipc/NamedObjects.h"

std::string QualifyObjectName(std::string_view name, bool global)
{
    return std::string{global ? "Global\\" : "Local\\"}.append(name);
}

SECURITY_ATTRIBUTES* SharedSecurityAttributes()
{
    static SECURITY_DESCRIPTOR descriptor;
    static SECURITY_ATTRIBUTES attributes = [] {
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
        return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), &descriptor, FALSE};
    }();
    return &attributes;
}

UniqueHandle CreateSharedEvent(const std::string& qualifiedName, bool signalled)
{
    return UniqueHandle{CreateEventA(SharedSecurityAttributes(), TRUE, signalled, qualifiedName.c_str())};
}

bool EventExists(const std::string& qualifiedName)
{
    const UniqueHandle event{OpenEventA(READ_CONTROL, FALSE, qualifiedName.c_str())};
    return static_cast<bool>(event);
}
