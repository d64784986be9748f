/*
 * Turns the XML tree of a whole description into a flat PanelDescription for one sub-component.
 * ResolveDescription finds the sub-component and its layout, fills the theme, and then has an
 * Unfolder walk the layout. The Unfolder replaces each Use with the contents of its group and
 * completes each control with its styles. The theme must be filled before that walk, since the
 * attribute readers refer to it. Problems are reported by throwing DescriptionError, so a caller
 * gets a complete panel or none.
 */
#include "framework/gui/Description.h"

#include "Platform/Common/Text.h"

using zvXML::CXMLElement;

namespace
{

// Ends groups and styles that refer to themselves.
constexpr int kMaxNesting = 8;
constexpr int kMaxScalePercent = 400;
// This limits the unscaled side. At the largest scale a side comes to 2048 * 400 / 100 = 8192,
// which still fits the short in PanelDescription::size.
constexpr int kMaxPanelSide = 2048;
constexpr int kMaxFontSize = 200;
constexpr int kMaxFontWeight = 1000;

// Looks only at the direct children of the root, and the first match wins over later duplicates.
// The result points into the tree, so it lasts no longer than the root does. Null means that
// nothing matched.
const CXMLElement* FindDefinition(const CXMLElement& root, const char* kind, const char* key, const std::string& value)
{
    for (const auto& child : root.GetChildren())
    {
        if (child->IsNamed(kind) && child->FindAttrib(key) && value == child->FindAttrib(key))
            return child.get();
    }
    return nullptr;
}

void ReadColoursAndFonts(const CXMLElement& root, GuiTheme& theme)
{
    for (const auto& child : root.GetChildren())
    {
        const AttributeReader attributes(*child, theme);
        if (child->IsNamed("Colour"))
        {
            // The colour is worked out before the map is touched, so a value that cannot be read
            // leaves no entry behind.
            const ZCRGBAColor colour = attributes.ToColour("Value", attributes.RequiredText("Value"));
            theme.colours[attributes.RequiredText("Name")] = colour;
        }
        else if (child->IsNamed("Font"))
        {
            ZCFontInfo& font = theme.fonts[attributes.RequiredText("Name")];
            font.families = attributes.Text("Family", font.families);
            // The range applies to the size as written, before scaling.
            font.size = theme.Scale(attributes.Whole("Size", font.size, 1, kMaxFontSize));
            font.weight = attributes.Whole("Weight", font.weight, 1, kMaxFontWeight);
        }
    }
}

// Where a group is being unfolded.
struct Placement
{
    double x = 0;
    double y = 0;
    std::map<std::string, std::string> arguments;
    int depth = 0;
};

// Replaces each {name} with the argument of that name. With A as Osc1 and B as Pitch, "{A}.{B}"
// becomes "Osc1.{B}" and then "Osc1.Pitch". An unknown name or a missing closing brace throws.
std::string Substitute(const CXMLElement& element, std::string text, const Placement& placement)
{
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open))
    {
        const size_t close = text.find('}', open);
        const auto argument = placement.arguments.find(text.substr(open + 1, close - open - 1));
        if (close == std::string::npos || argument == placement.arguments.end())
            throw DescriptionError(element, "no argument for " + text.substr(open));
        text.replace(open, close - open + 1, argument->second);
        // Skips the inserted text, so braces inside an argument are not expanded again and the
        // loop must end.
        open += argument->second.size();
    }
    // Checked after the replacement, because arguments can make a short text too long.
    if (text.size() > CXMLElement::AttribValue::kCapacity)
        throw DescriptionError(element, "too long: " + text);
    return text;
}

// Copies an element and everything below it. Arguments are filled into attribute values only; the
// element's own text is copied as it stands.
CXMLElement WithArguments(const CXMLElement& element, const Placement& placement)
{
    CXMLElement result(element.GetName().c_str(), element.GetText().c_str());
    for (const auto& [name, value] : element.GetAttribVec())
        result.SetAttrib(name.c_str(), Substitute(element, value.c_str(), placement));
    for (const auto& child : element.GetChildren())
        result.AddChild(WithArguments(*child, placement));
    return result;
}

// Appends controls to the panel in document order, with a group's controls at the place of its
// Use. That order is kept, because it becomes the order of painting. It holds references only, so
// the tree and the panel must outlive it.
class Unfolder
{
public:
    Unfolder(const CXMLElement& root, PanelDescription& panel) : m_root(root), m_panel(panel) {}

