#include "framework/controls/Popup.h"

#include "framework/algorithm/Algorithm.h"
#include "framework/gui/StandardGUI.h"

#include <cmath>

namespace
{

short ToItemId(double state)
{
    return std::isfinite(state) ? ToCoordinate(std::lround(state)) : ZCMenuItemData::kNoId;
}

} // namespace

CPopup_X::CPopup_X(CStandardGUI_X* gui)
    : cControl_X(gui, kTakesInput | kClickable | kSteppable | kStepsDownwards | kShowsLabel)
{
}

CPopup_X::CPopup_X(const CPopup_X&) = default;
CPopup_X& CPopup_X::operator=(const CPopup_X&) = default;
CPopup_X::~CPopup_X() = default;

long CPopup_X::FinishCreateSelf()
{
    return GetLeadParam() ? kNoErr : kErrBadDescription;
}

zvXML::CXMLElement* CPopup_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CPopup_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    ZCMenuEx items(&m_menuData);
    short id = 0;
    for (const auto& child : element->GetChildren())
    {
        if (child->IsNamed("Item"))
            items.Append(AttributeReader(*child, GetTheme()).RequiredText("Text").c_str(), id++, false, false, false,
                         false);
    }

    m_showsItem = id > 0;
    if (m_showsItem && GetLeadRegistration())
        GetLeadRegistration()->ShareLabelWin(nullptr);
}

long CPopup_X::TranslateController(double state, std::string& text)
{
    const ZCMenuItemData* item = m_menuData.GetRootMenu().Find(ToItemId(state));
    if (!item)
        return cControl_X::TranslateController(state, text);
    text = item->text;
    return kNoErr;
}

void CPopup_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
}

BUFFER_HEADER* CPopup_X::MouseDownSelf(ZCEventData* event, ZURect<double>*, bool& handled)
{
    handled = true;
    event->SetModalWindowOnMouseDownFlag(true);
    return ActivateSelf(event);
}

BUFFER_HEADER* CPopup_X::MouseDragSelf(ZCEventData*, double, double, ZURect<double>*)
{
    return nullptr;
}

BUFFER_HEADER* CPopup_X::MouseOverSelf(ZCEventData*, bool over, bool* handled)
{
    if (handled)
        *handled = over;
    return nullptr;
}

BUFFER_HEADER* CPopup_X::ActivateSelf(ZCEventData* event)
{
    short chosen = ZCMenuItemData::kNoId;
    return ActivatePopUpMenu(event, chosen);
}

void CPopup_X::FollowSelf()
{
    if (std::string text; m_showsItem && TranslateController(GetLeadState(), text) == kNoErr)
        m_caption->SetText(text);
}

void CPopup_X::ClearPopupItems()
{
    m_menuData.GetRootMenu().Clear();
}

long CPopup_X::CreatePopUpMenu()
{
    return m_menu.Build(m_menuData, ToItemId(GetLeadState()));
}

BUFFER_HEADER* CPopup_X::ActivatePopUpMenu(ZCEventData*, short& chosen)
{
    chosen = ZCMenuItemData::kNoId;
    const ZCWindow* window = m_gui ? m_gui->GetPluginWindow() : nullptr;
    if (!window || m_menuData.GetRootMenu().getSubMenuItemVec().empty() || CreatePopUpMenu() != kNoErr)
        return nullptr;

    {
        const cALGORITHM::ModalLoop modal{m_gui->GetAlg()};
        chosen = m_menu.Track(*window, m_gui->GUIToWindow(m_rect)).value_or(ZCMenuItemData::kNoId);
    }
    return chosen == ZCMenuItemData::kNoId || IsDisabled() ? nullptr : ReportState(chosen);
}
