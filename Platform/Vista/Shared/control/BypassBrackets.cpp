#include "Platform/Vista/Shared/control/BypassBrackets.h"

#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace
{

// Far more processes than ever control one effect; a longer value is not ours.
constexpr uint32_t kMaxHolders = 1024;

uint64_t StartOf(HANDLE process)
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

uint64_t OwnStart()
{
    static const uint64_t start = StartOf(GetCurrentProcess());
    return start;
}

// A process of another account may refuse to be looked at; it is taken to be alive.
bool IsAlive(const BypassHolder& holder)
{
    const UniqueHandle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, holder.processId)};
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    return GetExitCodeProcess(process.Get(), &exitCode) && exitCode == STILL_ACTIVE &&
           StartOf(process.Get()) == holder.processStart;
}

bool IsOwn(const BypassHolder& holder)
{
    return holder.processId == GetCurrentProcessId() && holder.processStart == OwnStart();
}

} // namespace

BypassBrackets BypassBrackets::Read(const CVexoAudioRegistryPreset& general)
{
    BypassBrackets brackets;
    const ByteBuffer value = general.ReadValue(kBypassBracketsValue);
    if (value.size() < sizeof(BypassRecordHeader))
        return brackets;

    BypassRecordHeader header;
    std::memcpy(&header, value.data(), sizeof header);
    if (header.holderCount > kMaxHolders ||
        value.size() != sizeof header + size_t{header.holderCount} * sizeof(BypassHolder))
        return brackets;

    brackets.m_existed = true;
    brackets.m_header = header;
    for (uint32_t i = 0; i < header.holderCount; ++i)
    {
        BypassHolder holder;
        std::memcpy(&holder, value.data() + sizeof header + i * sizeof holder, sizeof holder);
        if (holder.brackets != 0 && (IsOwn(holder) || IsAlive(holder)))
            brackets.m_holders.push_back(holder);
    }
    return brackets;
}

bool BypassBrackets::Write(CVexoAudioRegistryPreset& general) const
{
    if (m_holders.empty())
        return general.DeleteValue(kBypassBracketsValue);

    BypassRecordHeader header = m_header;
    header.holderCount = static_cast<uint32_t>(m_holders.size());
    ByteBuffer value(sizeof header + m_holders.size() * sizeof(BypassHolder));
    std::memcpy(value.data(), &header, sizeof header);
    std::memcpy(value.data() + sizeof header, m_holders.data(), m_holders.size() * sizeof(BypassHolder));
    return general.SetBinary(kBypassBracketsValue, value.data(), static_cast<uint32_t>(value.size()));
}

void BypassBrackets::Open()
{
    const auto own = std::ranges::find_if(m_holders, IsOwn);
    if (own != m_holders.end())
        ++own->brackets;
    else
        m_holders.push_back({.processId = GetCurrentProcessId(), .brackets = 1, .processStart = OwnStart()});
}

void BypassBrackets::Close()
{
    Close(ThisProcess());
}

void BypassBrackets::Close(const BypassHolder& holder)
{
    const auto named = std::ranges::find_if(m_holders, [&](const BypassHolder& each) {
        return each.processId == holder.processId && each.processStart == holder.processStart;
    });
    if (named != m_holders.end() && --named->brackets == 0)
        m_holders.erase(named);
}

bool BypassBrackets::IsLive(const BypassHolder& holder)
{
    return IsOwn(holder) || IsAlive(holder);
}

BypassHolder BypassBrackets::ThisProcess()
{
    return {.processId = GetCurrentProcessId(), .processStart = OwnStart()};
}
