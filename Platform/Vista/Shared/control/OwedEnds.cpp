#include "Platform/Vista/Shared/control/OwedEnds.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <winternl.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace
{

// The longest name that the registry gives a value.
constexpr size_t kLongestValueName = 16383;

// What this process knows of each key: how many ends it has written that nobody has made yet, and where its next look
// begins.
struct KeyState
{
    uint32_t pending = 0;
    size_t nextStart = 0;
};

struct ThisProcess
{
    std::mutex lock;
    std::map<std::string, KeyState> byKey;
};

ThisProcess& ThisProcessState()
{
    static ThisProcess state;
    return state;
}

std::string StateName(const std::string& path, REGSAM view)
{
    return std::to_string(view) + ':' + path;
}

// The registry's own calls take a name with its length, so that a name with a NUL in it is reached too.
using DeleteValueCall = LONG(NTAPI*)(HANDLE key, PUNICODE_STRING name);
using QueryValueCall = LONG(NTAPI*)(HANDLE key, PUNICODE_STRING name, int informationClass, void* information,
                                    ULONG length, ULONG* resultLength);
constexpr int kKeyValuePartialInformation = 2;

struct NativeCalls
{
    DeleteValueCall deleteValue = nullptr;
    QueryValueCall queryValue = nullptr;
};

const NativeCalls& Native()
{
    static const NativeCalls calls = [] {
        NativeCalls found;
        if (const HMODULE ntdll = GetModuleHandleA("ntdll.dll"))
        {
            found.deleteValue =
                reinterpret_cast<DeleteValueCall>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtDeleteValueKey")));
            found.queryValue =
                reinterpret_cast<QueryValueCall>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryValueKey")));
        }
        return found;
    }();
    return calls;
}

UNICODE_STRING Counted(const std::wstring& name)
{
    const auto bytes = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    return {bytes, bytes, const_cast<wchar_t*>(name.data())};
}

bool DeleteByName(HKEY key, const std::wstring& name)
{
    if (!Native().deleteValue)
        return name.find(L'\0') == std::wstring::npos && RegDeleteValueW(key, name.c_str()) == ERROR_SUCCESS;
    UNICODE_STRING counted = Counted(name);
    return Native().deleteValue(key, &counted) >= 0;
}

// Only an end of our size and type.
std::optional<OwedEnd> ReadByName(HKEY key, const std::wstring& name)
{
    struct
    {
        ULONG titleIndex;
        ULONG type;
        ULONG length;
        uint8_t data[sizeof(OwedEnd)];
    } partial{};
    OwedEnd end;
    if (!Native().queryValue)
    {
        DWORD type = 0, size = sizeof end;
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&end), &size) !=
                ERROR_SUCCESS ||
            type != REG_BINARY || size != sizeof end)
            return std::nullopt;
        return end;
    }
    UNICODE_STRING counted = Counted(name);
    ULONG written = 0;
    if (Native().queryValue(key, &counted, kKeyValuePartialInformation, &partial, sizeof partial, &written) < 0 ||
        partial.type != REG_BINARY || partial.length != sizeof end)
        return std::nullopt;
    std::memcpy(&end, partial.data, sizeof end);
    return end;
}

// "<process id>.<process start>.<counter>.<sequence>" and nothing else.
std::optional<OwedEnds::Listed> ListedNamed(const std::wstring& wide)
{
    if (wide.empty() || std::ranges::any_of(wide, [](wchar_t c) { return c != L'.' && (c < L'0' || c > L'9'); }))
        return std::nullopt;
    const std::string name{wide.begin(), wide.end()};
    OwedEnds::Listed listed;
    listed.name = wide;
    uint32_t sequence = 0;
    const char* at = name.data();
    const char* const end = name.data() + name.size();
    const auto field = [&](auto& number, bool last) {
        const auto parsed = std::from_chars(at, end, number);
        if (parsed.ec != std::errc{} || (last ? parsed.ptr != end : parsed.ptr == end || *parsed.ptr != '.'))
            return false;
        at = last ? parsed.ptr : parsed.ptr + 1;
        return true;
    };
    if (!field(listed.owner.processId, false) || !field(listed.owner.processStart, false) ||
        !field(listed.counter, false) || !field(sequence, true))
        return std::nullopt;
    return listed;
}

