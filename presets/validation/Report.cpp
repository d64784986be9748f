/*
 * Formats report lines and the short texts that go into them. Callers pass the outcome of a test
 * to AppendReportLine, which formats only on failure and hands the outcome back, so that checks
 * can gather results with &=. Preset ids live in static buffers, so one message cannot take two
 * results of the same id function without copying the first.
 */
#include "presets/validation/Report.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace
{

using IdText = std::array<char, 500>;

void WriteModeId(IdText& text, OutputMode output, SoundMode sound)
{
    std::snprintf(text.data(), text.size(), "[%d, %d]", output, sound);
}

void WriteSubPresetId(IdText& text, OutputMode output, SoundMode sound, int32_t bit)
{
    std::snprintf(text.data(), text.size(), "[%d, %d, %d]", output, sound, bit);
}

} // namespace

bool AppendReportLine(bool ok, std::string& report, const char* format, ...)
{
    if (ok)
        return true;

    std::array<char, kMaxReportLineLength + 1> line{};
    va_list arguments;
    va_start(arguments, format);
    // At most 1023 characters and the ending zero are written, so a cut message still gets its CR
    // LF.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);

    report.append(line.data()).append("\r\n");
    return false;
}

const char* FormatPresetId(const CVexoAudioPreset* preset)
{
    static IdText text{};
    if (!preset)
        return text.data();

    const auto& [output, sound, typeMask] = preset->GetKey();
    // Type mask 4 in output mode 0, sound mode 1 has sub-type 3 and is written as [0, 1, 2].
    if (typeMask == kMainPresetMask)
        WriteModeId(text, output, sound);
    else
        WriteSubPresetId(text, output, sound, SubTypeOfMask(typeMask) - 1);
    return text.data();
}

const char* FormatMissingPresetId(const MissingPresetId* id)
{
    static IdText text{};
    if (!id)
        return text.data();

    if (id->bit == 0)
        WriteModeId(text, id->outputMode, id->soundMode);
    else
        WriteSubPresetId(text, id->outputMode, id->soundMode, id->bit);
    return text.data();
}

std::string FormatIdList(const std::vector<uint32_t>& ids)
{
    if (ids.empty())
        return "(none)";

    std::string text;
    // The cast shows ids from 2147483648 up as negative numbers: 4294967295 becomes -1.
    for (const uint32_t id : ids)
        text += (text.empty() ? "(" : ", ") + std::to_string(static_cast<int32_t>(id));
    return text + ")";
}

std::string VoiceProductName()
{
    return "VexoVoicePro";
}
