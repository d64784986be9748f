// What a client could not make when it was asked for, because another client held the channel's lock: ends of bypass
// brackets and smoothings, values of VAAP_BYPASS_ALL, and sending the running values. Each waits as a value of its own
// in the subkey EndsOwed of the effect's running key, named after the process that owes it, until a holder of the lock
// makes it: a client of the effect in any process, and even after the library that owed it was unloaded. Whoever owes
// writes without the lock; only a holder of the lock reads the values and deletes them, but for a process's own
// ValuesUnderway and ValuesSending.
#pragma once

#include "Platform/Vista/Shared/control/BypassBrackets.h"
#include "Platform/Win32/Handles.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kOwedEndsKey[] = "EndsOwed";

enum class OwedEndKind : uint32_t
{
    BypassBracket = 1,  // one bracket of the process that the value is named after
    Smoothing = 2,      // a smoothing message, with the mode and the value that end it
    RunningValues = 3,  // every running value as the registry holds it, from the item `mode` on
    ValuesUnderway = 4, // once the process that was storing a mode's values has ended: storing them again, and sending
    BypassValue = 5,    // a value of VAAP_BYPASS_ALL that could not be stored while brackets stood
    Chunk = 6,          // the running chunk whose id is `mode`, as the registry holds it
    Parameter = 7,      // the running value of the parameter `mode`, which the catalogue does not know
    ValuesSending = 8,  // as RunningValues, once the process that was sending them has ended
};

// The kinds that the process that owes them withdraws, and others make only once it has ended.
constexpr bool IsWithdrawnByOwner(OwedEndKind kind)
{
    return kind == OwedEndKind::ValuesUnderway || kind == OwedEndKind::ValuesSending;
}

// The value, REG_BINARY, named "<process id>.<process start>.<counter>.<sequence>". The counter is the machine's
// performance counter when it was written, which orders the values of all processes; the sequence makes it unique.
struct OwedEnd
{
    OwedEndKind kind = OwedEndKind::BypassBracket;
    uint32_t mode = 0;
    uint32_t value = 0; // of a BypassValue, the low half of the double, and `reserved` the high one
    uint32_t reserved = 0;

    static OwedEnd OfBypassValue(double value);
    double BypassValue() const;
};
static_assert(sizeof(OwedEnd) == 16 && offsetof(OwedEnd, value) == 8);

// Any thread may use one, and several may name the same key.
class OwedEnds
{
public:
    // The effect's running key, as a path below HKEY_LOCAL_MACHINE, and the registry view.
    OwedEnds(const std::string& runningKey, REGSAM view);

    // Answers the value's name; empty when it could not be written either, and is lost.
    std::wstring Owe(const OwedEnd& end) const;
    // Change or delete this process's own value, with or without the lock. Only for a kind that it withdraws itself,
    // which nobody else deletes while this process lives.
    void Change(const std::wstring& name, const OwedEnd& end) const;
    void Withdraw(const std::wstring& name) const;
    // Whether this process has owed ends that nobody has made since. The registry is not read, and a kind that it
    // withdraws itself does not count.
    bool ThisProcessOwes() const;
    // Whether any process has.
    bool AnyOwed() const;

    // The most values that one look takes in, made or not, so that a flood of them costs each step a bounded time.
    static constexpr size_t kMostLookedAt = 16;

    // A value that its owner withdraws, older than any call lasts, is left by a process that is stuck, or forged.
    static constexpr DWORD kLongestCallMs = 10'000;

    struct Listed
    {
        std::wstring name;
        BypassHolder owner;
        OwedEnd end;
        uint64_t counter = 0;

        bool IsOlderThan(DWORD ms) const;
    };

    // For the holder of the lock. It takes in the values from where the last look of this process left the ones that
    // stayed, so that values which stay cannot hide the others; values of another shape or name it deletes at once.
    class Look;

private:
    std::string m_path;
    REGSAM m_view;
};

// For the owner of a step, before it stores a mode or its type and the values in force there: owed as a ValuesUnderway
// until they are stored, and then as a ValuesSending until they are sent, whatever became of them. So only a process
// that was ended in between leaves it to the others, and only one ended while it was storing has them stored again:
// when it held the lock, nobody has stored anything since.
class ValuesUnderway
{
public:
    explicit ValuesUnderway(const OwedEnds& owed)
        : m_owed{owed}, m_name{owed.Owe({.kind = OwedEndKind::ValuesUnderway})}
    {
    }
    ValuesUnderway(const ValuesUnderway&) = delete;
    ValuesUnderway& operator=(const ValuesUnderway&) = delete;
    ~ValuesUnderway() { m_owed.Withdraw(m_name); }

    void Stored() const { m_owed.Change(m_name, {.kind = OwedEndKind::ValuesSending}); }

private:
    OwedEnds m_owed;
    std::wstring m_name;
};

class OwedEnds::Look
{
public:
    explicit Look(const OwedEnds& owed);
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    // Tells this process what the look left.
    ~Look();

    // Ours, oldest first.
    const std::vector<Listed>& Owed() const { return m_owed; }
    // Deletes one once it is made.
    void Remove(const Listed& made);
    // Keeps one with what is left of it to make.
    void Replace(const Listed& partly, const OwedEnd& rest);
    // How many values it deleted.
    size_t Taken() const { return m_taken; }
    // Whether it saw every value and deleted them all.
    bool LeftNone() const { return m_whole && m_left == 0; }

private:
    OwedEnds m_ends;
    UniqueKey m_key;
    std::vector<Listed> m_owed;
    uint32_t m_listedOfOurs = 0; // this process's that were counted before the listing
    size_t m_start = 0;
    size_t m_left = 0;    // values still there of those looked at
    size_t m_ownLeft = 0; // of this process's own, but those that it withdraws itself
    size_t m_taken = 0;
    bool m_reachedEnd = false;
    bool m_whole = false;
};

// Tells cheaply whether anything may have been owed since the last look found none: it watches the key for changes.
// One thread at a time may use it.
class OwedEndsWatch
{
public:
    void Open(const std::string& runningKey, REGSAM view);

    // Armed before it answers, so that no value written after a look escapes the next. True until Settle.
    bool MayOweAny();
    // After a look that left none.
    void Settle() { m_mayOwe = false; }

private:
    bool Arm();

    std::string m_path;
    REGSAM m_view = 0;
    UniqueKey m_key;
    UniqueHandle m_changed{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    bool m_armed = false;
    bool m_mayOwe = true;
};
