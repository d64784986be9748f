// A control that opens a native menu. An item's id is a state of the parameter, and the present state is checked.
#pragma once

#include "framework/controls/Control.h"
#include "framework/controls/Menu.h"

class ZARVO_API CPopup_X : public cControl_X
{
public:
    explicit CPopup_X(CStandardGUI_X* gui);
    CPopup_X(const CPopup_X&);
    CPopup_X& operator=(const CPopup_X&);
    ~CPopup_X() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    long TranslateController(double state, std::string& text) override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* MouseOverSelf(ZCEventData* event, bool over, bool* handled) override;
    BUFFER_HEADER* ActivateSelf(ZCEventData* event) override;
    void FollowSelf() override;

    virtual void ClearPopupItems();
    // Builds the native menu from the items.
    virtual long CreatePopUpMenu();
    // Blocks while the menu is open. The chosen id is kNoId when the user chose nothing.
    virtual BUFFER_HEADER* ActivatePopUpMenu(ZCEventData* event, short& chosen);

    ZARVO_API ZCMenuData& getMenuData() { return m_menuData; }

private:
    bool m_showsItem = false;
    uint8_t m_reservedBytes[2] = {};
    uint16_t m_reservedShort = 0;
    ZCMenu m_menu;
    ZCMenuData m_menuData;
    ZCMenuEx m_reservedMenu;
};
