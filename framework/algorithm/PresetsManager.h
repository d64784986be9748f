// The factory presets of an algorithm, read from its XPST resource.
#pragma once

#include "framework/algorithm/PresetInfo.h"
#include "framework/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cALGORITHM;
class CPresetMenu;

// The preset code's access to an algorithm.
class ZARVO_API CPublicAlg
{
public:
    CPublicAlg(cALGORITHM* algorithm);
    CPublicAlg(const CPublicAlg&);
    CPublicAlg& operator=(const CPublicAlg&);

    cALGORITHM* operator->() const;

private:
    cALGORITHM* m_algorithm;
};

class ZARVO_API CPresetAPI
{
public:
    CPresetAPI() = default;
    CPresetAPI(const CPresetAPI&) = default;
    CPresetAPI& operator=(const CPresetAPI&);

    // Reads what the record's load flags ask for from the resource that it names, in place of what it held.
    // The type must be the preset's generic type, or '????' for any. A failure leaves the record as it was.
    static long ReadPresetInfo(const CPublicAlg& algorithm, CPresetInfo& info, ZCFourCC genericType);
};

struct ZARVO_API CPresetsFileInfo
{
    CPresetsFileInfo();
    CPresetsFileInfo(const CPresetsFileInfo&);
    CPresetsFileInfo& operator=(const CPresetsFileInfo&);
    ~CPresetsFileInfo();

    zvFM::ZCStPath path;
    std::string text;
};

struct ZARVO_API SPresetGroupDesc
{
    SPresetGroupDesc();
    SPresetGroupDesc(const SPresetGroupDesc&);
    SPresetGroupDesc& operator=(const SPresetGroupDesc&);
    ~SPresetGroupDesc();

    zvFM::ZCStPath path;
    std::string name;
    std::vector<uint32_t> reserved[2];
};

struct ZCDynamicFactoryPreset
{
    zvFM::ZCStPath path;
    uint32_t reservedWord = 0;
    std::string reservedTexts[2];
};

struct ZARVO_API CMenuItem
{
    CMenuItem();
    CMenuItem(const CMenuItem&);
    CMenuItem& operator=(const CMenuItem&);
    ~CMenuItem();

    std::wstring text;
    uint32_t reserved[3] = {};
};

struct ZARVO_API CMenuDescription
{
    CMenuDescription();
    CMenuDescription(const CMenuDescription&);
    CMenuDescription& operator=(const CMenuDescription&);
    ~CMenuDescription();

    std::wstring title;
    uint16_t reserved1 = 0;
    uint32_t reserved2 = 0;
    std::vector<CMenuItem> items;
    uint16_t reserved3 = 0;
};

// There are no preset files and no preset menus: the operations on them answer kErrNotSupported.
// A copy shares the factory presets with its source.
class ZARVO_API CPresetsManager
{
public:
    using MenuList = std::vector<CMenuDescription*>;

    struct ZARVO_API ZCDynamicFactoryPresetsJustInTime
    {
        ZCDynamicFactoryPresetsJustInTime();
        ZCDynamicFactoryPresetsJustInTime(const ZCDynamicFactoryPresetsJustInTime&);
        ZCDynamicFactoryPresetsJustInTime& operator=(const ZCDynamicFactoryPresetsJustInTime&);
        ~ZCDynamicFactoryPresetsJustInTime();

        bool reserved = false;
        std::vector<SPresetGroupDesc> groups;
        std::vector<ZCDynamicFactoryPreset> presets;
    };

    CPresetsManager();
    CPresetsManager(const CPresetsManager&);
    CPresetsManager& operator=(const CPresetsManager&);
    virtual ~CPresetsManager();

    // The preset that was loaded last.
    const CPresetInfo& GetCurrentPreset() const;

    // A missing or malformed resource holds no presets.
    unsigned long GetNumFactoryPresets(const CPublicAlg& algorithm);
    long GetFactoryPresetName(const CPublicAlg& algorithm, unsigned long index, std::string& name);

