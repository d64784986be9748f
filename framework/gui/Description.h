// Works one sub-component out of a GUI description (docs/gui-description.md).
#pragma once

#include "framework/controls/AttributeReader.h"

#include <string>
#include <vector>

struct PanelDescription
{
    GuiTheme theme;
    ZCPoint<short> size;
    // With groups unfolded, and their offsets, arguments and styles applied. Their lengths are not yet scaled.
    std::vector<zvXML::CXMLElement> controls;
    zvXML::CXMLElement pluginSpecific{"PluginSpecific"};
};

// Throws DescriptionError.
PanelDescription ResolveDescription(const zvXML::CXMLElement& root, const std::string& subComponent);