bool IsOwn(const BypassHolder& owner)
{
    const BypassHolder own = BypassBrackets::ThisProcess();
    return owner.processId == own.processId && owner.processStart == own.processStart;
}

} // namespace

// A counter from the future is no later than one from long ago.
bool OwedEnds::Listed::IsOlderThan(DWORD ms) const
{
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<uint64_t>(now.QuadPart) - counter > static_cast<uint64_t>(frequency.QuadPart) / 1000 * ms;
}

OwedEnd OwedEnd::OfBypassValue(double value)
{
    OwedEnd end{.kind = OwedEndKind::BypassValue};
    std::memcpy(&end.value, &value, sizeof value);
    return end;
}

double OwedEnd::BypassValue() const
{
    double number = 0.0;
    std::memcpy(&number, &value, sizeof number);
    return number;
}

OwedEnds::OwedEnds(const std::string& runningKey, REGSAM view)
    : m_path{runningKey.empty() ? std::string{} : runningKey + '\\' + kOwedEndsKey}, m_view{view}
{
}

std::wstring OwedEnds::Owe(const OwedEnd& end) const
{
    UniqueKey key;
    if (m_path.empty() || CreateRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_SET_VALUE | m_view, key) != ERROR_SUCCESS)
        return {};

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
        return {};

    if (!IsWithdrawnByOwner(end.kind))
    {
        ThisProcess& state = ThisProcessState();
        const std::scoped_lock lock{state.lock};
        ++state.byKey[StateName(m_path, m_view)].pending;
    }
    return {name.begin(), name.end()};
}

void OwedEnds::Change(const std::wstring& name, const OwedEnd& end) const
{
    UniqueKey key;
    if (!name.empty() && name.find(L'\0') == std::wstring::npos &&
        OpenRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_SET_VALUE | m_view, key) == ERROR_SUCCESS)
        RegSetValueExW(key.Get(), name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&end), sizeof end);
}

void OwedEnds::Withdraw(const std::wstring& name) const
{
    UniqueKey key;
    if (!name.empty() && OpenRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_SET_VALUE | m_view, key) == ERROR_SUCCESS)
        DeleteByName(key.Get(), name);
}