    // The manager keeps the record. It has no data until CPresetAPI::ReadPresetInfo has read it.
    long GetFactoryPreset(const CPublicAlg& algorithm, CPresetInfo** preset, unsigned long index);

    virtual long LoadPresetMenu(const CPublicAlg& algorithm, ZCPoint<short> position);
    virtual long SavePresetMenu(const CPublicAlg& algorithm, ZCPoint<short> position);
    virtual long SetUserPresetsFile(const CPublicAlg& algorithm, CPresetsFileInfo file);
    virtual long UserPresetFile_Open(const CPublicAlg& algorithm, const zvFM::ZCStPath& path);

protected:
    virtual long UserPresetFile_Close();
    virtual long GetSaveDirectoryDefaultPath(zvFM::ZCStPath& path);

    // Numbers the preset's name until none of the others has it.
    virtual long SaveMenu_PreparePresetUniqueName(const CPublicAlg& algorithm, CPresetInfo& preset,
                                                  std::vector<CPresetInfo*>& others, bool& renamed);

public:
    virtual long SaveMenu_SaveToNewFile(const CPublicAlg& algorithm);

protected:
    virtual long SaveMenu_SaveActiveSetup(const CPublicAlg& algorithm);
    virtual long SaveMenu_SaveToFileAs(const CPublicAlg& algorithm);
    virtual long SaveMenu_SaveAsDefaultPreset(const CPublicAlg& algorithm);
    virtual long SaveMenu_PrepareMenu(CMenuDescription& menu);
    virtual long LoadMenu_PrepareMenu(const CPublicAlg& algorithm, CPresetMenu& menu, MenuList& menus, bool* hasItems);
    virtual long LoadMenu_IterateDynamicFactoryPresetsFiles(std::vector<SPresetGroupDesc>::iterator group,
                                                            CPresetMenu& menu, MenuList& menus, bool* hasItems,
                                                            long depth);
    virtual long LoadMenu_IterateOneDynamicFactoryPresetsFile(CPresetMenu& menu, MenuList& menus, bool* hasItems,
                                                              std::vector<CPresetInfo*>& presets, long depth);
    virtual long LoadMenu_LoadPreset(const CPublicAlg& algorithm, CPresetInfo* preset);
    virtual long LoadMenu_DeletePreset(const CPublicAlg& algorithm, CPresetInfo* preset);
    virtual long LoadMenu_LoadPluginSpecificPreset(const CPublicAlg& algorithm, std::vector<CMenuItem>::iterator item);

    // Steps to the next or the previous of count presets, round the ends.
    virtual long ComputePresetIndex(unsigned long& index, bool next, int count);

public:
    // Between the preset's first data record and the savable parameters of the active setup.
    // A preset with a value outside its parameter's scale is refused whole.
    virtual long LoadPresetToPlugin(const CPublicAlg& algorithm, CPresetInfo& preset);
    virtual long SavePresetFromPlugin(const CPublicAlg& algorithm, CPresetInfo& preset);

    // Loads the next or the previous factory preset.
    virtual long LoadPresetFromCurrentPresetSection(const CPublicAlg& algorithm, bool next);
    virtual long LoadMenu_OpenUserPresetsFile(const CPublicAlg& algorithm);

private:
    void ListFactoryPresets(const CPublicAlg& algorithm);

    int32_t m_currentIndex = 0; // The setup that a preset was last loaded into.
    CPresetInfo m_presets[2];
    CPresetsFileInfo m_reservedFiles[3];
    std::vector<std::shared_ptr<CPresetInfo>> m_factoryPresets;
    std::vector<std::shared_ptr<CPresetInfo>> m_reservedLists[2];
    ZCDynamicFactoryPresetsJustInTime m_dynamicPresets;
    uint32_t m_reservedWord = 0;
    CPresetsFileInfo m_reservedFile;
};
