// XML preset files, whose Preset elements list real-world values by their position in a parameter catalogue.
#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "Platform/Win32/WideText.h"
#include "presets/formats/TextScanner.h"
#include "presets/formats/XmlDocument.h"
#include "presets/model/VexoAudioPresetSet.h"

#include <comdef.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace
{

// Ties the GenericType attribute of a preset to the function that turns a position in its list
// into a parameter id.
struct GenericType
{
    std::string_view name;
    bool (*idFromNumber)(uint32_t number, uint32_t& id);
    // Lists up to this length carry a field at kExtraFieldPosition that the catalogue has no number for.
    size_t longestWithExtraField = 0;
};

// The types that name no length get 0, and no list is both longer than kExtraFieldPosition and at
// most 0 long, so theirs are never shortened.
constexpr GenericType kGenericTypes[] = {
    {"VXAD", MainParamIdFromNumber, 117},
    {"VVAP", VoiceParamIdFromNumber},
    {"VSAP", SpeechParamIdFromNumber},
};

// Counted from zero, so this is the 68th field.
constexpr size_t kExtraFieldPosition = 67;

void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        throw _com_error{result};
}

UniqueBstr MakeBstr(std::wstring_view text)
{
    UniqueBstr bstr{SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))};
    ThrowIfFailed(bstr ? S_OK : E_OUTOFMEMORY);
    return bstr;
}

// SysStringLen gives 0 for a null string, which therefore becomes empty text.
std::string NarrowText(const UniqueBstr& text)
{
    return ToNarrow({text.Get(), SysStringLen(text.Get())}, CP_THREAD_ACP);
}

bool Parse(IXMLDOMDocument& document, std::string_view text)
{
    VARIANT_BOOL parsed = VARIANT_FALSE;
    // Malformed text makes loadXML return S_FALSE, which SUCCEEDED lets through, so the flag has
    // to be tested as well.
    return SUCCEEDED(document.loadXML(MakeBstr(ToWide(text, CP_THREAD_ACP)).Get(), &parsed)) && parsed;
}

// The reason is added only if every step to it succeeds. Otherwise the plain sentence has to do.
std::string DescribeParseError(IXMLDOMDocument& document)
{
    std::string text = "Failed to parse XML file";
    ComPtr<IXMLDOMParseError> error;
    UniqueBstr reason;
    if (SUCCEEDED(document.get_parseError(&error)) && error && SUCCEEDED(error->get_reason(reason.Put())) && reason)
        text += ": " + NarrowText(reason);
    return text;
}

std::vector<ComPtr<IXMLDOMNode>> FindPresetElements(IXMLDOMDocument& document)
{
    ComPtr<IXMLDOMElement> root;
    ThrowIfFailed(document.get_documentElement(&root));
    ThrowIfFailed(root ? S_OK : E_POINTER);

    ComPtr<IXMLDOMNodeList> list;
    long length = 0;
    // Finds the elements at any depth below the root, but not the root itself.
    ThrowIfFailed(root->getElementsByTagName(MakeBstr(L"Preset").Get(), &list));
    ThrowIfFailed(list->get_length(&length));

    std::vector<ComPtr<IXMLDOMNode>> elements(length);
    for (long i = 0; i < length; ++i)
        ThrowIfFailed(list->get_item(i, &elements[i]));
    return elements;
}

std::string RequiredText(IXMLDOMNode& element, std::wstring_view path)
{
    ComPtr<IXMLDOMNode> node;
    ThrowIfFailed(element.selectSingleNode(MakeBstr(path).Get(), &node));
    // A path that matches nothing is no failure to selectSingleNode, which then just leaves the
    // node null. This line turns a missing attribute or element into an exception.
    ThrowIfFailed(node ? S_OK : E_POINTER);

    UniqueBstr text;
    ThrowIfFailed(node->get_text(text.Put()));
    return NarrowText(text);
}

// A run of separators counts as one, so no field is empty. The views point into the list, which
// must outlive them. At the last field end is npos, which substr cuts to the text and which ends
// the loop.
std::vector<std::string_view> SplitFields(std::string_view list)
{
    constexpr std::string_view kSeparators = " \r\n";
    std::vector<std::string_view> fields;
    for (size_t start = list.find_first_not_of(kSeparators); start != std::string_view::npos;)
    {
        const size_t end = list.find_first_of(kSeparators, start);
        fields.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(kSeparators, end);
    }
    return fields;
}

