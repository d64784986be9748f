/*
 * Copies, compares and edits preset records. A CPresetInfo owns its sPresetData records through
 * unique pointers, and each record owns its plug-in-specific objects the same way, so copying at
 * both levels goes through CopyEach. The copy constructors of these two types rely on assignment,
 * which keeps the copying rules in one place. A record also points back to its owner: copying a
 * lone record keeps that pointer, while copying a CPresetInfo turns the new records towards the
 * copy.
 */
#include "framework/algorithm/PresetInfo.h"

#include <algorithm>
#include <utility>

namespace
{

// SetAllLoadFlags walks this table, so a flag that is not listed here stays as it was.
constexpr EPresetInfoFlags kLoadFlags[] = {EPresetInfoFlags::LoadDescription, EPresetInfoFlags::LoadParameters,
                                           EPresetInfoFlags::LoadPluginSpecific};

// The remainder keeps the shift below 32, which unsigned long can always hold. LoadPluginSpecific
// is number 2 and gives mask 4, as number 34 would.
unsigned long FlagMask(EPresetInfoFlags flag)
{
    return 1UL << (static_cast<unsigned>(flag) % 32);
}

// Null entries stay null, so each object keeps its position in the copy.
template <typename T>
std::vector<std::unique_ptr<T>> CopyEach(const std::vector<std::unique_ptr<T>>& objects)
{
    std::vector<std::unique_ptr<T>> copies;
    for (const auto& object : objects)
        copies.push_back(object ? std::make_unique<T>(*object) : nullptr);
    return copies;
}

} // namespace

sPresetControlData::sPresetControlData() = default;
sPresetControlData::sPresetControlData(const sPresetControlData&) = default;
sPresetControlData& sPresetControlData::operator=(const sPresetControlData&) = default;
sPresetControlData::~sPresetControlData() = default;

sPluginSpecific::sPluginSpecific() = default;
sPluginSpecific::sPluginSpecific(const sPluginSpecific&) = default;
sPluginSpecific::~sPluginSpecific() = default;

void sPluginSpecific::SetCacheFilePath(const zvFM::ZCStPath& path)
{
    cacheFilePath = path;
}

sPluginSpecific::DescriptorMap& sPluginSpecific::GetDescriptorMap()
{
    return descriptorMap;
}

const sPluginSpecific::DescriptorMap& sPluginSpecific::GetDescriptorMap() const
{
    return descriptorMap;
}

bool sPluginSpecific::IsSameData(const sPluginSpecific& a, const sPluginSpecific& b)
{
    return a.descriptorMap == b.descriptorMap;
}

sPresetData::sPresetData(CPresetInfo* ownerInfo) : owner(ownerInfo) {}

sPresetData::sPresetData(const sPresetData& other) : sPresetData(other.owner)
{
    *this = other;
}

sPresetData& sPresetData::operator=(const sPresetData& other)
{
    if (this == &other)
        return *this;

    identity = other.identity;
    pluginSpecific = CopyEach(other.pluginSpecific);
    pluginSpecificXML = other.pluginSpecificXML;
    numParametersData = other.numParametersData;
    reservedWords = other.reservedWords;
    paramValues = other.paramValues;
    paramFlags = other.paramFlags;
    controlData = other.controlData;
    reservedText = other.reservedText;
    reservedWord = other.reservedWord;
    owner = other.owner;
    return *this;
}

sPresetData::~sPresetData() = default;

void sPresetData::ClearPluginSpecific()
{
    pluginSpecific.clear();
}

unsigned long sPresetData::GetNumParametersData() const
{
    return numParametersData;
}

unsigned long sPresetData::GetNumPluginSpecific() const
{
    return static_cast<unsigned long>(pluginSpecific.size());
}

bool sPresetData::IsSameData(const sPresetData& a, const sPresetData& b)
{
    // Two objects are compared by content. With a null on either side the pointers are compared,
    // so a null matches only another null.
    const auto isSameEntry = [](const auto& left, const auto& right) {
        return left && right ? sPluginSpecific::IsSameData(*left, *right) : left == right;
    };
    // With 3 values against 5, just the first 3 are compared; an empty list matches any other.
    const std::size_t numValues = std::min(a.paramValues.size(), b.paramValues.size());
    return a.identity == b.identity && zvXML::IsSameElement(&a.pluginSpecificXML, &b.pluginSpecificXML) &&
           std::equal(a.paramValues.data(), a.paramValues.data() + numValues, b.paramValues.data()) &&
           std::ranges::equal(a.pluginSpecific, b.pluginSpecific, isSameEntry);
}

CPresetInfo::CPresetInfo() = default;

CPresetInfo::CPresetInfo(const CPresetInfo& other)
{
    *this = other;
}

CPresetInfo& CPresetInfo::operator=(const CPresetInfo& other)
{
    if (this == &other)
        return *this;

    // The old records are destroyed here, so pointers to them no longer hold. The new ones name
    // the source as owner until the loop below has run.
    m_presetDataVec = CopyEach(other.m_presetDataVec);
    for (const auto& data : m_presetDataVec)
        if (data)
            data->owner = this;
    m_fields = other.m_fields;
    return *this;
}

CPresetInfo::~CPresetInfo() = default;

bool CPresetInfo::GetFlag(EPresetInfoFlags flag) const
{
    return m_fields.flags.Any(FlagMask(flag));
}

void CPresetInfo::SetFlag(EPresetInfoFlags flag, bool on)
{
    m_fields.flags.Set(FlagMask(flag), on);
}

void CPresetInfo::SetAllLoadFlags(bool on)
{
    for (const EPresetInfoFlags flag : kLoadFlags)
        SetFlag(flag, on);
}

void CPresetInfo::SetPresetData(sPresetData* data)
{
    // The pointer must come from new and have no other owner. The record's owner field is left as
    // its creator set it.
    m_presetDataVec.push_back(std::unique_ptr<sPresetData>(data));
}
