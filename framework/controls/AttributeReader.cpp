/*
 * Converts the text attributes of one XML element into typed values for building controls. The
 * typed readers fetch text through Has and Text, parse it, and apply the theme's scale, colours
 * and fonts where these matter. Whatever cannot be used ends in Refuse, which throws a
 * DescriptionError naming the element and the attribute, so callers get either a usable value or
 * an exception.
 */
#include "framework/controls/AttributeReader.h"

#include "Platform/Common/Text.h"
#include "framework/core/Numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace
{

// Keeps scaled lengths well inside a short: even the distance from -8192 to 8192 is only 16384.
constexpr double kMaxLength = 8192;
constexpr int kMaxFrames = 8;

// Takes six or eight hex digits after the #; six mean fully opaque. "#336699" becomes "#336699FF"
// and yields the bytes 33, 66, 99 and FF.
std::optional<ZCRGBAColor> ParseHexColour(std::string text)
{
    if (text.size() == std::size("#RRGGBB") - 1)
        text += "FF";
    uint32_t word = 0;
    // Taken after the append, which may move the characters. Parsing must stop exactly here, so a
    // stray character anywhere is refused.
    const char* end = text.data() + text.size();
    if (text.size() != std::size("#RRGGBBAA") - 1 || text[0] != '#' ||
        std::from_chars(&text[1], end, word, 16).ptr != end)
        return std::nullopt;

    const auto byte = [word](int shift) { return static_cast<uint8_t>(word >> shift); };
    return ZCRGBAColor{byte(24), byte(16), byte(8), byte(0)};
}

} // namespace

DescriptionError::DescriptionError(const zvXML::CXMLElement& element, const std::string& problem)
    : std::runtime_error(FormatText("<%s>: %s", element.GetName().c_str(), problem.c_str()))
{
}

short GuiTheme::Scale(double length) const
{
    // Halves round upwards for either sign: at 150 per cent, 3 gives 4.5 and then 5, while -3
    // gives -4.
    return static_cast<short>(std::floor(std::clamp(length * Zoom(), -kMaxLength, kMaxLength) + 0.5));
}

// Keeps references only, so the element and the theme must outlive the reader.
AttributeReader::AttributeReader(const zvXML::CXMLElement& element, const GuiTheme& theme)
    : m_element(element), m_theme(theme)
{
}

bool AttributeReader::Has(const char* name) const
{
    return m_element.FindAttrib(name) != nullptr;
}

std::string AttributeReader::Text(const char* name, const std::string& fallback) const
{
    // The test comes first because a string must not be built from a null pointer.
    return Has(name) ? m_element.FindAttrib(name) : fallback;
}

std::string AttributeReader::RequiredText(const char* name) const
{
    if (!Has(name))
        Refuse(name);
    return Text(name);
}

std::vector<std::string> AttributeReader::Words(const char* name) const
{
    std::istringstream text(Text(name));
    return {std::istream_iterator<std::string>(text), {}};
}

bool AttributeReader::Flag(const char* name, bool fallback) const
{
    // GetAttrib stores the parsed value in the local fallback, which is then what gets returned.
    if (Has(name) && !m_element.GetAttrib(name, fallback))
        Refuse(name);
    return fallback;
}

double AttributeReader::Number(const char* name, double fallback) const
{
    return Has(name) ? ToNumber(name, Text(name)) : fallback;
}

int AttributeReader::Whole(const char* name, int fallback, int minimum, int maximum) const
{
    const std::optional<long> value = Has(name) ? ParseWholeNumber(Text(name)) : fallback;
    // The fallback must lie in the range too. One outside it makes the attribute compulsory.
    if (!value || *value < minimum || *value > maximum)
        Refuse(name);
    return *value;
}

std::vector<double> AttributeReader::Numbers(const char* name, size_t count) const
{
    std::vector<double> numbers;
    for (const std::string& word : Words(name))
        numbers.push_back(ToNumber(name, word));
    // A missing attribute gives no numbers, so it is refused if a count was asked for and
    // otherwise yields an empty list.
    if (count != 0 && numbers.size() != count)
        Refuse(name);
    return numbers;
}

double AttributeReader::ToNumber(const char* name, const std::string& word) const
{
    const std::optional<double> number = ParseNumber(word);
    if (!number)
        Refuse(name);
    return *number;
}

