#include "framework/controls/Menu.h"

#include "framework/core/Errors.h"
#include "framework/graphics/TextRasteriser.h"
#include "framework/graphics/Window.h"

namespace
{

// A single ampersand would underline the next letter.
std::wstring ToMenuText(const std::string& text)
{
    std::wstring result;
    for (const wchar_t character : ToDisplayText(text))
        result.append(character == L'&' ? 2 : 1, character);
    return result;
}

UniqueMenu CreateNativeMenu(const ZCMenuItemData& parent, std::optional<short> currentId, std::vector<int32_t>& itemIds)
{
    UniqueMenu menu{CreatePopupMenu()};
    for (const ZCMenuItemData* item : parent.getSubMenuItemVec())
    {
        const std::wstring text = ToMenuText(item->text);
        const bool checked = currentId ? item->id == *currentId && item->id != ZCMenuItemData::kNoId : item->checked;
        const UINT flags = (checked ? MF_CHECKED : 0) | (item->disabled ? MF_GRAYED : 0);

        if (dynamic_cast<const ZCMenuItemData_Seperator*>(item))
        {
            AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
        }
        else if (item->getSubMenuItemVec().empty())
        {
            itemIds.push_back(item->id);
            AppendMenuW(menu.Get(), flags, itemIds.size(), text.c_str());
        }
        else
        {
            UniqueMenu subMenu = CreateNativeMenu(*item, currentId, itemIds);
            if (AppendMenuW(menu.Get(), flags | MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu.Get()), text.c_str()))
                subMenu.Detach();
        }
    }
    return menu;
}

} // namespace

ZCMenu::ZCMenu() = default;
ZCMenu::ZCMenu(const ZCMenu&) = default;
ZCMenu& ZCMenu::operator=(const ZCMenu&) = default;
ZCMenu::~ZCMenu() = default;

void ZCMenu::SetForImagesSupport(ZTResContainerType* resources, ZCWindow* window)
{
    m_resources = resources;
    m_window = window;
}

long ZCMenu::Build(const ZCMenuData& data, std::optional<short> currentId)
{
    m_itemIds.clear();
    const auto menu = std::make_shared<UniqueMenu>(CreateNativeMenu(data.GetRootMenu(), currentId, m_itemIds));
    m_menuRef = menu->Get();
    m_owner = menu;
    return m_menuRef ? kNoErr : kErrOutOfMemory;
}

std::optional<short> ZCMenu::Track(const ZCWindow& window, const ZURect<short>& anchor) const
{
    // The menu's message loop may run code that builds this menu anew.
    const ZCMenu shown = *this;

    TPMPARAMS placement{sizeof placement, {anchor.left, anchor.top, anchor.right, anchor.bottom}};
    MapWindowPoints(window.GetHandle(), nullptr, reinterpret_cast<POINT*>(&placement.rcExclude), 2);
    const int command =
        TrackPopupMenuEx(static_cast<HMENU>(shown.m_menuRef), TPM_RETURNCMD | TPM_NONOTIFY | TPM_VERTICAL,
                         placement.rcExclude.left, placement.rcExclude.bottom, window.GetHandle(), &placement);

    // The click on the anchor that closed the menu must not open it again.
    for (const UINT press : {UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONDBLCLK}})
    {
        MSG click{};
        if (PeekMessageW(&click, window.GetHandle(), press, press, PM_NOREMOVE) && click.message == press &&
            PtInRect(&placement.rcExclude, click.pt))
            PeekMessageW(&click, window.GetHandle(), press, press, PM_REMOVE);
    }

    if (command < 1 || static_cast<size_t>(command) > shown.m_itemIds.size())
        return std::nullopt;
    return static_cast<short>(shown.m_itemIds[static_cast<size_t>(command - 1)]);
}

ZCToolBarMenu::ZCToolBarMenu() = default;
ZCToolBarMenu::ZCToolBarMenu(const ZCToolBarMenu&) = default;
ZCToolBarMenu& ZCToolBarMenu::operator=(const ZCToolBarMenu&) = default;
ZCToolBarMenu::~ZCToolBarMenu() = default;

ZCMenuEx::ZCMenuEx(ZCMenuData* data, bool keepNative) : m_data(data ? data : &m_ownData), m_keepNative(keepNative) {}

ZCMenuEx::ZCMenuEx(const ZCMenuEx&) = default;
ZCMenuEx& ZCMenuEx::operator=(const ZCMenuEx&) = default;
ZCMenuEx::~ZCMenuEx() = default;

long ZCMenuEx::Append(const char* text, short id, bool checked, bool disabled, bool separator, bool title)
{
    ZCMenuItemData& root = m_data->GetRootMenu();
    if (separator)
    {
        root.Add(std::make_shared<ZCMenuItemData_Seperator>());
    }
    else if (title)
    {
        root.Add(std::make_shared<ZCMenuItemData_Title>(text));
    }
    else
    {
        const auto item = std::make_shared<ZCMenuItemData>(text, id);
        item->checked = checked;
        item->disabled = disabled;
        root.Add(item);
    }
    return m_keepNative ? m_menu.Build(*m_data) : kNoErr;
}
