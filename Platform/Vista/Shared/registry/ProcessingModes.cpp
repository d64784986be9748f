#include "Platform/Vista/Shared/registry/ProcessingModes.h"

#include "Platform/Common/Text.h"

#include <algorithm>

namespace
{

using TextColumn = const char* ProcessingMode::*;

template <typename Predicate>
const ProcessingMode* FindMode(Predicate matches)
{
    const auto found = std::ranges::find_if(ProcessingModeTable, matches);
    return found != ProcessingModeTable.end() ? &*found : nullptr;
}

const ProcessingMode* FindByText(TextColumn column, const char* text)
{
    return FindMode([&](const ProcessingMode& mode) { return text && EqualsIgnoreCase(mode.*column, text); });
}

const ProcessingMode* FindByGuid(const GUID& guid)
{
    return FindMode([&](const ProcessingMode& mode) { return mode.guid == guid; });
}

uint32_t FlagOf(const ProcessingMode* mode)
{
    return mode ? mode->flag : kNoProcessingMode;
}

const char* NameOf(const ProcessingMode* mode)
{
    return mode ? mode->name : nullptr;
}

void AppendTexts(uint32_t mask, TextColumn column, std::vector<std::string>& texts)
{
    for (const ProcessingMode& mode : ProcessingModeTable)
    {
        if (mode.flag & mask)
            texts.emplace_back(mode.*column);
    }
}

} // namespace

bool IsDefaultProcessingMode(const char* name)
{
    return GetProcessingModeByName(name) == kDefaultProcessingMode;
}

bool IsRawProcessingMode(const char* name)
{
    return GetProcessingModeByName(name) == kRawProcessingMode;
}

uint32_t GetProcessingModeByName(const char* name)
{
    return FlagOf(FindByText(&ProcessingMode::name, name));
}

uint32_t GetProcessingModeByGuid(const GUID& guid)
{
    return FlagOf(FindByGuid(guid));
}

uint32_t GetProcessingModeByGuidText(const char* guidText)
{
    const ProcessingMode* mode = FindByText(&ProcessingMode::guidText, guidText);
    return mode ? mode->flag : 0;
}

uint32_t GetProcessingModeMask(const std::vector<std::string>& guidTexts)
{
    uint32_t mask = 0;
    for (const std::string& text : guidTexts)
        mask |= GetProcessingModeByGuidText(text.c_str());
    return mask;
}

int32_t GetProcessingModeIndex(const char* name)
{
    const ProcessingMode* mode = FindByText(&ProcessingMode::name, name);
    return mode ? static_cast<int32_t>(mode - ProcessingModeTable.data()) : -1;
}

const char* GetProcessingModeNameAt(int32_t index)
{
    return index >= 0 && index < GetProcessingModeCount() ? ProcessingModeTable[static_cast<size_t>(index)].name
                                                          : nullptr;
}

const char* GetProcessingModeNameByFlag(uint32_t flag)
{
    return NameOf(FindMode([&](const ProcessingMode& mode) { return mode.flag == flag; }));
}

const char* GetProcessingModeNameByGuid(const GUID& guid)
{
    return NameOf(FindByGuid(guid));
}

void AppendProcessingModeGuids(uint32_t mask, std::vector<std::string>& guidTexts)
{
    AppendTexts(mask, &ProcessingMode::guidText, guidTexts);
}

void AppendProcessingModeNames(uint32_t mask, std::vector<std::string>& names)
{
    AppendTexts(mask, &ProcessingMode::name, names);
}
