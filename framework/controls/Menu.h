// Native popup menus, built from menu descriptions.
#pragma once

#include "framework/controls/MenuData.h"
#include "framework/core/Geometry.h"

#include <optional>

class ZCWindow;
class ZTResContainerType;

// A copy shares the native menu, which is destroyed with the last of them.
class ZARVO_API ZCMenu
{
public:
    ZCMenu();
    ZCMenu(const ZCMenu&);
    ZCMenu& operator=(const ZCMenu&);
    virtual ~ZCMenu();

    // Null until the menu is built.
    ZARVO_API void* GetMenuRef() const { return m_menuRef; }
    void SetForImagesSupport(ZTResContainerType* resources, ZCWindow* window);

    // Replaces the native menu. With a current id, that item alone is checked.
    long Build(const ZCMenuData& data, std::optional<short> currentId = std::nullopt);
    // Shows the menu below a rectangle of the window and blocks until it closes. The id of the chosen item, if any.
    std::optional<short> Track(const ZCWindow& window, const ZURect<short>& anchor) const;

private:
    // The item id of each native command, the first command being 1.
    std::vector<int32_t> m_itemIds;
    std::vector<int32_t> m_reserved1;
    void* m_menuRef = nullptr;
    ZTResContainerType* m_resources = nullptr;
    ZCWindow* m_window = nullptr;
    bool m_reserved2 = false;

    std::shared_ptr<void> m_owner;
};

class ZARVO_API ZCToolBarMenu : public ZCMenu
{
public:
    ZCToolBarMenu();
    ZCToolBarMenu(const ZCToolBarMenu&);
    ZCToolBarMenu& operator=(const ZCToolBarMenu&);
    ~ZCToolBarMenu() override;
};

class ZARVO_API ZCMenuEx
{
public:
    // Works on the given description, which it does not own, or on its own one for null. With keepNative, the native
    // menu is rebuilt after each change.
    explicit ZCMenuEx(ZCMenuData* data = nullptr, bool keepNative = false);
    ZCMenuEx(const ZCMenuEx&);
    ZCMenuEx& operator=(const ZCMenuEx&);
    virtual ~ZCMenuEx();

    ZARVO_API ZCMenu& GetMenu() { return m_menu; }
    ZARVO_API void* GetMenuRef() const { return m_menu.GetMenuRef(); }
    ZARVO_API operator void*() const { return m_menu.GetMenuRef(); }
    ZARVO_API ZCMenuData* GetMenuData() { return m_data; }
    ZARVO_API const ZCMenuData* GetMenuData() const { return m_data; }

    long Append(const char* text, short id, bool checked, bool disabled, bool separator, bool title);

private:
    ZCMenu m_menu;
    ZCMenuData m_ownData;
    ZCMenuData* m_data;
    bool m_keepNative;
};
