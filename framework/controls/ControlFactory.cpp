#include "framework/controls/ControlFactory.h"

#include "framework/controls/Button.h"
#include "framework/controls/DigitDisplay.h"
#include "framework/controls/IncDec.h"
#include "framework/controls/Marker.h"
#include "framework/controls/Popup.h"
#include "framework/controls/Scroller.h"
#include "framework/controls/Selectors.h"
#include "framework/controls/Slider.h"
#include "framework/controls/VuMeter.h"
#include "framework/controls/ZoomGraph.h"

namespace
{

struct ControlClass
{
    std::string_view name;
    std::unique_ptr<cControl_X> (*create)(CStandardGUI_X*);
};

template <typename Control>
std::unique_ptr<cControl_X> Create(CStandardGUI_X* gui)
{
    return std::make_unique<Control>(gui);
}

constexpr ControlClass kControlClasses[] = {
    {"Box", Create<cControl_X>},
    {"Image", Create<cControl_X>},
    {"Label", Create<CLabel_X>},
    {"Button", Create<CButton_X>},
    {"Toggle", Create<CToggle_X>},
    {"Slider", Create<CSlider_X>},
    {"Value", Create<CDigitDisplay_X>},
    {"Popup", Create<CPopup_X>},
    {"Meter", Create<CVuMeter_X>},
    {"Graph", Create<ZCGraph>},
    {"IncDec", Create<CIncDec>},
    {"RadioButton", Create<CRadioButton_X>},
    {"Scroller", Create<CScroller>},
    {"LRB", Create<CLRB_X>},
    {"MultiField", Create<X_CMultiField>},
    {"Marker", Create<CMarker_X>},
    {"ZoomGraph", Create<ZCZoomVerticesGraph>},
};

} // namespace

std::unique_ptr<cControl_X> CreateStandardControl(std::string_view controlClass, CStandardGUI_X* gui)
{
    const auto* found = std::ranges::find(kControlClasses, controlClass, &ControlClass::name);
    return found == std::ranges::end(kControlClasses) ? nullptr : found->create(gui);
}