    void Unfold(const CXMLElement& container, const Placement& placement)
    {
        for (const auto& child : container.GetChildren())
        {
            if (child->IsNamed("Use"))
                Use(WithArguments(*child, placement), placement);
            else
                AddControl(WithArguments(*child, placement), placement);
        }
    }

private:
    // The placement is taken by value, so the offset, arguments and depth set here apply to this
    // group and what it uses, and not to the siblings that follow.
    void Use(const CXMLElement& use, Placement placement)
    {
        const AttributeReader attributes(use, m_panel.theme);
        const CXMLElement* group = FindDefinition(m_root, "Group", "Name", attributes.Text("Group"));
        // The depth starts at 0, so eight nested uses pass and the ninth is refused. This is what
        // stops a group that uses itself.
        if (!group || ++placement.depth > kMaxNesting)
            attributes.Refuse("Group");

        if (attributes.Has("At"))
        {
            // Offsets add up through nested groups: an At of "10 20" around one of "5 0" places
            // the inner group at 15, 20.
            const std::vector<double> offset = attributes.Numbers("At", 2);
            placement.x += offset[0];
            placement.y += offset[1];
        }
        // Arguments of the enclosing group stay available unless this element gives the same name
        // again. The values had their own placeholders filled in before the call.
        for (const auto& [name, value] : use.GetAttribVec())
            placement.arguments[name.c_str()] = value.c_str();
        Unfold(*group, placement);
    }

    void AddControl(CXMLElement control, const Placement& placement)
    {
        // The control's own attributes come first, then its named styles, then the style named
        // after its class, each filling only the gaps. Styles are added after the arguments were
        // filled in, so braces in a style are left alone. The names are read from a copy, because
        // the control changes meanwhile.
        ApplyNamedStyles(control, CXMLElement(control), 0);
        if (const CXMLElement* style = FindDefinition(m_root, "Style", "Name", control.GetName().c_str()))
            ApplyStyle(control, *style, 0);

        const std::vector<double> rect = AttributeReader(control, m_panel.theme).Numbers("Rect", 4);
        // Only the position moves. At offset 15, 20 the rectangle "3 4 50 20" becomes "18 24 50
        // 20".
        control.SetAttrib("Rect",
                          FormatText("%g %g %g %g", rect[0] + placement.x, rect[1] + placement.y, rect[2], rect[3]));
        m_panel.controls.push_back(control);
    }

    // A style gives only what is still missing, so the one that is applied first wins.
    void ApplyStyle(CXMLElement& control, const CXMLElement& style, int depth) const
    {
        for (const auto& [name, value] : style.GetAttribVec())
        {
            // The style's Name identifies the style and must not become the name of the control.
            if (name.compare("Name") != 0 && !control.FindAttrib(name.c_str()))
                control.SetAttrib(name.c_str(), value.c_str());
        }
        // Comes after the style's own attributes, so a style overrides those that it builds on.
        ApplyNamedStyles(control, style, depth + 1);
    }

    void ApplyNamedStyles(CXMLElement& control, const CXMLElement& source, int depth) const
    {
        const AttributeReader attributes(source, m_panel.theme);
        const std::vector<std::string> names = attributes.Words("Style");
        // Goes backwards because the first one applied wins: with Style="A B", B overrides A.
        for (auto it = names.rbegin(); it != names.rend(); ++it)
        {
            const std::string& name = *it;
            const CXMLElement* style = FindDefinition(m_root, "Style", "Name", name);
            if (!style || depth > kMaxNesting)
                attributes.Refuse("Style");
            ApplyStyle(control, *style, depth);
        }
    }

    const CXMLElement& m_root;
    PanelDescription& m_panel;
};

void ReadPluginSpecific(const CXMLElement& root, const std::string& subComponent, CXMLElement& result)
{
    const CXMLElement* section = root.FindChild("PluginSpecific");
    if (!section)
        return;
    for (const auto& child : section->GetChildren())
    {
        // An entry without SubComp belongs to every sub-component.
        if (const char* code = child->FindAttrib("SubComp"); !code || subComponent == code)
            result.AddChild(*child);
    }
}

} // namespace

PanelDescription ResolveDescription(const CXMLElement& root, const std::string& subComponent)
{
    PanelDescription panel;
    GuiTheme& theme = panel.theme;

    const CXMLElement* component = FindDefinition(root, "SubComponent", "Code", subComponent);
    if (!component)
        throw DescriptionError(root, "no sub-component " + subComponent);
    const AttributeReader componentAttributes(*component, theme);
    // Must be set before the fonts are read, since their sizes are scaled as they are read.
    theme.scalePercent = componentAttributes.Whole("Scale", theme.scalePercent, 1, kMaxScalePercent);
    ReadColoursAndFonts(root, theme);

    const CXMLElement* layout = FindDefinition(root, "Layout", "Name", componentAttributes.Text("Layout"));
    if (!layout)
        componentAttributes.Refuse("Layout");
    const AttributeReader attributes(*layout, theme);
    panel.size = {theme.Scale(attributes.Whole("Width", 0, 1, kMaxPanelSide)),
                  theme.Scale(attributes.Whole("Height", 0, 1, kMaxPanelSide))};
    theme.background = attributes.Colour("Background", theme.background);
    // The alpha is fixed, so a transparent background in the description has no effect.
    theme.background.alpha = kWhite.alpha;
    theme.focus = attributes.Colour("Focus", theme.focus);

    // The layout starts at offset 0, 0 without arguments, so a placeholder directly in a layout is
    // an error.
    Unfolder(root, panel).Unfold(*layout, {});
    ReadPluginSpecific(root, subComponent, panel.pluginSpecific);
    return panel;
}
