/*
 * Builds parameters from an XML list in two stages. The whole tree is first checked against a
 * table of allowed names, then each entry is read by small functions that report a fault with
 * false. An entry that names a parent is first completed with copies of the children it lacks, so
 * the readers work on one full element and know nothing of inheritance. Results gather in a local
 * vector that replaces the caller's only once every entry has been read.
 */
#include "framework/params/ParameterList.h"

#include "framework/core/Errors.h"
#include "framework/core/Numbers.h"

#include <algorithm>
#include <utility>

using zvXML::CXMLElement;

namespace
{

// ReadDrawClass sizes the graph buffers straight from an attribute, so this caps the memory that a
// description can ask for.
constexpr long kMaxGraphPoints = 4096;

struct FlagName
{
    const char* name;
    unsigned long mask;
};

// A name added here also needs its own row in kElementForms and a place among the children of
// Flags, or HasTheFormat rejects the list before ReadFlags runs.
constexpr FlagName kFlagNames[] = {{"NotSavable", kParamNotSavable}, {"DontSaveToPreset", kParamDontSaveToPreset}};

// Every element that a parameter list may hold: the attributes and children that it may carry, each list separated
// by spaces, and whether it holds text. Any other name, or text where there is none, makes the list fail, so that
// a damaged description cannot pass for one that leaves something out. A draw class carries what the standard
// drawings read.
struct ElementForm
{
    std::string_view element;
    std::string_view attributes;
    std::string_view children;
    bool holdsText;
};

// Rows are found by element name alone, so an element has the same form under whichever parent
// lists it. No row may reach itself through its children, since that is what bounds the recursion
// in HasTheFormat.
constexpr ElementForm kElementForms[] = {
    {"Parameter_List", "", "Parameter", false},
    {"Parameter", "Name Parent",
     "Scale InitialValue ResetValue Label Units DisplayFunction Flags DrawClass ExtensionClass", false},
    {"Scale", "", "Minimum Maximum Resolution ScaleType", false},
    {"Minimum", "", "", true},
    {"Maximum", "", "", true},
    {"Resolution", "", "", true},
    {"ScaleType", "", "", true},
    {"InitialValue", "Type", "", true},
    {"ResetValue", "Type", "", true},
    {"Label", "", "", true},
    {"Units", "", "", true},
    {"DisplayFunction", "", "", true},
    {"Flags", "", "NotSavable DontSaveToPreset", false},
    {"NotSavable", "", "", false},
    {"DontSaveToPreset", "", "", false},
    {"DrawClass", "Type Points Name Red Green Blue Alpha Thickness Fraction Resource ResID Frames",
     "Point Text Lower Upper Line", false},
    {"Point", "X Y", "", false},
    {"Text", "X Y", "", true},
    {"Lower", "Y", "", false},
    {"Upper", "Y", "", false},
    {"Line", "X From To", "", false},
    {"ExtensionClass", "Type", "Description Dsp Clip", false},
    {"Description", "Orientation MeterType", "", false},
    {"Dsp", "", "ReadResetVal", false},
    {"ReadResetVal", "Type", "", true},
    {"Clip", "ClipLevel", "", false},
};

// Compares whole words, so "Min" is not found in "Minimum". Looking for "Y" in "X Y" rejects "X",
// drops two characters and then matches the rest.
bool IsListed(std::string_view words, std::string_view name)
{
    while (!words.empty())
    {
        // The last word has no space after it; find then gives npos, which the minimum turns into
        // the word's length.
        const std::size_t end = std::min(words.find(' '), words.size());
        if (words.substr(0, end) == name)
            return true;
        // After the last word, end + 1 is one past the size, and remove_prefix must not be given
        // more than the view holds.
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return false;
}

// The element has the form of one that the format has, and so has everything in it. The table is only a few levels
// deep.
bool HasTheFormat(const CXMLElement& element)
{
    const auto form =
        std::ranges::find(kElementForms, std::string_view(element.GetName().c_str()), &ElementForm::element);
    // White space between child elements is let through as mere layout, even where the element
    // holds no text.
    if (form == std::end(kElementForms) ||
        (!form->holdsText && element.GetText().find_first_not_of(" \t\r\n") != std::string::npos))
        return false;
    for (const auto& attribute : element.GetAttribVec())
        if (!IsListed(form->attributes, attribute.first.c_str()))
            return false;
    // Only what is present is judged here. Whether a child is required is left to the readers, as
    // when ReadScale needs all three numbers.
    return std::ranges::all_of(element.GetChildren(), [&](const auto& child) {
        return IsListed(form->children, child->GetName().c_str()) && HasTheFormat(*child);
    });
}

// Keeps out scales that the converters cannot handle. Linear and logarithmic scales need a real
// span, and the logarithmic one divides by its minimum and takes logarithms, so that must be
// positive. A toggle may have equal ends, but its resolution counts states and so is at least 1.
bool IsPossibleScale(const std::string& type, double minimum, double maximum, double resolution)
{
    if (type == kToggleScale)
        return minimum <= maximum && resolution >= 1.0;
    return minimum < maximum && resolution >= 0.0 && (type != kLogarithmicScale || minimum > 0.0);
}

// Each reader answers false for a faulty element.

bool ReadScale(const CXMLElement& scale, const ParameterVocabulary& vocabulary, sCONTROL_PARAM& param)
{
    const std::string type = scale.GetChildText("ScaleType");
    const auto functions = vocabulary.scales.find(type);
    const auto minimum = ParseNumber(scale.GetChildText("Minimum"));
    const auto maximum = ParseNumber(scale.GetChildText("Maximum"));
    const auto resolution = ParseNumber(scale.GetChildText("Resolution"));
    if (functions == vocabulary.scales.end() || !minimum || !maximum || !resolution ||
        !IsPossibleScale(type, *minimum, *maximum, *resolution))
        return false;

    param.SetScale(type, functions->second, *minimum, *maximum, *resolution);
    // The minimum serves as the value in every setup until an InitialValue replaces it. The scale
    // has to be set first, because the conversion depends on it.
    for (const EPluginSetup setup : kSetups)
        param.SetValue(param.ValueFromRealWorld(*minimum), setup);
    param.defaultRealWorld = *minimum;
    return true;
}

// The Type attribute says which side of the scale the number is on. On a linear scale from -60 to
// 0 with 1000 as its highest state, State 500 and RealWorld -30 mean the same point. An unknown
// type or a malformed number gives no value.
std::optional<ParamValue> ParseValue(const CXMLElement& element, const sCONTROL_PARAM& param)
{
    const std::string_view type = element.GetAttribText("Type");
    const auto number = ParseNumber(element.GetText());
    if (number && type == "State")
        return param.ValueFromState(*number);
    if (number && (type == "RealWorld" || type == "Double"))
        return param.ValueFromRealWorld(*number);
    return std::nullopt;
}

// Touches only the default; the current values stay as they are.
bool ReadResetValue(const CXMLElement& element, const ParameterVocabulary&, sCONTROL_PARAM& param)
{
    const auto value = ParseValue(element, param);
    if (!value)
        return false;
    param.defaultState = value->state;
    param.defaultRealWorld = value->realWorld;
    return true;
}

// Reuses ReadResetValue to parse and store the default, then copies that default into every setup.
bool ReadInitialValue(const CXMLElement& element, const ParameterVocabulary& vocabulary, sCONTROL_PARAM& param)
{
    if (!ReadResetValue(element, vocabulary, param))
        return false;
    for (const EPluginSetup setup : kSetups)
        param.SetValue({param.defaultState, param.defaultRealWorld}, setup);
    return true;
}

bool ReadDisplayFunction(const CXMLElement& element, const ParameterVocabulary& vocabulary, sCONTROL_PARAM& param)
{
    // The text must match a name exactly, so surrounding white space makes the lookup fail.
    const auto function = vocabulary.displays.find(element.GetText());
    if (function == vocabulary.displays.end())
        return false;
    param.SetDisplayFunc(function->second);
    return true;
}

bool ReadFlags(const CXMLElement& element, const ParameterVocabulary&, sCONTROL_PARAM& param)
{
    for (const auto& child : element.GetChildren())
    {
        const auto flag =
            std::ranges::find_if(kFlagNames, [&](const FlagName& entry) { return child->IsNamed(entry.name); });
        // HasTheFormat has already limited the names, so this catches one that is in kElementForms
        // but not in kFlagNames.
        if (flag == std::end(kFlagNames))
            return false;
        param.flags.Set(flag->mask);
    }
    return true;
}

bool ReadDrawClass(const CXMLElement& element, const ParameterVocabulary&, sCONTROL_PARAM& param)
{
    // A missing attribute counts as 0 points, while one that is present but malformed leaves the
    // optional empty and fails.
    const auto points = element.FindAttrib("Points") ? ParseWholeNumber(element.GetAttribText("Points")) : 0;
    if (!points || *points < 0 || *points > kMaxGraphPoints)
        return false;

    // The buffers hold raw bytes, hence the point count times the size of a point.
    for (std::vector<uint8_t>& graph : param.graph)
        graph.resize(static_cast<std::size_t>(*points) * sizeof(ZCPoint<short>));
    param.drawClass = element;
    param.type = EParamType::Graph;
    return true;
}

bool ReadExtension(const CXMLElement& element, const ParameterVocabulary& vocabulary, sCONTROL_PARAM& param)
{
    const auto factory = vocabulary.extensions.find(std::string(element.GetAttribText("Type")));
    if (factory != vocabulary.extensions.end())
        param.extension.reset(factory->second());
    // Covers both a type that the vocabulary lacks and a factory that returned null.
    if (!param.extension)
        return false;

    param.extension->ReadFromXML(&element);
    // The parameter keeps ownership of the extension and of its data; the extension only receives
    // the pointer, which is null when it needs no data.
    param.extensionData.reset(param.extension->CreateData());
    param.extension->SetDataPtr(param.extensionData.get());
    // Extensions are read after the draw class, so a parameter that has both a drawing and a meter
    // ends up as a meter.
    if (param.GetMeter())
        param.type = EParamType::Meter;
    return true;
}

struct ChildReader
{
    const char* name;
    bool (*read)(const CXMLElement&, const ParameterVocabulary&, sCONTROL_PARAM&);
};

// The values need the scale, and the reset value overrides the initial one as the default.
constexpr ChildReader kChildReaders[] = {
    {"Scale", ReadScale},
    {"InitialValue", ReadInitialValue},
    {"ResetValue", ReadResetValue},
    {"DisplayFunction", ReadDisplayFunction},
    {"Flags", ReadFlags},
    {"DrawClass", ReadDrawClass},
    {"ExtensionClass", ReadExtension},
};

bool ReadParameter(const CXMLElement& element, const ParameterVocabulary& vocabulary, sCONTROL_PARAM& param)
{
    param.name = element.GetAttribText("Name");
    param.label = element.GetChildText("Label");
    param.units = element.GetChildText("Units");
    // Readers run in the order of the table, not of the XML. A child that is absent is skipped,
    // but one that is present and faulty fails the whole parameter.
    for (const ChildReader& reader : kChildReaders)
        if (const CXMLElement* child = element.FindChild(reader.name); child && !reader.read(*child, vocabulary, param))
            return false;

    param.UpdateValueString(kSetupA);
    // Comes last, so that the values set while reading do not leave a new parameter marked as
    // changed.
    param.updateState = kParamUnchanged;
    return true;
}

// Works on whole children and does not merge them: an entry with its own Scale takes nothing from
// its parent's Scale, so it must give all of it. Attributes are not inherited.
void Inherit(CXMLElement& element, const CXMLElement& parent)
{
    for (const auto& child : parent.GetChildren())
        if (!element.FindChild(child->GetName().c_str()))
            element.AddChild(*child);
}

} // namespace

long ReadParameterList(const CXMLElement& list, const ParameterVocabulary& vocabulary,
                       std::vector<sCONTROL_PARAM>& params)
{
    if (!list.IsNamed("Parameter_List") || !HasTheFormat(list))
        return kErrBadDescription;

    const std::vector<const CXMLElement*> entries = list.FindChildren("Parameter");
    // Both vectors gain one item per entry in the same order, so an index found in one is valid in
    // the other.
    std::vector<CXMLElement> completed;
    std::vector<sCONTROL_PARAM> read;
    completed.reserve(entries.size());
    read.reserve(entries.size());
    for (const CXMLElement* entry : entries)
    {
        const std::string_view name = entry->GetAttribText("Name");
        // Names must be present and unique, because parents are looked up by them.
        if (name.empty() || FindParameter(read, name))
            return kErrBadDescription;

        CXMLElement& element = completed.emplace_back(*entry);
        if (const char* parentName = entry->FindAttrib("Parent"))
        {
            // Only earlier entries have been read, so a parent must come before its children, and
            // an entry can neither name itself nor form a cycle.
            const auto parent = FindParameter(read, parentName);
            if (!parent)
                return kErrBadDescription;
            // The parent's own inheritance is already done, so children pass down a chain: if C
            // follows B and B follows A, C also gets what B took from A.
            Inherit(element, completed[*parent]);
        }
        if (!ReadParameter(element, vocabulary, read.emplace_back()))
            return kErrBadDescription;
    }
    // The caller's vector is first touched here; each earlier return drops the partial results.
    params = std::move(read);
    return kNoErr;
}

// Gives an index and not a pointer, so the result still holds after the vector grows.
std::optional<unsigned long> FindParameter(std::span<const sCONTROL_PARAM> params, std::string_view name)
{
    const auto found = std::ranges::find(params, name, &sCONTROL_PARAM::name);
    if (found == params.end())
        return std::nullopt;
    return static_cast<unsigned long>(found - params.begin());
}
