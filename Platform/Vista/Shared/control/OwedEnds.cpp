#include "Platform/Vista/Shared/control/OwedEnds.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace
{

// The longest name that the registry gives a value.
constexpr size_t kLongestValueName = 16383;

// How many ends this process has written for each key that nobody has made yet.
struct Pending
{
    std::mutex lock;
    std::map<std::string, uint32_t> byKey;
};

Pending& ThisProcessPending()
{
    static Pending pending;
    return pending;
}

std::string PendingName(const std::string& path, REGSAM view)
{
    return std::to_string(view) + ':' + path;
}

// Only names of our own shape, which has no character beyond ASCII.
std::optional<BypassHolder> OwnerNamedBy(const std::wstring& wide)
{
    if (std::ranges::any_of(wide, [](wchar_t c) { return c > 0x7F; }))
        return std::nullopt;
    const std::string name{wide.begin(), wide.end()};
    BypassHolder owner;
    const char* const end = name.data() + name.size();
    const auto id = std::from_chars(name.data(), end, owner.processId);
    if (id.ec != std::errc{} || id.ptr == end || *id.ptr != '.')
        return std::nullopt;
    const auto start = std::from_chars(id.ptr + 1, end, owner.processStart);
    if (start.ec != std::errc{} || start.ptr == end || *start.ptr != '.')
        return std::nullopt;
    return owner;
}

} // namespace

OwedEnds::OwedEnds(const std::string& runningKey, REGSAM view)
    : m_path{runningKey.empty() ? std::string{} : runningKey + '\\' + kOwedEndsKey}, m_view{view}
{
}

bool OwedEnds::Owe(const OwedEnd& end) const
{
    UniqueKey key;
    if (m_path.empty() || CreateRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_SET_VALUE | m_view, key) != ERROR_SUCCESS)
        return false;

    // Unique within the process also across loads of the library, which restart the sequence.
    static std::atomic<uint32_t> sequence = 0;
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const BypassHolder own = BypassBrackets::ThisProcess();
    const std::string name =
        FormatText("%lu.%llu.%llu.%lu", static_cast<unsigned long>(own.processId),
                   static_cast<unsigned long long>(own.processStart), static_cast<unsigned long long>(now.QuadPart),
                   static_cast<unsigned long>(++sequence));
    if (RegSetValueExA(key.Get(), name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&end), sizeof end) !=
        ERROR_SUCCESS)
        return false;

    Pending& pending = ThisProcessPending();
    const std::scoped_lock lock{pending.lock};
    ++pending.byKey[PendingName(m_path, m_view)];
    return true;
}

bool OwedEnds::ThisProcessOwes() const
{
    Pending& pending = ThisProcessPending();
    const std::scoped_lock lock{pending.lock};
    return pending.byKey.contains(PendingName(m_path, m_view));
}

bool OwedEnds::AnyOwed() const
{
    UniqueKey key;
    if (m_path.empty() || OpenRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_QUERY_VALUE | m_view, key) != ERROR_SUCCESS)
        return false;
    DWORD values = 0;
    return RegQueryInfoKeyA(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                            nullptr, nullptr) == ERROR_SUCCESS &&
           values != 0;
}

size_t OwedEnds::MakeAll(const Maker& make) const
{
    // What this process wrote before the listing is in it.
    const std::string pendingName = PendingName(m_path, m_view);
    uint32_t listed = 0;
    {
        Pending& pending = ThisProcessPending();
        const std::scoped_lock lock{pending.lock};
        if (const auto known = pending.byKey.find(pendingName); known != pending.byKey.end())
            listed = known->second;
    }

    UniqueKey key;
    if (m_path.empty() ||
        OpenRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_QUERY_VALUE | KEY_SET_VALUE | m_view, key) != ERROR_SUCCESS)
        key.Reset();

    // The names are read before any is deleted, since a deletion moves the others' indexes. They are read as the
    // registry keeps them, so that any name can be deleted again. A key that cannot be listed fails at every index.
    std::vector<std::wstring> names;
    bool allLookedAt = !key;
    std::vector<wchar_t> name(kLongestValueName + 1);
    for (DWORD index = 0; key && index < kMostLookedAt; ++index)
    {
        DWORD length = static_cast<DWORD>(name.size());
        const LSTATUS status =
            RegEnumValueW(key.Get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        allLookedAt = status == ERROR_NO_MORE_ITEMS;
        if (allLookedAt)
            break;
        if (status == ERROR_SUCCESS)
            names.emplace_back(name.data(), length);
    }

    size_t deleted = 0;
    for (const std::wstring& each : names)
    {
        // A longer value does not fit, and is not read.
        OwedEnd end;
        DWORD size = sizeof end;
        const std::optional<BypassHolder> owner = OwnerNamedBy(each);
        if (owner &&
            RegQueryValueExW(key.Get(), each.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&end), &size) ==
                ERROR_SUCCESS &&
            size == sizeof end && !make(*owner, end))
        {
            allLookedAt = false;
            continue;
        }
        deleted += RegDeleteValueW(key.Get(), each.c_str()) == ERROR_SUCCESS;
    }

    // This process's own may be among those left.
    if (!allLookedAt)
        return deleted;
    Pending& pending = ThisProcessPending();
    const std::scoped_lock lock{pending.lock};
    if (const auto known = pending.byKey.find(pendingName); known != pending.byKey.end())
    {
        known->second -= std::min(known->second, listed);
        if (known->second == 0)
            pending.byKey.erase(known);
    }
    return deleted;
}
