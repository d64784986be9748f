#include "tests/plugin/stress/ProcessUsage.h"

#include "Platform/Win32/Handles.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>

namespace
{

using Objects = std::multiset<std::string>;

// Handles of both kinds are given out from the lowest free number.
constexpr uintptr_t kKernelHandleLimit = 0x1000;
constexpr uintptr_t kGdiHandleLimit = 0x4000;
constexpr std::size_t kTlsSlotCount = TLS_MINIMUM_AVAILABLE + 1024;

int64_t HeapBytes()
{
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    int64_t bytes = 0;
    for (DWORD index = 0; index < count; ++index)
    {
        HeapLock(heaps[index]);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[index], &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heaps[index]);
    }
    return bytes;
}

int64_t CommittedBytes()
{
    int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (uintptr_t at = 0; VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof region); at += region.RegionSize)
        bytes += region.State == MEM_COMMIT ? static_cast<int64_t>(region.RegionSize) : 0;
    return bytes;
}

// Both kinds of information begin with a text.
std::string QueryText(HANDLE handle, OBJECT_INFORMATION_CLASS kind)
{
    UNICODE_STRING answer[128] = {};
    NtQueryObject(handle, kind, answer, sizeof answer, nullptr);
    const std::wstring text{answer->Buffer, answer->Buffer + answer->Length / sizeof(wchar_t)};
    return {text.begin(), text.end()};
}

void AddKernelObjects(Objects& objects)
{
    for (uintptr_t number = 4; number < kKernelHandleLimit; number += 4)
    {
        const auto handle = reinterpret_cast<HANDLE>(number);
        if (const std::string type = QueryText(handle, ObjectTypeInformation); !type.empty())
            objects.insert(type + ":" + QueryText(handle, ObjectNameInformation));
    }
}

void AddGdiObjects(Objects& objects)
{
    for (uintptr_t number = 1; number < kGdiHandleLimit; ++number)
    {
        if (const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(number)))
            objects.insert("GDI object:" + std::to_string(type));
    }
}

void AddWindows(Objects& objects)
{
    for (const HWND parent : {HWND{}, HWND_MESSAGE})
    {
        for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
        {
            DWORD process = 0;
            char name[256] = {};
            if (GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId() &&
                GetClassNameA(window, name, sizeof name))
                objects.insert(std::string{"Window:"} + name);
        }
    }
}

void AddThreads(Objects& objects)
{
    const UniqueHandle snapshot = OwnFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    for (bool more = Thread32First(snapshot.Get(), &thread); more; more = Thread32Next(snapshot.Get(), &thread))
    {
        if (thread.th32OwnerProcessID == GetCurrentProcessId())
            objects.insert("Running thread");
    }
}

void AddTlsSlots(Objects& objects)
{
    std::vector<DWORD> unused;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        unused.push_back(slot);
    for (const DWORD slot : unused)
        TlsFree(slot);
    for (std::size_t count = unused.size(); count < kTlsSlotCount; ++count)
        objects.insert("TLS slot");
}

} // namespace

ProcessUsage ProcessUsage::Now()
{
    ProcessUsage usage{.heapBytes = HeapBytes(), .committedBytes = CommittedBytes(), .objects = {}};
    for (const auto add : {AddKernelObjects, AddGdiObjects, AddWindows, AddThreads, AddTlsSlots})
        add(usage.objects);
    return usage;
}

std::vector<std::string> ProcessUsage::ObjectsSince(const ProcessUsage& earlier) const
{
    std::vector<std::string> added;
    std::ranges::set_difference(objects, earlier.objects, std::back_inserter(added));
    return added;
}
