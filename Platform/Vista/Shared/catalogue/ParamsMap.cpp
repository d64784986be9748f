#include "Platform/Vista/Shared/catalogue/ParamsMap.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/catalogue/Records.h"
#include "Platform/Vista/Shared/trace/Trace.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

CParamMap g_MainParamMap{ParamMapType::Main};
CParamMap g_VoiceParamMap{ParamMapType::Voice};
CParamMap g_SpeechParamMap{ParamMapType::Speech};

namespace
{

// The trace of a repeated number names this fixed place, wherever the statement stands.
constexpr char kRepeatedNumberSource[] = "ParamsMap";
constexpr int kRepeatedNumberLine = 1516;

std::span<const sParamMapEntry> RecordsOf(ParamMapType type)
{
    switch (type)
    {
    case ParamMapType::Main:
        return MainEffectRecords();
    case ParamMapType::Voice:
        return VoiceEffectRecords();
    case ParamMapType::Speech:
        return SpeechEffectRecords();
    default:
        return {};
    }
}

bool ParamIdFromNumber(CParamMap& map, uint32_t number, uint32_t& id)
{
    const sParamMapEntry* entry = map.FindByNumber(number);
    if (!entry)
    {
        std::printf("Unknown Param %d\n", static_cast<int32_t>(number));
        return false;
    }
    id = entry->id;
    return true;
}

} // namespace

CParamMap::CParamMap(ParamMapType type) : m_type(type) {}

void CParamMap::SetType(ParamMapType type)
{
    m_type = type;
}

void CParamMap::Clear()
{
    m_byNumber.clear();
    m_byId.clear();
    m_numberCursor = m_byNumber.end();
    m_idCursor = m_byId.end();
}

void CParamMap::BuildParamNameMap()
{
    for (const sParamMapEntry& record : RecordsOf(m_type))
    {
        const sParamMapEntry& entry = m_byId[record.id] = record;
        m_byNumber[record.number] = &entry;
    }
}

size_t CParamMap::GetCount()
{
    BuildIfEmpty();
    return m_byId.size();
}

const sParamMapEntry* CParamMap::FindByNumber(uint32_t number)
{
    BuildIfEmpty();
    return EntryAt(m_byNumber.find(number));
}

const sParamMapEntry* CParamMap::FindById(uint32_t id)
{
    BuildIfEmpty();
    return EntryAt(m_byId.find(id));
}

const sParamMapEntry* CParamMap::FirstByNumber()
{
    BuildIfEmpty();
    m_numberCursor = m_byNumber.begin();
    return EntryAt(m_numberCursor);
}

const sParamMapEntry* CParamMap::NextByNumber()
{
    if (m_numberCursor != m_byNumber.end())
        ++m_numberCursor;
    return EntryAt(m_numberCursor);
}

const sParamMapEntry* CParamMap::FirstById()
{
    BuildIfEmpty();
    m_idCursor = m_byId.begin();
    return EntryAt(m_idCursor);
}

const sParamMapEntry* CParamMap::NextById()
{
    if (m_idCursor != m_byId.end())
        ++m_idCursor;
    return EntryAt(m_idCursor);
}

bool CParamMap::CheckParamNumbersUnique()
{
    std::set<uint32_t> seen;
    bool repeated = false;
    for (const sParamMapEntry* entry = FirstById(); entry; entry = NextById())
    {
        if (seen.insert(entry->number).second)
            continue;
        WriteTrace(kTraceError, kRepeatedNumberSource, kRepeatedNumberLine, nullptr,
                   "Error: XML/GUI Parameter %d is not unique.", static_cast<int32_t>(entry->number));
        repeated = true;
    }
    return repeated;
}

void CParamMap::BuildIfEmpty()
{
    if (m_byId.empty())
        BuildParamNameMap();
}

const sParamMapEntry* CParamMap::EntryAt(NumberIndex::const_iterator position) const
{
    return position == m_byNumber.end() ? nullptr : position->second;
}

const sParamMapEntry* CParamMap::EntryAt(IdIndex::const_iterator position) const
{
    return position == m_byId.end() ? nullptr : &position->second;
}

std::string ParamNameById(uint32_t id)
{
    for (CParamMap* map : {&g_MainParamMap, &g_VoiceParamMap, &g_SpeechParamMap})
    {
        if (const sParamMapEntry* entry = map->FindById(id))
            return entry->name;
    }
    return FormatText("<Unknown %d>", static_cast<int32_t>(id));
}

std::string ParamDisplayName(uint32_t id)
{
    std::string name = ParamNameById(id);
    for (const std::string_view prefix : {"VAAP_", "VVAP_"})
    {
        if (name.starts_with(prefix))
        {
            name.erase(0, prefix.size());
            std::ranges::replace(name, '_', ' ');
            break;
        }
    }
    return name.empty() ? FormatText("<Unknown %d>", static_cast<int32_t>(id)) : name;
}

bool MainParamIdFromNumber(uint32_t number, uint32_t& id)
{
    return ParamIdFromNumber(g_MainParamMap, number, id);
}

bool VoiceParamIdFromNumber(uint32_t number, uint32_t& id)
{
    return ParamIdFromNumber(g_VoiceParamMap, number, id);
}

bool SpeechParamIdFromNumber(uint32_t number, uint32_t& id)
{
    return ParamIdFromNumber(g_SpeechParamMap, number, id);
}
