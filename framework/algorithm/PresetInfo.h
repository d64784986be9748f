// The framework's own preset records: the values of a plug-in's parameters, with a description.
#pragma once

#include "framework/core/Paths.h"
#include "framework/xml/XMLElement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CPresetInfo;

struct ZARVO_API sPresetControlData
{
    sPresetControlData();
    sPresetControlData(const sPresetControlData&);
    sPresetControlData& operator=(const sPresetControlData&);
    ~sPresetControlData();

    std::string name;
    uint32_t reserved[3] = {};
};

// What a plug-in keeps in a preset besides parameter values.
struct ZARVO_API sPluginSpecific
{
    using DescriptorMap = std::vector<ZCFixedStringPair<63, 127>>;

    sPluginSpecific();
    sPluginSpecific(const sPluginSpecific&);
    // Virtual, so that an object of a derived type is destroyed whole when sPresetData deletes it
    // through a pointer to this type.
    virtual ~sPluginSpecific();

    void SetCacheFilePath(const zvFM::ZCStPath& path);
    // A reference to the stored list, not a copy: edits through it change what IsSameData
    // compares.
    DescriptorMap& GetDescriptorMap();
    const DescriptorMap& GetDescriptorMap() const;

    // Compares the descriptors; where the data is cached does not count.
    static bool IsSameData(const sPluginSpecific& a, const sPluginSpecific& b);

    DescriptorMap descriptorMap;
    zvFM::ZCStPath cacheFilePath;
};

// Values of sPresetData::paramFlags.
constexpr uint32_t kPresetValueGiven = 0;
// Marks the 0.0 that fills a place before a value is given, so that a real value of 0.0 can be
// told from none.
constexpr uint32_t kPresetValueMissing = 1;

// A copy has plug-in-specific objects of its own, and names the same owner.
struct ZARVO_API sPresetData
{
    // The owner is only remembered: it is neither deleted nor told of this record.
    // CPresetInfo::SetPresetData is what hands the record over.
    explicit sPresetData(CPresetInfo* ownerInfo);
    sPresetData(const sPresetData& other);
    sPresetData& operator=(const sPresetData& other);
    ~sPresetData();

    void ClearPluginSpecific();
    // Answers the stored count, which is kept apart from the length of paramValues; code that
    // resizes the values must set both.
    unsigned long GetNumParametersData() const;
    unsigned long GetNumPluginSpecific() const;

    // Compares the identity, the plug-in-specific data and as many values as both records hold.
    static bool IsSameData(const sPresetData& a, const sPresetData& b);

    // A new record starts with -1 in both places, and IsSameData compares both.
    std::array<long, 2> identity{-1, -1};
    // Entries may be null. Copying and comparing allow for it, and other readers must check too.
    std::vector<std::unique_ptr<sPluginSpecific>> pluginSpecific;
    zvXML::CXMLElement pluginSpecificXML{"PluginSpecificXMLData"};
    unsigned long numParametersData = 0;
    std::vector<uint32_t> reservedWords;
    std::vector<double> paramValues; // Real-world values, by parameter index.
    // Runs parallel to paramValues: paramFlags[i] tells whether paramValues[i] was given. Both
    // stay empty until room is made for the values.
    std::vector<uint32_t> paramFlags;
    std::vector<sPresetControlData> controlData;
    std::string reservedText;
    uint32_t reservedWord = 0;
    // Not owned. It must be set anew when the record passes to another CPresetInfo.
    CPresetInfo* owner;
};

// Bit numbers. The load flags say what CPresetAPI::ReadPresetInfo reads.
enum class EPresetInfoFlags : unsigned
{
    // Number 0, so its mask is 1; the next two give masks 2 and 4.
    LoadDescription,
    LoadParameters,
    LoadPluginSpecific
};

enum class EMenuItemType
{
    None,
    // Stepping to the next or previous preset starts from the record's index only for this kind;
    // with the others it starts at an end of the list.
    FactoryPreset,
    UserPreset
};

