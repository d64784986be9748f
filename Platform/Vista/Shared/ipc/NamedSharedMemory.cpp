#include "Platform/Vista/Shared/ipc/NamedSharedMemory.h"

#include "Platform/Vista/Shared/ipc/NamedObjects.h"

#include <utility>

namespace
{

constexpr DWORD kReadWrite = FILE_MAP_READ | FILE_MAP_WRITE;

// The system hands out new pages zeroed. Clearing them again could only wipe what a peer has written meanwhile.
UniqueHandle CreateMapping(const std::string& name, uint32_t size)
{
    return UniqueHandle{
        CreateFileMappingA(INVALID_HANDLE_VALUE, SharedSecurityAttributes(), PAGE_READWRITE, 0, size, name.c_str())};
}

} // namespace

CNamedSharedMemory::CNamedSharedMemory(std::string_view name, uint32_t size, bool global)
{
    Open(name, size, nullptr, global, true);
}

bool CNamedSharedMemory::Open(std::string_view name, uint32_t size, bool* existed, bool global, bool create)
{
    bool found = true;
    if (!IsOpen())
    {
        const std::string qualifiedName = QualifyObjectName(name, global);
        if (qualifiedName.size() > kMaxObjectNameLength)
            return false;

        UniqueHandle mapping = create ? CreateMapping(qualifiedName, size)
                                      : UniqueHandle{OpenFileMappingA(kReadWrite, FALSE, qualifiedName.c_str())};
        found = !create || GetLastError() == ERROR_ALREADY_EXISTS;
        if (!Map(std::move(mapping), size))
            return false;
    }
    if (existed)
        *existed = found;
    return true;
}

bool CNamedSharedMemory::OpenPartially(const std::string& qualifiedName, uint32_t mappingSize, uint32_t viewSize)
{
    return IsOpen() || Map(CreateMapping(qualifiedName, mappingSize), viewSize);
}

void CNamedSharedMemory::Close()
{
    m_view.Reset();
    m_mapping.Reset();
    m_size = 0;
}

bool CNamedSharedMemory::Map(UniqueHandle mapping, uint32_t size)
{
    if (!mapping)
        return false;
    m_view.Reset(MapViewOfFile(mapping.Get(), kReadWrite, 0, 0, size));
    if (!m_view)
        return false;
    m_mapping = std::move(mapping);
    m_size = size;
    return true;
}
