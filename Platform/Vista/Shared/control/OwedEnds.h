// Ends of bypass brackets and smoothings that could not be made when they were asked for, because another client held
// the channel's lock. Each waits as a value of its own in the subkey EndsOwed of the effect's running key, named after
// the process that owes it, until a holder of the lock makes it: a client of the effect in any process, and even after
// the library that owed it was unloaded. Whoever owes writes without the lock; only a holder of the lock reads the
// values and deletes them.
#pragma once

#include "Platform/Vista/Shared/control/BypassBrackets.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

inline constexpr char kOwedEndsKey[] = "EndsOwed";

enum class OwedEndKind : uint32_t
{
    BypassBracket = 1, // one bracket of the process that the value is named after
    Smoothing = 2,     // a smoothing message, with the mode and the value that end it
};

// The value, REG_BINARY, named "<process id>.<process start>.<counter>.<sequence>": the last two only make it unique.
struct OwedEnd
{
    OwedEndKind kind = OwedEndKind::BypassBracket;
    uint32_t mode = 0;
    uint32_t value = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(OwedEnd) == 16 && offsetof(OwedEnd, value) == 8);

// Any thread may use one, and several may name the same key.
class OwedEnds
{
public:
    // The effect's running key, as a path below HKEY_LOCAL_MACHINE, and the registry view.
    OwedEnds(const std::string& runningKey, REGSAM view);

    // False when the end could not be written either, and is lost.
    bool Owe(const OwedEnd& end) const;
    // Whether this process has owed ends that nobody has made since. The registry is not read.
    bool ThisProcessOwes() const;
    // Whether any process has.
    bool AnyOwed() const;

    // The most values that one call looks at, made or not, so that a flood of them costs each step a bounded time.
    static constexpr size_t kMostLookedAt = 16;

    // For the holder of the lock: hands each end to `make`, with the process that owes it, and deletes it once `make`
    // answers that it is made. A value of another shape or name is deleted unmade. Answers how many it deleted.
    using Maker = std::function<bool(const BypassHolder& owner, const OwedEnd& end)>;
    size_t MakeAll(const Maker& make) const;

private:
    std::string m_path;
    REGSAM m_view;
};