// It owns its data records; a copy has records of its own.
class ZARVO_API CPresetInfo
{
public:
    using PresetDataVec = std::vector<std::unique_ptr<sPresetData>>;

    CPresetInfo();
    CPresetInfo(const CPresetInfo& other);
    CPresetInfo& operator=(const CPresetInfo& other);
    ~CPresetInfo();

    ZARVO_API const std::string& GetPresetName() const { return m_fields.presetName; }
    ZARVO_API const std::string& GetPresetVersion() const { return m_fields.presetVersion; }
    ZARVO_API const std::string& GetGroupType() const { return m_fields.groupType; }
    ZARVO_API const std::string& GetPluginName() const { return m_fields.pluginName; }
    ZARVO_API const std::string& GetPluginVersion() const { return m_fields.pluginVersion; }
    ZARVO_API const std::string& GetInfoString() const { return m_fields.infoString; }
    ZARVO_API const std::string& GetActiveSetup() const { return m_fields.activeSetup; }
    ZARVO_API unsigned long GetPresetIndex() const { return m_fields.presetIndex; }
    ZARVO_API ZCFourCC GetGenericType() const { return m_fields.genericType; }
    ZARVO_API EMenuItemType GetChosenMenuItemType() const { return m_fields.chosenMenuItemType; }
    ZARVO_API ZCFourCC GetResourceType() const { return m_fields.resourceType; }
    ZARVO_API short GetResID() const { return m_fields.resID; }

    ZARVO_API void SetPresetName(const std::string& text) { m_fields.presetName = text; }
    ZARVO_API void SetPresetVersion(const std::string& text) { m_fields.presetVersion = text; }
    ZARVO_API void SetGroupType(const std::string& text) { m_fields.groupType = text; }
    ZARVO_API void SetPluginName(const std::string& text) { m_fields.pluginName = text; }
    ZARVO_API void SetPluginVersion(const std::string& text) { m_fields.pluginVersion = text; }
    ZARVO_API void SetInfoString(const std::string& text) { m_fields.infoString = text; }
    ZARVO_API void SetActiveSetup(const std::string& text) { m_fields.activeSetup = text; }
    ZARVO_API void SetPresetIndex(unsigned long index) { m_fields.presetIndex = index; }
    ZARVO_API void SetGenericType(ZCFourCC type) { m_fields.genericType = type; }
    ZARVO_API void SetChosenMenuItemType(EMenuItemType type) { m_fields.chosenMenuItemType = type; }
    ZARVO_API void SetResourceType(ZCFourCC type) { m_fields.resourceType = type; }
    ZARVO_API void SetResID(short id) { m_fields.resID = id; }

    // A flag's number is taken modulo 32.
    bool GetFlag(EPresetInfoFlags flag) const;
    void SetFlag(EPresetInfoFlags flag, bool on);
    void SetAllLoadFlags(bool on);

    // Gives the live list, never null. Clearing it destroys the records.
    ZARVO_API PresetDataVec* GetPresetDataVec() { return &m_presetDataVec; }

    // Appends the record and takes it over.
    void SetPresetData(sPresetData* data);

private:
    // Holds what can be copied member by member. Assignment copies the struct whole, so a field
    // added here is carried over without a change to operator=, while m_presetDataVec needs its
    // deep copy.
    struct Fields
    {
        std::string presetName;
        TBitVector<unsigned long> flags;
        std::string presetVersion;
        std::string groupType;
        std::string pluginName;
        std::string pluginVersion;
        std::string infoString;
        std::string activeSetup;
        // Zero-based position among the Preset elements of the resource that resourceType and
        // resID name.
        unsigned long presetIndex = 0;
        ZCFourCC genericType;
        EMenuItemType chosenMenuItemType = EMenuItemType::None;
        ZCFourCC resourceType;
        short resID = 0;
    };

    PresetDataVec m_presetDataVec;
    Fields m_fields;
};