// Whether a number beyond the range of a double lies above it rather than below. The number is the text that
// from_chars took: digits with an optional point, then an optional exponent of the format's base.
bool IsAboveRange(std::string_view number, std::chars_format format)
{
    const bool hex = format == std::chars_format::hex;
    const size_t exponentMark = std::min(number.find_first_of(hex ? "pP" : "eE"), number.size());
    const std::string_view digits = number.substr(0, exponentMark);
    const size_t point = std::min(digits.find('.'), digits.size());
    // Zeros and the point are passed over to find the digit that sets the size. In "500" it stands
    // 0 before a point at 3, so place is 2; in "0.05" it stands at 3 behind a point at 1, so place
    // is -2.
    const size_t leading = digits.find_first_not_of("0.");
    if (leading == std::string_view::npos)
        return false;

    // The order of the leading digit, in powers of ten or, for hexadecimal digits, of two, as the exponent counts.
    const int64_t place =
        leading < point ? static_cast<int64_t>(point - leading - 1) : -static_cast<int64_t>(leading - point);
    constexpr int64_t kHexDigitBits = 4;
    const int64_t power = hex ? place * kHexDigitBits : place;

    std::string_view exponent = number.substr(std::min(exponentMark + 1, number.size()));
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+'))
        exponent.remove_prefix(1);
    // Far beyond the exponent of any double, and far from overflowing the sum.
    constexpr int64_t kExponentCap = int64_t{1} << 48;
    int64_t magnitude = 0;
    // The cap is applied after each digit, so an exponent of any length stays far within 64 bits.
    for (const char digit : exponent)
        magnitude = std::min(magnitude * 10 + (digit - '0'), kExponentCap);
    // The number is already known to be out of range, so the sign of its order decides.
    // "0.001e400" has -3 + 400 = 397 and lies above; "123e-400" has 2 - 400 = -398 and lies below.
    return power + (negative ? -magnitude : magnitude) > 0;
}

// As atof, hexadecimal numbers included, but with a decimal point whatever locale the host has set.
double ParseValue(std::string_view field)
{
    field = TrimWhiteSpace(field);
    // The sign is taken off first because from_chars knows neither a plus nor the 0x prefix that
    // may follow the sign. "-0x10" gives -16.
    const double sign = field.starts_with('-') ? -1.0 : 1.0;
    if (field.starts_with('-') || field.starts_with('+'))
        field.remove_prefix(1);
    auto format = std::chars_format::general;
    if (field.starts_with("0x") || field.starts_with("0X"))
    {
        field.remove_prefix(2);
        format = std::chars_format::hex;
    }
    // from_chars would take a second sign, which atof does not.
    if (field.starts_with('-'))
        return 0;

    // Stays 0 when the field does not start with a number, and text behind a number is ignored:
    // "abc" gives 0 and "12abc" gives 12.
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, format);
    // from_chars reports too large and too small alike and leaves the value alone. "1e999" becomes
    // HUGE_VAL and "1e-999" becomes 0.
    if (error == std::errc::result_out_of_range)
        value = IsAboveRange({field.data(), end}, format) ? HUGE_VAL : 0.0;
    return std::copysign(value, sign);
}

void AppendValues(CVexoAudioPreset& preset, const GenericType& type, std::string_view list)
{
    std::vector<std::string_view> fields = SplitFields(list);
    // Dropping the field moves those behind it down by one, so that positions match catalogue
    // numbers again. A VXAD list of 117 fields loses the one at 67, and the field at 68 takes its
    // number; a list of 118 stays as it is.
    if (fields.size() > kExtraFieldPosition && fields.size() <= type.longestWithExtraField)
        fields.erase(fields.begin() + kExtraFieldPosition);

    for (uint32_t number = 0; number < fields.size(); ++number)
    {
        uint32_t id = 0;
        // A "*" adds no value but still uses up its number, so the fields behind it keep theirs.
        if (fields[number] != "*" && type.idFromNumber(number, id))
            preset.AppendParam(id, ParseValue(fields[number]));
    }
}

// The name, type, plugin name and value list must all be present, or RequiredText throws.
CVexoAudioPreset ReadPreset(IXMLDOMNode& element, const char* sourceName)
{
    CVexoAudioPreset preset;
    preset.SetSourceName(OrEmpty(sourceName));
    preset.SetName(RequiredText(element, L"./@Name"));
    const std::string typeName = RequiredText(element, L"./@GenericType");
    preset.SetPluginName(RequiredText(element, L"./PresetHeader/PluginName"));
    const std::string values = RequiredText(element, L".//Parameters[@Type='RealWorld']");

    const auto type = std::ranges::find(kGenericTypes, typeName, &GenericType::name);
    // A preset of an unknown type is kept with its names but gets no values.
    if (type != std::end(kGenericTypes))
        AppendValues(preset, *type, values);
    return preset;
}

} // namespace

bool CVexoAudioPresetSet::ReadXml(std::string_view text, const char* sourceName)
{
    ComPtr<IXMLDOMDocument> document;
    if (FAILED(CreateXmlDocument(document)))
        return false;
    if (!Parse(*document.Get(), text))
    {
        m_errorText = DescribeParseError(*document.Get());
        return false;
    }

    // Fetched before Clear, so an exception here leaves the set as it was. One from ReadPreset
    // comes when the old presets are already gone.
    const auto elements = FindPresetElements(*document.Get());
    Clear();
    for (const auto& element : elements)
        AddPreset(ReadPreset(*element.Get(), sourceName));
    return true;
}
