// The two kinds of line in which codec vendors ship presets inside their drivers' INF files.
#include "Platform/Common/Text.h"
#include "presets/formats/NamedPresets.h"
#include "presets/formats/TextScanner.h"
#include "presets/model/VexoAudioPresetSet.h"

#include <limits>

namespace
{

constexpr std::string_view kBlobLinePrefix = "HKR,EffectSettings,GDZARVO20,1,";
constexpr std::string_view kValueLinePrefix = R"(HKLM,SOFTWARE\Pardo\VEXO\)";
constexpr size_t kMaxPresetNameLength = 31;

// 0 for a section of another name.
uint32_t ReadSectionNumber(std::string_view section)
{
    TextScanner scanner{section};
    const auto number = scanner.Skip("[CusEffectSettings") ? scanner.ReadHex() : std::nullopt;
    return number && scanner.Skip(".AddReg]") ? *number : 0;
}

ByteBuffer ReadBlobFields(TextScanner& scanner)
{
    ByteBuffer bytes;
    while (!scanner.GetRest().starts_with('\r') && !scanner.GetRest().starts_with('\n'))
    {
        const auto field = scanner.ReadHex();
        if (!field)
            break;
        bytes.push_back(static_cast<uint8_t>(*field));
        scanner.Skip(",");
    }
    return bytes;
}

struct ValueLine
{
    std::string_view presetName;
    uint32_t id;
    double value;
};

// name,id,0xflags,eight bytes
std::optional<ValueLine> ReadValueLine(TextScanner scanner)
{
    const std::string_view name = scanner.ReadUntil(',', kMaxPresetNameLength);
    if (name.empty() || !scanner.Skip(","))
        return std::nullopt;
    const auto id = scanner.ReadDecimal(0, std::numeric_limits<int32_t>::max());
    if (!id || !scanner.Skip(",0x") || !scanner.ReadHex() || !scanner.Skip(","))
        return std::nullopt;
    const auto value = scanner.ReadHexDouble();
    if (!value)
        return std::nullopt;
    return ValueLine{name, static_cast<uint32_t>(*id), *value};
}

} // namespace

bool CVexoAudioPresetSet::ReadInfBlobLines(std::string_view text)
{
    Clear();

    bool found = false;
    uint32_t section = 0;
    for (TextScanner scanner{text}; scanner.SkipPast(kBlobLinePrefix); text = scanner.GetRest())
    {
        // Only the text since the last blob line can open another section.
        const std::string_view passed = text.substr(0, text.size() - scanner.GetRest().size());
        if (const size_t bracket = passed.rfind('['); bracket != std::string_view::npos)
            section = ReadSectionNumber(passed.substr(bracket));

        const ByteBuffer blob = ReadBlobFields(scanner);
        CVexoAudioPresetSet line;
        const bool read = line.ReadRecordBlob(blob.data(), blob.size(), FormatText("GdrInf:%x", section).c_str(), true);
        AppendCopies(line);
        if (!read)
            return false;
        found = true;
    }
    return found;
}

bool CVexoAudioPresetSet::ReadInfValueLines(std::string_view text)
{
    Clear();

    NamedPresets presets{*this};
    for (TextScanner scanner{text}; scanner.SkipPast(kValueLinePrefix);)
    {
        if (const auto line = ReadValueLine(scanner))
            presets.SetParam(line->presetName, line->id, line->value);
    }
    return !m_presets.empty();
}
