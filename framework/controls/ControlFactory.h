// The framework's control classes, by their names in a GUI description.
#pragma once

#include "framework/controls/Control.h"

#include <memory>
#include <string_view>

// Null for a name that is not the framework's.
std::unique_ptr<cControl_X> CreateStandardControl(std::string_view controlClass, CStandardGUI_X* gui);
