// The readers must be linear: ten times the input may take at most fifteen times as long. So must the CSV export and
// the validators, in the number of parameters.
#include "Platform/Common/Text.h"
#include "bench/Benchmark.h"
#include "presets/formats/PresetImport.h"
#include "presets/validation/Validators.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kGrowth = 10;
constexpr double kMaxRatio = 15;
constexpr int kRuns = 11;

// About as many as a factory preset holds.
constexpr uint32_t kParamsPerPreset = 500;

// Each preset has a mode of its own, so a reader that searches the list for every record shows.
void AddPresets(CVexoAudioPresetSet& set, size_t count)
{
    for (int32_t index = 0; index < static_cast<int32_t>(count); ++index)
    {
        CVexoAudioPreset& preset = set.AddPreset();
        preset.SetKey({index / 100, index % 100, kMainPresetMask});
        for (uint32_t id = 0; id < kParamsPerPreset; ++id)
            preset.AppendParam(id, id / 7.0);
    }
}

using WriteBlob = bool (CVexoAudioPresetSet::*)(ByteBuffer&) const;

std::string MakeBlob(WriteBlob write, size_t presetCount)
{
    CVexoAudioPresetSet set;
    AddPresets(set, presetCount);
    ByteBuffer blob;
    (set.*write)(blob);
    return {blob.begin(), blob.end()};
}

std::string MakeBlobOfSize(WriteBlob write, size_t size)
{
    return MakeBlob(write, size / MakeBlob(write, 1).size());
}

std::string HexFields(const std::string& bytes, const char* lineBreak)
{
    constexpr size_t kBytesPerLine = 25;
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const auto byte = static_cast<uint8_t>(bytes[i]);
        text += {kDigits[byte / 16], kDigits[byte % 16], ','};
        if ((i + 1) % kBytesPerLine == 0)
            text += lineBreak;
    }
    return text + "\r\n";
}

std::string MakeRecordBlob(size_t size)
{
    return MakeBlobOfSize(&CVexoAudioPresetSet::WriteRecordBlob, size);
}

std::string MakeBankBlob(size_t size)
{
    return MakeBlobOfSize(&CVexoAudioPresetSet::WriteBankBlob, size);
}

// All lines stand in one section, ever further from its name.
std::string MakeInfBlobLines(size_t size)
{
    const std::string line =
        "HKR,EffectSettings,GDZARVO20,1," + HexFields(MakeBlob(&CVexoAudioPresetSet::WriteRecordBlob, 1), "");
    std::string text = "[CusEffectSettings1.AddReg]\r\n";
    while (text.size() < size)
        text += line;
    return text;
}

// Every other line has a preset of its own, and those between add ever new ids to one preset.
std::string MakeInfValueLines(size_t size)
{
    const auto line = [](int preset, int id) {
        return FormatText("HKLM,SOFTWARE\\Pardo\\VEXO\\%d,%d,0x00000001,00,00,00,00,00,00,f0,3f\r\n", preset, id);
    };
    std::string text;
    for (int number = 0; text.size() < size; ++number)
        text += line(number, 0) + line(0, number);
    return text;
}

// Half of it is one long value, and half is keys full of parameters.
std::string MakeRegistryText(size_t size)
{
    constexpr size_t kCharactersPerByte = 3;
    std::string text = "\"DefaultPreset\"=hex:" + HexFields(MakeBankBlob(size / 2 / kCharactersPerByte), "\\\r\n  ");
    for (int key = 0; text.size() < size; ++key)
    {
        text += FormatText("[Mode %d]\r\n", key);
        for (uint32_t id = 0; id < kParamsPerPreset; ++id)
            text += FormatText("\"Param%u\"=hex:00,00,00,00,00,00,f0,3f\r\n", id);
    }
    return text;
}

CVexoAudioPresetSet& AddSet(PresetSetList& sets)
{
    return *sets.emplace_back(std::make_unique<CVexoAudioPresetSet>());
}

bool ReadRecordBlob(const std::string& blob, PresetSetList& sets)
{
    return AddSet(sets).ReadRecordBlob(blob.data(), blob.size(), "", true);
}

bool ReadBankBlob(const std::string& blob, PresetSetList& sets)
{
    return AddSet(sets).ReadBankBlob(blob.data(), blob.size(), true);
}

bool ReadInfBlobLines(const std::string& text, PresetSetList& sets)
{
    return AddSet(sets).ReadInfBlobLines(text);
}

bool ReadInfValueLines(const std::string& text, PresetSetList& sets)
{
    return AddSet(sets).ReadInfValueLines(text);
}

bool ReadRegistryText(const std::string& text, PresetSetList& sets)
{
    const size_t before = sets.size();
    return ParseRegistryText(text, sets) && sets.size() == before + 2;
}

