// A slider that shows its value, without the fraction, in a tooltip beside its thumb while it is pressed.
#pragma once

#include "framework/controls/Slider.h"
#include "plugin/window/CustomTooltip.h"

class CTooltipSlider : public CSlider_X
{
public:
    explicit CTooltipSlider(CStandardGUI_X* gui);

    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;

private:
    bool EnsureTooltip();
    void ShowValueTooltip();
    void HideValueTooltip();
    POINT GetTooltipPosition() const;
    void SetDragging(bool dragging);

    CCustomTooltip m_tooltip;
};
