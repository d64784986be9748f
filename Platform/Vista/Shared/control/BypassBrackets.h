// The bypass brackets that are open on one effect, in every process, and the value of VAAP_BYPASS_ALL from before the
// first of them. They are kept in the effect's General key, beside the value that they hold back, so that the last
// bracket to end restores that value whichever handle opened the first, and even after the processes that opened them
// have ended. Only the holder of the channel's client lock reads them for a change or writes them.
#pragma once

#include "presets/store/VexoAudioRegistryPreset.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The registry value, REG_BINARY: this header, then one holder for each process that has brackets open.
inline constexpr char kBypassBracketsValue[] = "BypassBrackets";

struct BypassRecordHeader
{
    double valueBefore = 0.0;
    uint32_t holderCount = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(BypassRecordHeader) == 16 && offsetof(BypassRecordHeader, holderCount) == 8);

struct BypassHolder
{
    uint32_t processId = 0;
    uint32_t brackets = 0;
    uint64_t processStart = 0; // a FILETIME: a process id can be given again once its process has ended
};
static_assert(sizeof(BypassHolder) == 16 && offsetof(BypassHolder, processStart) == 8);

class BypassBrackets
{
public:
    // A value of the wrong shape counts as none. Holders whose process has ended are left out.
    static BypassBrackets Read(const CVexoAudioRegistryPreset& general);

    // Deletes the value when no bracket is open.
    bool Write(CVexoAudioRegistryPreset& general) const;

    // Whether the value was there, though all who opened its brackets may have ended since.
    bool Existed() const { return m_existed; }
    bool IsOpen() const { return !m_holders.empty(); }

    double ValueBefore() const { return m_header.valueBefore; }
    void SetValueBefore(double value) { m_header.valueBefore = value; }

    // For this process.
    void Open();
    void Close();
    // For the process that `holder` names; its count of brackets is not looked at.
    void Close(const BypassHolder& holder);

    // This process, with no brackets.
    static BypassHolder ThisProcess();
    // Whether the process that `holder` names still runs; one of another account that refuses to be looked at does.
    static bool IsLive(const BypassHolder& holder);

private:
    bool m_existed = false;
    BypassRecordHeader m_header;
    std::vector<BypassHolder> m_holders;
};