struct Reader
{
    const char* name;
    std::string (*makeInput)(size_t size);
    bool (*read)(const std::string& input, PresetSetList& sets);
};

constexpr Reader kReaders[] = {
    {"record blob, 10 MB against 1 MB", MakeRecordBlob, ReadRecordBlob},
    {"bank blob, 10 MB against 1 MB", MakeBankBlob, ReadBankBlob},
    {"INF blob lines, 10 MB against 1 MB", MakeInfBlobLines, ReadInfBlobLines},
    {"INF value lines, 10 MB against 1 MB", MakeInfValueLines, ReadInfValueLines},
    {"registry text, 10 MB against 1 MB", MakeRegistryText, ReadRegistryText},
};

// Runs the work on an input the given number of times, and keeps what each run made.
using Runs = std::function<void(size_t times)>;

bool IsLinear(const char* name, const Runs& onLarge, const Runs& onSmall)
{
    // The small input is timed as the mean of ten runs whose results are all kept. A single one would fit in the
    // pages that the heap already has, and be compared with a large run that must wait for new ones.
    Medians seconds = MeasureInTurns(
        kRuns, [&] { onLarge(1); }, [&] { onSmall(kGrowth); });
    seconds.reference /= kGrowth;
    return ReportRatio(name, seconds, kMaxRatio);
}

bool IsLinear(const Reader& reader)
{
    const std::string large = reader.makeInput(kGrowth * kMegabyte);
    const std::string small = reader.makeInput(kMegabyte);

    bool accepted = true;
    const auto reads = [&](const std::string* input) {
        return [&, input](size_t times) {
            PresetSetList sets;
            for (size_t i = 0; i < times; ++i)
                accepted = reader.read(*input, sets) && accepted;
        };
    };
    const bool linear = IsLinear(reader.name, reads(&large), reads(&small));

    if (!accepted)
        std::printf("%s: the input was refused\n", reader.name);
    return accepted && linear;
}

// The presets of one mode that the validators compare with each other: the main preset and its first five
// sub-presets. The leveler's three are defaults, which the validators hold against the main preset.
struct ModePreset
{
    uint32_t typeMask;
    bool isDefault;
};

constexpr ModePreset kModePresets[] = {{0, false}, {1, false}, {2, false}, {4, true}, {8, true}, {16, true}};

// Presets that all hold the same parameters, so that the table has no more cells than the set has parameters.
void FillMode(CVexoAudioPresetSet& set, uint32_t paramsPerPreset)
{
    for (const auto& [typeMask, isDefault] : kModePresets)
    {
        CVexoAudioPreset& preset = set.AddPreset();
        preset.SetKey({0, 0, typeMask});
        preset.SetFlags(isDefault ? CVexoAudioPreset::kDefaultFlag : 0);
        for (uint32_t id = 0; id < paramsPerPreset; ++id)
            preset.AppendParam(id, id / 7.0);
    }
}

std::string WriteCsv(CVexoAudioPresetSet& set)
{
    constexpr uint32_t kEverySubPreset = ~0u;
    ByteBuffer table;
    set.WriteCsv(table, kEverySubPreset);
    return {table.begin(), table.end()};
}

std::string ValidateAll(CVexoAudioPresetSet& set)
{
    return ValidateAudio3FixedLayout(set) + ValidateAudio3(set) + ValidateAudio3Named(set, 0) +
           ValidateVexoAudio4Presets(set) + ValidateVexoAudio4UpmixPresets(set) + ValidateVoiceV1(set) +
           ValidateVoiceV2(set) + ValidateThreeModeVoice(set) + ValidateEqLeftRight(set);
}

struct SetWork
{
    const char* name;
    std::string (*run)(CVexoAudioPresetSet& set);
};

constexpr uint32_t kSmallParamsPerPreset = 2000;

constexpr SetWork kSetWork[] = {
    {"CSV export, 120,000 values against 12,000", WriteCsv},
    {"validators, 120,000 values against 12,000", ValidateAll},
};

bool IsLinear(const SetWork& work)
{
    CVexoAudioPresetSet large;
    CVexoAudioPresetSet small;
    FillMode(large, kGrowth * kSmallParamsPerPreset);
    FillMode(small, kSmallParamsPerPreset);

    const auto runs = [&](CVexoAudioPresetSet* set) {
        return [&, set](size_t times) {
            std::vector<std::string> results;
            for (size_t i = 0; i < times; ++i)
                results.push_back(work.run(*set));
        };
    };
    return IsLinear(work.name, runs(&large), runs(&small));
}

} // namespace

int main()
{
    bool met = true;
    for (const Reader& reader : kReaders)
        met = IsLinear(reader) && met;
    for (const SetWork& work : kSetWork)
        met = IsLinear(work) && met;
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
