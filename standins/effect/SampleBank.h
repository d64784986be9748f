// Settings for a machine on which no product is installed.
#pragma once

#include <windows.h>

// Registers the sample bank for each render effect that has no factory presets, and names the main product as the GUI
// type when none is named. The view is 0, KEY_WOW64_32KEY or KEY_WOW64_64KEY.
bool ProvideSampleSettings(REGSAM registryView);
