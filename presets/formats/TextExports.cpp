// The two exports for people to read: a set as a CSV table, and a preset as C source.
#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "presets/model/ParamIndex.h"
#include "presets/model/VexoAudioPresetSet.h"

#include <array>
#include <bit>
#include <charconv>
#include <optional>
#include <set>

namespace
{

// As %g, but with a decimal point whatever locale the host has set: a comma would break both formats.
std::string FormatValue(double value)
{
    constexpr int kSignificantDigits = 6;
    std::array<char, 32> text{};
    char* const first = text.data();
    return {first,
            std::to_chars(first, first + text.size(), value, std::chars_format::general, kSignificantDigits).ptr};
}

// A name from a bank blob may hold a zero byte, at which the table's text would end.
std::string Quote(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : BoundedText(name))
        quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

std::string FormatCsvHeader(const std::set<uint32_t>& ids, bool withSubtype)
{
    std::string line = "Name,Default,Output Mode,Sound Mode";
    if (withSubtype)
        line += ",Subtype";
    // The brackets do not match, and sheets built on these titles expect them so.
    for (const uint32_t id : ids)
        line += FormatText(",[%u} %s", id, ParamDisplayName(id).c_str());
    return line + "\r\n";
}

std::string FormatCsvRow(const CVexoAudioPreset& preset, const std::set<uint32_t>& ids, bool withSubtype)
{
    // A row has a cell for every id of the table, and a preset may hold as many.
    const ParamIndex values(preset);
    std::string line =
        FormatText("%s,%s,%u,%u", Quote(preset.GetName()).c_str(), preset.IsDefault() ? "Yes" : "",
                   static_cast<uint32_t>(preset.GetOutputMode()), static_cast<uint32_t>(preset.GetSoundMode()));
    if (withSubtype)
    {
        line += ',';
        if (preset.GetTypeMask() != kMainPresetMask)
            line += std::to_string(std::bit_width(preset.GetTypeMask() - 1));
    }
    for (const uint32_t id : ids)
    {
        line += ',';
        if (const std::optional<double> value = values.Find(id))
            line += FormatValue(*value);
    }
    return line + "\r\n";
}

} // namespace

bool CVexoAudioPresetSet::WriteCsv(ByteBuffer& table, uint32_t subPresetMask) const
{
    std::vector<const CVexoAudioPreset*> rows;
    std::set<uint32_t> ids;
    for (const auto& preset : m_presets)
    {
        if (preset->GetTypeMask() == kMainPresetMask || (preset->GetTypeMask() & subPresetMask) != 0)
        {
            rows.push_back(preset.get());
            ids.insert(preset->GetParamIds().begin(), preset->GetParamIds().end());
        }
    }

    const bool withSubtype = subPresetMask != 0;
    std::string text = FormatCsvHeader(ids, withSubtype);
    for (const CVexoAudioPreset* preset : rows)
        text += FormatCsvRow(*preset, ids, withSubtype);

    table.assign(text.begin(), text.end());
    table.push_back(0);
    return true;
}

std::string CVexoAudioPreset::WriteCSource() const
{
    if (m_paramIds.empty())
        return {};

    std::string ids;
    std::string values;
    for (size_t i = 0; i < m_paramIds.size(); ++i)
    {
        const std::string name = ParamNameById(m_paramIds[i]);
        ids += FormatText("\t%s,\r\n", name.c_str());
        values += FormatText("\t%s,\t// %s,\r\n", FormatValue(m_paramValues[i]).c_str(), name.c_str());
    }

    return FormatText(
        "const int cnParamCount = %d;\r\n"
        "unsigned int anParamIDs[cnParamCount] = \r\n{\r\n%s};\r\n\r\n"
        "double adParamValues[cnParamCount] = \r\n{\r\n%s};\r\n\r\n"
        "bool WriteVexoAudioPreset(ZARVOFX hZarvoFX)\r\n{\r\n"
        "\treturn ZarvoFX_SetParametersArray(hZarvoFX, &anParamIDs[0], &adParamValues[0], cnParamCount);\r\n}\r\n",
        GetParamCount(), ids.c_str(), values.c_str());
}
