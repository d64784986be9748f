// The parameter catalogue: ties each parameter id of an effect to its name and to its XML/GUI number, the
// position of its value in an XML preset file. Nothing here locks: a map serves one thread at a time.
#pragma once

#include "Platform/Vista/Shared/catalogue/ParameterIds.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// The number of a parameter that XML preset files do not carry.
inline constexpr uint32_t kNoParamNumber = 0xFFFFFFFF;

struct sParamMapEntry
{
    uint32_t number;
    uint32_t id;
    const char* name; // static text
};

enum class ParamMapType : int32_t
{
    None = -1,
    Main = 0,
    Voice = 1,
    Speech = 2,
};

// The catalogue of one kind of effect. An empty map fills itself when it is read, except by the Next operations.
// Entries stay valid until Clear or destruction; null means "no such entry".
class CParamMap
{
public:
    CParamMap() = default;
    explicit CParamMap(ParamMapType type);
    virtual ~CParamMap() = default;

    // The number index and the cursors point into the map itself.
    CParamMap(const CParamMap&) = delete;
    CParamMap& operator=(const CParamMap&) = delete;

    // Entries of the former type stay until Clear.
    void SetType(ParamMapType type);
    void Clear();

    // Inserts the records of the map's type; of two records with one key the later wins.
    void BuildParamNameMap();

    size_t GetCount();
    const sParamMapEntry* FindByNumber(uint32_t number);
    const sParamMapEntry* FindById(uint32_t id);

    // Walks in ascending key order. Each index has one cursor, so two walks of it must not interleave.
    const sParamMapEntry* FirstByNumber();
    const sParamMapEntry* NextByNumber();
    const sParamMapEntry* FirstById();
    const sParamMapEntry* NextById();

    // Traces every repeated number, kNoParamNumber included, and returns true when there is one. Uses the id cursor.
    bool CheckParamNumbersUnique();

private:
    using NumberIndex = std::map<uint32_t, const sParamMapEntry*>;
    using IdIndex = std::map<uint32_t, sParamMapEntry>;

    void BuildIfEmpty();
    const sParamMapEntry* EntryAt(NumberIndex::const_iterator position) const;
    const sParamMapEntry* EntryAt(IdIndex::const_iterator position) const;

    ParamMapType m_type = ParamMapType::None;
    NumberIndex m_byNumber;
    IdIndex m_byId;
    NumberIndex::const_iterator m_numberCursor = m_byNumber.end();
    IdIndex::const_iterator m_idCursor = m_byId.end();
};

extern CParamMap g_MainParamMap;
extern CParamMap g_VoiceParamMap;
extern CParamMap g_SpeechParamMap;

// The name from the first of the main, voice and speech catalogues that holds the id, or "<Unknown 5000>".
std::string ParamNameById(uint32_t id);

// The name as reports show it: "LEVELER ACTIVE" for VAAP_LEVELER_ACTIVE.
std::string ParamDisplayName(uint32_t id);

// An unknown number is reported on standard output and leaves id as it was.
bool MainParamIdFromNumber(uint32_t number, uint32_t& id);
bool VoiceParamIdFromNumber(uint32_t number, uint32_t& id);
bool SpeechParamIdFromNumber(uint32_t number, uint32_t& id);
