// Reads the attributes of an element of a GUI description (docs/gui-description.md), with names looked up and lengths
// scaled.
#pragma once

#include "framework/controls/Look.h"
#include "framework/graphics/FontInfo.h"
#include "framework/xml/XMLElement.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown while a description is read; the GUI turns it into an error code.
class DescriptionError : public std::runtime_error
{
public:
    DescriptionError(const zvXML::CXMLElement& element, const std::string& problem);
};

// What the controls of one panel share.
struct GuiTheme
{
    int scalePercent = 100;
    std::map<std::string, ZCRGBAColor> colours;
    std::map<std::string, ZCFontInfo> fonts;
    ZCRGBAColor background;
    ZCRGBAColor focus = kWhite;

    double Zoom() const { return scalePercent / 100.0; }
    // A length at 100 per cent as whole pixels.
    short Scale(double length) const;
};

// A missing attribute gives the fallback. One that is malformed, or names something unknown, throws DescriptionError.
class AttributeReader
{
public:
    AttributeReader(const zvXML::CXMLElement& element, const GuiTheme& theme);

    bool Has(const char* name) const;
    std::string Text(const char* name, const std::string& fallback = {}) const;
    std::string RequiredText(const char* name) const;
    std::vector<std::string> Words(const char* name) const;
    bool Flag(const char* name, bool fallback = false) const;

    double Number(const char* name, double fallback) const;
    int Whole(const char* name, int fallback, int minimum, int maximum) const;
    // With a count, exactly that many are required.
    std::vector<double> Numbers(const char* name, size_t count = 0) const;
    double ToNumber(const char* name, const std::string& word) const;

    short Length(const char* name, double fallback) const;
    ZURect<short> Rect(const char* name) const;
    ZURect<short> Margins(const char* name) const;
    ETextJustification Alignment(const char* name, ETextJustification fallback) const;

    ZCRGBAColor Colour(const char* name, ZCRGBAColor fallback) const;
    StateColours Colours(const char* name, const StateColours& fallback = {}) const;
    ZCRGBAColor ToColour(const char* name, const std::string& word) const;
    ZCFontInfo Font(const char* name) const;
    // Loaded at the theme's scale; not valid when the attribute is missing.
    CZVImage Image(const char* name, const char* framesName, CGraphicManagerAbs& graphics) const;

    [[noreturn]] void Refuse(const char* name) const;

private:
    const zvXML::CXMLElement& m_element;
    const GuiTheme& m_theme;
};