short AttributeReader::Length(const char* name, double fallback) const
{
    const double length = Number(name, fallback);
    if (length < 0)
        Refuse(name);
    return m_theme.Scale(length);
}

// Scaling the edges, not the size, keeps neighbours together.
ZURect<short> AttributeReader::Rect(const char* name) const
{
    const std::vector<double> n = Numbers(name, 4);
    if (n[2] < 0 || n[3] < 0)
        Refuse(name);
    // At 150 per cent, a rectangle at 1 with width 1 gets the edges 2 and 3, and its neighbour at
    // 2 starts at 3. Scaling the width by itself would give 2 and an end at 4, overlapping the
    // neighbour.
    return RectFromEdges(m_theme.Scale(n[0]), m_theme.Scale(n[1]), m_theme.Scale(n[0] + n[2]),
                         m_theme.Scale(n[1] + n[3]));
}

ZURect<short> AttributeReader::Margins(const char* name) const
{
    std::vector<short> n;
    for (const double margin : Numbers(name))
        n.push_back(m_theme.Scale(margin));

    switch (n.size())
    {
    case 0:
        return {};
    case 1:
        return RectFromEdges(n[0], n[0], n[0], n[0]);
    // Two numbers set the first and third edges and leave the others 0. Three numbers are refused.
    case 2:
        return RectFromEdges(n[0], 0, n[1], 0);
    case 4:
        return RectFromEdges(n[0], n[1], n[2], n[3]);
    default:
        Refuse(name);
    }
}

ETextJustification AttributeReader::Alignment(const char* name, ETextJustification fallback) const
{
    if (!Has(name))
        return fallback;
    if (Text(name) == "left")
        return ETextJustification::Left;
    if (Text(name) == "centre")
        return ETextJustification::Centre;
    if (Text(name) == "right")
        return ETextJustification::Right;
    Refuse(name);
}

ZCRGBAColor AttributeReader::Colour(const char* name, ZCRGBAColor fallback) const
{
    return Has(name) ? ToColour(name, Text(name)) : fallback;
}

StateColours AttributeReader::Colours(const char* name, const StateColours& fallback) const
{
    std::vector<ZCRGBAColor> c;
    for (const std::string& word : Words(name))
        c.push_back(ToColour(name, word));

    switch (c.size())
    {
    case 0:
        return fallback;
    case 1:
        return c[0];
    case 2:
        // The first colour fills three states and the second only the last. Three colours are
        // refused.
        return {c[0], c[0], c[0], c[1]};
    case 4:
        return {c[0], c[1], c[2], c[3]};
    default:
        Refuse(name);
    }
}

ZCRGBAColor AttributeReader::ToColour(const char* name, const std::string& word) const
{
    // Theme names are tried first, so a theme may redefine even "none".
    if (const auto named = m_theme.colours.find(word); named != m_theme.colours.end())
        return named->second;
    const std::optional<ZCRGBAColor> colour = word == "none" ? kTransparent : ParseHexColour(word);
    if (!colour)
        Refuse(name);
    return *colour;
}

ZCFontInfo AttributeReader::Font(const char* name) const
{
    if (const auto named = m_theme.fonts.find(Text(name)); named != m_theme.fonts.end())
        return named->second;
    // An unknown font name is an error, whereas a missing attribute falls through to the default
    // font at the theme's scale. Fonts found in the theme are returned as stored, without scaling
    // here.
    if (Has(name))
        Refuse(name);

    ZCFontInfo font;
    font.size = m_theme.Scale(font.size);
    return font;
}

CZVImage AttributeReader::Image(const char* name, const char* framesName, CGraphicManagerAbs& graphics) const
{
    if (!Has(name))
        return {};

    const int frames = Whole(framesName, 1, 1, kMaxFrames);
    // Within the range of 1 to 8 this leaves 1, 2, 4 and 8 frames.
    if (!std::has_single_bit(static_cast<unsigned>(frames)))
        Refuse(framesName);
    // The scale is part of the name: "knob" at 150 per cent is loaded as "knob_150".
    CZVImage image(Text(name) + '_' + std::to_string(m_theme.scalePercent), frames);
    if (!image.Load(graphics))
        Refuse(name);
    return image;
}

void AttributeReader::Refuse(const char* name) const
{
    // Never returns, which is why callers can end a branch with it and give no value.
    throw DescriptionError(m_element, Has(name) ? FormatText("cannot use %s=\"%s\"", name, Text(name).c_str())
                                                : FormatText("%s is missing", name));
}
