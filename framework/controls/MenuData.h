// The description of a menu: a tree of items.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An item with sub-items is a sub-menu. A copy shares the sub-items of its source.
class ZARVO_API ZCMenuItemData
{
public:
    static constexpr short kNoId = -1;

    ZCMenuItemData();
    ZCMenuItemData(const char* itemText, short itemId);
    ZCMenuItemData(const ZCMenuItemData&);
    ZCMenuItemData& operator=(const ZCMenuItemData&);
    virtual ~ZCMenuItemData();

    // Items that were put here directly stay their maker's; those given to Add live as long as this item or a copy.
    ZARVO_API std::vector<ZCMenuItemData*>& getSubMenuItemVec() { return m_subItems; }
    ZARVO_API const std::vector<ZCMenuItemData*>& getSubMenuItemVec() const { return m_subItems; }

    void Add(std::shared_ptr<ZCMenuItemData> item);
    void Clear();
    // Searches the whole tree below this item.
    const ZCMenuItemData* Find(short itemId) const;

    std::string text;
    short id;
    bool checked = false;
    bool disabled = false;

private:
    std::vector<ZCMenuItemData*> m_subItems;
    std::vector<std::shared_ptr<ZCMenuItemData>> m_ownedItems;
};

class ZARVO_API ZCMenuItemData_Seperator : public ZCMenuItemData
{
public:
    ZCMenuItemData_Seperator();
    ZCMenuItemData_Seperator(const ZCMenuItemData_Seperator&);
    ZCMenuItemData_Seperator& operator=(const ZCMenuItemData_Seperator&);
    ~ZCMenuItemData_Seperator() override;
};

// A heading that cannot be chosen.
class ZARVO_API ZCMenuItemData_Title : public ZCMenuItemData
{
public:
    explicit ZCMenuItemData_Title(const char* title = "");
    ZCMenuItemData_Title(const ZCMenuItemData_Title&);
    ZCMenuItemData_Title& operator=(const ZCMenuItemData_Title&);
    ~ZCMenuItemData_Title() override;
};

class ZARVO_API ZCMenuItemData_SubMenu : public ZCMenuItemData
{
public:
    explicit ZCMenuItemData_SubMenu(const char* title = "");
    ZCMenuItemData_SubMenu(const ZCMenuItemData_SubMenu&);
    ZCMenuItemData_SubMenu& operator=(const ZCMenuItemData_SubMenu&);
    ~ZCMenuItemData_SubMenu() override;
};

class ZARVO_API ZCMenuData
{
public:
    ZCMenuData();
    ZCMenuData(const ZCMenuData&);
    ZCMenuData& operator=(const ZCMenuData&);
    virtual ~ZCMenuData();

    ZARVO_API ZCMenuItemData& GetRootMenu() { return m_root; }
    ZARVO_API const ZCMenuItemData& GetRootMenu() const { return m_root; }

private:
    uint32_t m_reserved = 0;
    ZCMenuItemData m_root;
};
