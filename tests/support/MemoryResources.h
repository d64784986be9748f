// A resource container whose resources are written out in the test.
#pragma once

#include "framework/core/ResContainer.h"

#include <map>
#include <string>
#include <utility>

class MemoryResources : public ZTResContainerType
{
public:
    MemoryResources() : ZTResContainerType(nullptr) {}

    void Add(const char* type, const char* name, std::string bytes) { m_resources[Key(type, name)] = std::move(bytes); }
    void Add(const char* type, WORD id, std::string bytes) { Add(type, MAKEINTRESOURCEA(id), std::move(bytes)); }

    std::string_view GetResource(const char* type, const char* name) const override
    {
        const auto found = m_resources.find(Key(type, name));
        return found != m_resources.end() ? found->second : std::string_view();
    }

private:
    static std::string Key(const char* type, const char* name)
    {
        return std::string(type) + '/' +
               (IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name);
    }

    std::map<std::string, std::string> m_resources;
};