bool OwedEnds::ThisProcessOwes() const
{
    ThisProcess& state = ThisProcessState();
    const std::scoped_lock lock{state.lock};
    const auto known = state.byKey.find(StateName(m_path, m_view));
    return known != state.byKey.end() && known->second.pending != 0;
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

OwedEnds::Look::Look(const OwedEnds& owed) : m_ends{owed}
{
    // What this process wrote before the listing is in it.
    {
        ThisProcess& state = ThisProcessState();
        const std::scoped_lock lock{state.lock};
        const KeyState& known = state.byKey[StateName(m_ends.m_path, m_ends.m_view)];
        m_listedOfOurs = known.pending;
        m_start = known.nextStart;
    }

    if (m_ends.m_path.empty() ||
        OpenRegistryKey(HKEY_LOCAL_MACHINE, m_ends.m_path, KEY_QUERY_VALUE | KEY_SET_VALUE | m_ends.m_view, m_key) !=
            ERROR_SUCCESS)
    {
        m_reachedEnd = m_whole = true;
        return;
    }

    // The names are read before any is deleted, since a deletion moves the others' indexes. They are read as the
    // registry keeps them, so that any name can be deleted again. A look that begins beyond the last value begins
    // again at the first.
    std::vector<std::wstring> names;
    std::vector<wchar_t> name(kLongestValueName + 1);
    for (int pass = 0; pass < 2 && names.empty() && !m_reachedEnd; ++pass)
    {
        for (DWORD index = static_cast<DWORD>(m_start); index < m_start + kMostLookedAt; ++index)
        {
            DWORD length = static_cast<DWORD>(name.size());
            const LSTATUS status =
                RegEnumValueW(m_key.Get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_NO_MORE_ITEMS)
            {
                m_reachedEnd = true;
                break;
            }
            if (status == ERROR_SUCCESS)
                names.emplace_back(name.data(), length);
            else
                ++m_left;
        }
        if (names.empty() && m_reachedEnd && m_start != 0)
        {
            m_start = 0;
            m_reachedEnd = false;
            m_left = 0;
        }
    }
    m_whole = m_start == 0 && m_reachedEnd;

    for (const std::wstring& each : names)
    {
        std::optional<Listed> listed = ListedNamed(each);
        if (std::optional<OwedEnd> end; listed && (end = ReadByName(m_key.Get(), each)))
        {
            listed->end = *end;
            m_owed.push_back(std::move(*listed));
            ++m_left;
            if (IsOwn(m_owed.back().owner) && !IsWithdrawnByOwner(end->kind))
                ++m_ownLeft;
        }
        else if (DeleteByName(m_key.Get(), each))
            ++m_taken;
        else
            ++m_left;
    }
    std::ranges::sort(m_owed, [](const Listed& a, const Listed& b) {
        return std::tie(a.counter, a.owner.processId, a.name) < std::tie(b.counter, b.owner.processId, b.name);
    });
}

void OwedEnds::Look::Remove(const Listed& made)
{
    if (!DeleteByName(m_key.Get(), made.name))
        return;
    ++m_taken;
    --m_left;
    if (IsOwn(made.owner) && !IsWithdrawnByOwner(made.end.kind))
        --m_ownLeft;
}

void OwedEnds::Look::Replace(const Listed& partly, const OwedEnd& rest)
{
    if (partly.name.find(L'\0') == std::wstring::npos)
        RegSetValueExW(m_key.Get(), partly.name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&rest),
                       sizeof rest);
}

OwedEnds::Look::~Look()
{
    ThisProcess& state = ThisProcessState();
    const std::scoped_lock lock{state.lock};
    KeyState& known = state.byKey[StateName(m_ends.m_path, m_ends.m_view)];
    // The values that stay keep their places, so the next look begins after them.
    known.nextStart = m_reachedEnd ? 0 : m_start + m_left;
    // This process's own may be among those not looked at.
    if (m_whole && m_ownLeft == 0)
        known.pending -= std::min(known.pending, m_listedOfOurs);
}

void OwedEndsWatch::Open(const std::string& runningKey, REGSAM view)
{
    m_path = runningKey.empty() ? std::string{} : runningKey + '\\' + kOwedEndsKey;
    m_view = view;
    m_key.Reset();
    m_armed = false;
    m_mayOwe = true;
}

// Where the key cannot be watched, every call answers true, and a look finds what is there.
bool OwedEndsWatch::MayOweAny()
{
    if (m_path.empty())
        return false;
    if (!m_armed || WaitForSingleObject(m_changed.Get(), 0) == WAIT_OBJECT_0)
    {
        m_armed = Arm();
        m_mayOwe = true;
    }
    return m_mayOwe;
}

// A key that was deleted meanwhile is created again.
bool OwedEndsWatch::Arm()
{
    constexpr DWORD kChanges = REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_NAME;
    // Another thread may use the handle next: where the system knows how, the watch outlives the thread that armed it.
    constexpr DWORD kThreadAgnostic = 0x10000000;
    if (m_path.empty() || !m_changed)
        return false;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!m_key && CreateRegistryKey(HKEY_LOCAL_MACHINE, m_path, KEY_NOTIFY | KEY_QUERY_VALUE | m_view, m_key) !=
                          ERROR_SUCCESS)
            return false;
        if (RegNotifyChangeKeyValue(m_key.Get(), FALSE, kChanges | kThreadAgnostic, m_changed.Get(), TRUE) ==
                ERROR_SUCCESS ||
            RegNotifyChangeKeyValue(m_key.Get(), FALSE, kChanges, m_changed.Get(), TRUE) == ERROR_SUCCESS)
            return true;
        m_key.Reset();
    }
    return false;
}
