// One named, page-file-backed mapping and one view of it.
#pragma once

#include "Platform/Win32/Handles.h"

#include <cstdint>
#include <string>
#include <string_view>

class CNamedSharedMemory
{
public:
    CNamedSharedMemory() = default;
    // Creates the block or opens the one that exists; IsOpen tells whether that worked.
    CNamedSharedMemory(std::string_view name, uint32_t size, bool global);

    // A new block reads as zeros; an existing one keeps its content and its creator's size. An object that is open
    // stays as it is and answers true. A failure leaves it closed. `existed` may be null.
    bool Open(std::string_view name, uint32_t size, bool* existed, bool global, bool create);
    // Creates or opens a block of mappingSize bytes, and maps only the first viewSize of them.
    bool OpenPartially(const std::string& qualifiedName, uint32_t mappingSize, uint32_t viewSize);
    void Close();

    bool IsOpen() const { return Data() != nullptr; }
    // Null and 0 while closed.
    uint8_t* Data() const { return static_cast<uint8_t*>(m_view.Get()); }
    uint32_t Size() const { return m_size; }

private:
    bool Map(UniqueHandle mapping, uint32_t size);

    uint32_t m_size = 0;
    UniqueHandle m_mapping;
    UniqueView m_view;
};
