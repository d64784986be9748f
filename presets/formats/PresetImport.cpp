#include "presets/formats/PresetImport.h"

#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "presets/formats/NamedPresets.h"
#include "presets/formats/TextScanner.h"
#include "presets/formats/WholeFile.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace
{

constexpr const char* kParameterSetName = "Parameter - Presets";

// Longer section names and value-name suffixes are cut.
constexpr size_t kMaxNameLength = 1023;

// [name]
std::optional<std::string_view> ReadSectionLine(TextScanner line)
{
    if (!line.Skip("["))
        return std::nullopt;
    line.SkipWhiteSpace();
    const std::string_view name = line.ReadUntil(']', kMaxNameLength);
    return name.empty() ? std::nullopt : std::optional{name};
}

struct ParameterLine
{
    uint32_t id;
    double value;
};

// "Param<id>"=hex:eight bytes. The upper half of the ids may be written signed or unsigned.
std::optional<ParameterLine> ReadParameterLine(TextScanner line)
{
    if (!line.Skip("\"Param"))
        return std::nullopt;
    const auto id = line.ReadDecimal(std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
    const auto value = id && line.Skip("\"=hex:") ? line.ReadHexDouble() : std::nullopt;
    if (!value)
        return std::nullopt;
    return ParameterLine{static_cast<uint32_t>(*id), *value};
}

struct ValueStartLine
{
    std::string name;
    std::string_view tokens;
};

// "DefaultPreset<suffix>"=hex:tokens
std::optional<ValueStartLine> ReadValueStartLine(TextScanner line)
{
    if (!line.Skip("\"") || !line.Skip(kDefaultPresetPrefix))
        return std::nullopt;
    const std::string_view suffix = line.ReadUntil('"').substr(0, kMaxNameLength);
    if (!line.Skip("\"=hex:"))
        return std::nullopt;
    return ValueStartLine{std::string{kDefaultPresetPrefix}.append(suffix), line.GetRest()};
}

// Appends a byte for each token. False at the first that is not hexadecimal.
bool ReadByteTokens(std::string_view tokens, ByteBuffer& bytes)
{
    constexpr std::string_view kSeparators = ", \\";
    constexpr size_t kDigitsPerByte = 2;

    while (!tokens.empty())
    {
        const size_t length = std::min(tokens.find_first_of(kSeparators), tokens.size());
        const std::string_view token = TrimWhiteSpace(tokens.substr(0, length));
        tokens.remove_prefix(std::min(length + 1, tokens.size()));
        if (token.empty())
            continue;

        const auto byte = TextScanner{token.substr(0, kDigitsPerByte)}.ReadHex();
        if (!byte)
            return false;
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return true;
}

// Keeps views into the lines that it is given, so the text must outlive it.
class RegistryTextReader
{
public:
    explicit RegistryTextReader(PresetSetList& sets) : m_sets{sets} {}

    void ReadLine(std::string_view line)
    {
        if (const auto section = ReadSectionLine(TextScanner{line}))
        {
            CompleteValue();
            m_section = *section;
        }
        else if (const auto parameter = ReadParameterLine(TextScanner{line}))
        {
            CompleteValue();
            m_parameters.SetParam(m_section.empty() ? kParameterSetName : m_section, parameter->id, parameter->value);
        }
        else if (const auto start = ReadValueStartLine(TextScanner{line}))
        {
            CompleteValue();
            m_value = Value{MakeRegistryBlobSetName(m_section, start->name), {}};
            ContinueValue(start->tokens);
        }
        else if (m_value)
        {
            ContinueValue(line);
        }
    }

    void Finish()
    {
        CompleteValue();
        if (m_parameterSet->IsEmpty())
            return;
        m_parameterSet->SetDisplayName(kParameterSetName);
        for (const auto& preset : m_parameterSet->GetPresets())
            preset->Canonicalize();
        m_sets.push_back(std::move(m_parameterSet));
    }

private:
    struct Value
    {
        std::string displayName;
        ByteBuffer bytes;
    };

    void ContinueValue(std::string_view tokens)
    {
        if (!ReadByteTokens(tokens, m_value->bytes))
            CompleteValue();
    }

    void CompleteValue()
    {
        if (m_value && !m_value->bytes.empty())
        {
            if (auto set = ReadRegistryBlobSet(std::move(m_value->displayName), m_value->bytes))
                m_sets.push_back(std::move(set));
        }
        m_value.reset();
    }

    PresetSetList& m_sets;
    std::string_view m_section;
    std::optional<Value> m_value;
    std::unique_ptr<CVexoAudioPresetSet> m_parameterSet = std::make_unique<CVexoAudioPresetSet>();
    NamedPresets m_parameters{*m_parameterSet};
};

} // namespace

bool LoadPresetSets(const void* data, const char* sourceName, size_t size, PresetSetList& sets)
{
    if (ParseRegistryText(TextOfBuffer(data, size), sets))
        return true;

    auto set = std::make_unique<CVexoAudioPresetSet>();
    if (!set->LoadBuffer(data, size, sourceName))
        return false;
    sets.push_back(std::move(set));
    return true;
}

bool LoadPresetSetsFromFile(const char* path, PresetSetList& sets)
{
    ByteBuffer content;
    return ReadWholeFile(path, content) && LoadPresetSets(content.data(), path, content.size(), sets);
}

bool ParseRegistryText(std::string_view text, PresetSetList& sets)
{
    const size_t countBefore = sets.size();
    RegistryTextReader reader{sets};
    TextScanner lines{TextOfBuffer(text.data(), text.size())};
    do
    {
        reader.ReadLine(TrimWhiteSpace(lines.ReadUntil('\n')));
    } while (lines.Skip("\n"));
    reader.Finish();
    return sets.size() > countBefore;
}

std::string MakeRegistryBlobSetName(std::string_view sectionName, std::string_view valueName)
{
    const std::string root = std::string{"HKEY_LOCAL_MACHINE\\"} + kProductsKeyPath;
    const size_t productEnd = sectionName.find(kDefaultPresetsSubkey, root.size());
    if (productEnd == std::string_view::npos || sectionName.find(root) == std::string_view::npos)
        return {};
    const std::string_view product = sectionName.substr(0, productEnd).substr(root.size());
    return std::string{product}.append(" - ").append(valueName);
}

std::unique_ptr<CVexoAudioPresetSet> ReadRegistryBlobSet(std::string displayName, std::span<const uint8_t> bytes)
{
    auto set = std::make_unique<CVexoAudioPresetSet>();
    set->SetDisplayName(std::move(displayName));
    if (!set->LoadBuffer(bytes.data(), bytes.size(), "") || set->GetPresetCount() == 0)
        return nullptr;
    return set;
}

bool IsDefaultPresetName(std::string_view name)
{
    return name == kDefaultPresetPrefix;
}

bool IsNotWildcard(std::string_view name)
{
    return name != "*";
}
