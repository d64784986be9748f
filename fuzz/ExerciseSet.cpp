/*
 * Drives a filled set through the blob writers, the exports and the validators, and aborts at the
 * first promise that does not hold. The blob checks write the set, read the result into a fresh
 * set and compare the two. Every check takes the set as const or as a copy, so none changes what
 * the next one sees.
 */
#include "fuzz/ExerciseSet.h"

#include "presets/validation/Report.h"
#include "presets/validation/Validators.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// A total over all presets, so it shows lost or added parameters but not ones that moved between
// presets.
size_t CountParams(const CVexoAudioPresetSet& set)
{
    size_t count = 0;
    for (const auto& preset : set.GetPresets())
        count += preset->GetParamIds().size();
    return count;
}

// Blobs are compared rather than sets, since a NaN equals nothing.
void CheckBankBlob(const CVexoAudioPresetSet& set)
{
    ByteBuffer blob;
    // A writer may refuse a set, and then there is nothing to read back.
    if (!set.WriteBankBlob(blob))
        return;

    CVexoAudioPresetSet readBack;
    ByteBuffer again;
    Require(blob.size() == set.GetBankBlobSize(), "a bank blob has the announced size");
    Require(readBack.ReadBankBlob(blob.data(), blob.size(), true), "a written bank blob can be read");
    Require(readBack.GetHeader() == set.GetHeader(), "a bank blob keeps the header");
    Require(CountParams(readBack) == CountParams(set), "a bank blob keeps every parameter");
    Require(readBack.WriteBankBlob(again) && again == blob, "a bank blob is written the same again");
}

void CheckRecordBlob(const CVexoAudioPresetSet& set)
{
    ByteBuffer blob;
    if (!set.WriteRecordBlob(blob))
        return;

    CVexoAudioPresetSet readBack;
    const bool read = readBack.ReadRecordBlob(blob.data(), blob.size(), nullptr, true);
    Require(blob.size() == set.GetRecordBlobSize(), "a record blob has the announced size");
    // A record blob may turn out to hold no preset; the count below then demands that the set had
    // no parameters either.
    Require(read || readBack.GetErrorText() == "No preset has been found", "a written record blob is whole");
    Require(CountParams(readBack) == CountParams(set), "a record blob keeps every parameter");
}

void CheckExports(const CVexoAudioPresetSet& set)
{
    ByteBuffer table;
    Require(set.WriteCsv(table, ~0u) && table.back() == 0, "a table ends in a zero byte");
    for (const auto& preset : set.GetPresets())
        Require(preset->WriteCSource().empty() == preset->GetParamIds().empty(), "parameters give C source");
}

// A name from the preset may hold CR LF itself and so split a line in two, but never make one longer.
bool HoldsWholeLinesThatFit(const std::string& report)
{
    // Start is always just past the last line end. "ab\r\ncd" leaves it at 4 while the size is 6,
    // so the unfinished line fails; an empty report passes.
    size_t start = 0;
    for (size_t end = 0; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
    {
        // The length leaves out the CR LF.
        if (end - start > kMaxReportLineLength)
            return false;
    }
    return start == report.size();
}

// Takes a copy, since some validators sort the presets' parameters.
void CheckValidators(CVexoAudioPresetSet set)
{
    const int32_t presetCount = set.GetPresetCount();
    // Stays within 0 to 4 and depends on the input alone, so a finding can be repeated: 7 presets
    // give variant 2.
    const int32_t variant = presetCount % 5;
    for (const std::string& report :
         {ValidateAudio3FixedLayout(set), ValidateAudio3(set), ValidateAudio3Named(set, variant),
          ValidateEqLeftRight(set), ValidateVoiceV1(set), ValidateVoiceV2(set), ValidateThreeModeVoice(set),
          ValidateVexoAudio4Presets(set), ValidateVexoAudio4UpmixPresets(set)})
    {
        Require(HoldsWholeLinesThatFit(report), "a report holds whole lines, each cut to its limit");
    }
    Require(set.GetPresetCount() == presetCount, "a validator adds and removes no preset");
}

} // namespace

void Require(bool kept, const char* promise)
{
    if (kept)
        return;
    // Written to stderr before the abort, since nothing after it runs.
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

void ExerciseSet(const CVexoAudioPresetSet& set)
{
    CheckBankBlob(set);
    CheckRecordBlob(set);
    CheckExports(set);
    // Most inputs give no preset, and so the same long reports every time.
    if (set.GetPresetCount() > 0)
        CheckValidators(set);
}
