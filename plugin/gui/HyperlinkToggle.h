// A toggle that shows the hand cursor, for the logo that opens the product's web page.
#pragma once

#include "framework/controls/Toggle.h"

class CHyperlinkToggle : public CToggle_X
{
public:
    explicit CHyperlinkToggle(CStandardGUI_X* gui) : CToggle_X{gui} {}

    void ChangeCursor(ZCEventData* event, bool over, bool* handled) override;
};
