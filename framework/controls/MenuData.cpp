#include "framework/controls/MenuData.h"

#include "Platform/Common/Text.h"

ZCMenuItemData::ZCMenuItemData() : ZCMenuItemData("", kNoId) {}

ZCMenuItemData::ZCMenuItemData(const char* itemText, short itemId) : text(OrEmpty(itemText)), id(itemId) {}

ZCMenuItemData::ZCMenuItemData(const ZCMenuItemData&) = default;
ZCMenuItemData& ZCMenuItemData::operator=(const ZCMenuItemData&) = default;
ZCMenuItemData::~ZCMenuItemData() = default;

void ZCMenuItemData::Add(std::shared_ptr<ZCMenuItemData> item)
{
    m_ownedItems.push_back(item);
    m_subItems.push_back(item.get());
}

void ZCMenuItemData::Clear()
{
    m_subItems.clear();
    m_ownedItems.clear();
}

const ZCMenuItemData* ZCMenuItemData::Find(short itemId) const
{
    for (const ZCMenuItemData* item : m_subItems)
    {
        if (const ZCMenuItemData* found = item->id == itemId ? item : item->Find(itemId))
            return found;
    }
    return nullptr;
}

ZCMenuItemData_Seperator::ZCMenuItemData_Seperator() = default;
ZCMenuItemData_Seperator::ZCMenuItemData_Seperator(const ZCMenuItemData_Seperator&) = default;
ZCMenuItemData_Seperator& ZCMenuItemData_Seperator::operator=(const ZCMenuItemData_Seperator&) = default;
ZCMenuItemData_Seperator::~ZCMenuItemData_Seperator() = default;

ZCMenuItemData_Title::ZCMenuItemData_Title(const char* title) : ZCMenuItemData(title, kNoId)
{
    disabled = true;
}

ZCMenuItemData_Title::ZCMenuItemData_Title(const ZCMenuItemData_Title&) = default;
ZCMenuItemData_Title& ZCMenuItemData_Title::operator=(const ZCMenuItemData_Title&) = default;
ZCMenuItemData_Title::~ZCMenuItemData_Title() = default;

ZCMenuItemData_SubMenu::ZCMenuItemData_SubMenu(const char* title) : ZCMenuItemData(title, kNoId) {}

ZCMenuItemData_SubMenu::ZCMenuItemData_SubMenu(const ZCMenuItemData_SubMenu&) = default;
ZCMenuItemData_SubMenu& ZCMenuItemData_SubMenu::operator=(const ZCMenuItemData_SubMenu&) = default;
ZCMenuItemData_SubMenu::~ZCMenuItemData_SubMenu() = default;

ZCMenuData::ZCMenuData() = default;
ZCMenuData::ZCMenuData(const ZCMenuData&) = default;
ZCMenuData& ZCMenuData::operator=(const ZCMenuData&) = default;
ZCMenuData::~ZCMenuData() = default;
