// The records and operations for preset files and preset menus, of which a plug-in has none.
#include "framework/algorithm/PresetsManager.h"

#include "framework/core/Errors.h"

CPresetsFileInfo::CPresetsFileInfo() = default;
CPresetsFileInfo::CPresetsFileInfo(const CPresetsFileInfo&) = default;
CPresetsFileInfo& CPresetsFileInfo::operator=(const CPresetsFileInfo&) = default;
CPresetsFileInfo::~CPresetsFileInfo() = default;

SPresetGroupDesc::SPresetGroupDesc() = default;
SPresetGroupDesc::SPresetGroupDesc(const SPresetGroupDesc&) = default;
SPresetGroupDesc& SPresetGroupDesc::operator=(const SPresetGroupDesc&) = default;
SPresetGroupDesc::~SPresetGroupDesc() = default;

CMenuItem::CMenuItem() = default;
CMenuItem::CMenuItem(const CMenuItem&) = default;
CMenuItem& CMenuItem::operator=(const CMenuItem&) = default;
CMenuItem::~CMenuItem() = default;

CMenuDescription::CMenuDescription() = default;
CMenuDescription::CMenuDescription(const CMenuDescription&) = default;
CMenuDescription& CMenuDescription::operator=(const CMenuDescription&) = default;
CMenuDescription::~CMenuDescription() = default;

CPresetsManager::ZCDynamicFactoryPresetsJustInTime::ZCDynamicFactoryPresetsJustInTime() = default;
CPresetsManager::ZCDynamicFactoryPresetsJustInTime::ZCDynamicFactoryPresetsJustInTime(
    const ZCDynamicFactoryPresetsJustInTime&) = default;
CPresetsManager::ZCDynamicFactoryPresetsJustInTime& CPresetsManager::ZCDynamicFactoryPresetsJustInTime::operator=(
    const ZCDynamicFactoryPresetsJustInTime&) = default;
CPresetsManager::ZCDynamicFactoryPresetsJustInTime::~ZCDynamicFactoryPresetsJustInTime() = default;

long CPresetsManager::LoadPresetMenu(const CPublicAlg&, ZCPoint<short>)
{
    return kErrNotSupported;
}

long CPresetsManager::SavePresetMenu(const CPublicAlg&, ZCPoint<short>)
{
    return kErrNotSupported;
}

long CPresetsManager::SetUserPresetsFile(const CPublicAlg&, CPresetsFileInfo)
{
    return kErrNotSupported;
}

long CPresetsManager::UserPresetFile_Open(const CPublicAlg&, const zvFM::ZCStPath&)
{
    return kErrNotSupported;
}

long CPresetsManager::UserPresetFile_Close()
{
    return kErrNotSupported;
}

long CPresetsManager::GetSaveDirectoryDefaultPath(zvFM::ZCStPath&)
{
    return kErrNotSupported;
}

long CPresetsManager::SaveMenu_SaveToNewFile(const CPublicAlg&)
{
    return kErrNotSupported;
}

long CPresetsManager::SaveMenu_SaveActiveSetup(const CPublicAlg&)
{
    return kErrNotSupported;
}

long CPresetsManager::SaveMenu_SaveToFileAs(const CPublicAlg&)
{
    return kErrNotSupported;
}

long CPresetsManager::SaveMenu_SaveAsDefaultPreset(const CPublicAlg&)
{
    return kErrNotSupported;
}

long CPresetsManager::SaveMenu_PrepareMenu(CMenuDescription&)
{
    return kErrNotSupported;
}

long CPresetsManager::LoadMenu_PrepareMenu(const CPublicAlg&, CPresetMenu&, MenuList&, bool*)
{
    return kErrNotSupported;
}

long CPresetsManager::LoadMenu_IterateDynamicFactoryPresetsFiles(std::vector<SPresetGroupDesc>::iterator, CPresetMenu&,
                                                                 MenuList&, bool*, long)
{
    return kErrNotSupported;
}

long CPresetsManager::LoadMenu_IterateOneDynamicFactoryPresetsFile(CPresetMenu&, MenuList&, bool*,
                                                                   std::vector<CPresetInfo*>&, long)
{
    return kErrNotSupported;
}

long CPresetsManager::LoadMenu_DeletePreset(const CPublicAlg&, CPresetInfo*)
{
    return kErrNotSupported;
}

long CPresetsManager::LoadMenu_LoadPluginSpecificPreset(const CPublicAlg&, std::vector<CMenuItem>::iterator)
{
    return kErrNotSupported;
}

long CPresetsManager::LoadMenu_OpenUserPresetsFile(const CPublicAlg&)
{
    return kErrNotSupported;
}
