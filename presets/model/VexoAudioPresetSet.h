// An ordered collection of presets with a small header: the unit that is loaded, stored, exchanged and validated.
//
// The set owns its presets. A pointer that it hands out stays valid until that preset is removed or the set is cleared
// or destroyed. Every lookup takes the first match in list order. One thread at a time may use a set.
#pragma once

#include "presets/model/VexoAudioPreset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct OutputModeName
{
    uint8_t id = 0;
    std::string name;

    bool operator==(const OutputModeName&) const = default;
};

// What a bank blob says of the set as a whole.
struct PresetSetHeader
{
    std::string name;
    uint32_t productType = 0;
    uint8_t leadingVersionByte = 0;
    uint8_t majorVersion = 0;
    uint8_t minorVersion = 0;
    uint8_t revision = 0;
    std::array<uint8_t, 2> flags{};
    std::vector<OutputModeName> outputModes;

    bool operator==(const PresetSetHeader&) const = default;
};

class CVexoAudioPresetSet
{
public:
    // No entry is null.
    using PresetList = std::vector<std::unique_ptr<CVexoAudioPreset>>;

    // Every construction registers the clipboard formats of ClipboardFormats.h.
    CVexoAudioPresetSet();
    CVexoAudioPresetSet(const CVexoAudioPresetSet& source);
    CVexoAudioPresetSet& operator=(const CVexoAudioPresetSet&) = delete;
    virtual ~CVexoAudioPresetSet() = default;

    // Takes the source's header and error text, and appends copies of its presets behind those already here.
    CVexoAudioPresetSet& CopyFrom(const CVexoAudioPresetSet& source);
    // Compares the presets, pair by pair, and nothing else.
    bool operator==(const CVexoAudioPresetSet& other) const;

    // Drops everything but the display name.
    void Clear();
    // True when no preset holds a parameter or a chunk.
    bool IsEmpty() const;

    const PresetSetHeader& GetHeader() const { return m_header; }
    void SetHeader(PresetSetHeader header) { m_header = std::move(header); }
    uint32_t GetProductType() const { return m_header.productType; }
    void SetProductType(uint32_t productType) { m_header.productType = productType; }
    void GetVersion(uint8_t* majorVersion, uint8_t* minorVersion, uint8_t* revision) const;
    void SetVersion(uint8_t majorVersion, uint8_t minorVersion, uint8_t revision);

    // Says where in a registry text the set was found. It is neither stored nor copied.
    const std::string& GetDisplayName() const { return m_displayName; }
    void SetDisplayName(std::string name) { m_displayName = std::move(name); }
    // Why the last load failed.
    const std::string& GetErrorText() const { return m_errorText; }
    void SetErrorText(std::string text) { m_errorText = std::move(text); }

    const PresetList& GetPresets() const { return m_presets; }
    int32_t GetPresetCount() const { return static_cast<int32_t>(m_presets.size()); }
    // Null for a position outside the list.
    CVexoAudioPreset* GetPresetAt(int32_t position) const;
    // -1 for a preset that is not in this set.
    int32_t IndexOfPreset(const CVexoAudioPreset* preset) const;
    // The preset with exactly this key, or null.
    CVexoAudioPreset* FindPreset(OutputMode outputMode, SoundMode soundMode, uint32_t typeMask) const;
    // The mode's first preset, whatever its type mask; else a new main preset, named after the file name in
    // sourceName (which may be null) without its extension.
    CVexoAudioPreset* FindOrCreatePreset(const char* sourceName, OutputMode outputMode, SoundMode soundMode);
    // Null when no preset has the name and none is to be created.
    CVexoAudioPreset* FindOrCreatePresetByName(const std::string& name, bool create);
    // Lists the mode's presets whose type mask shares a bit with the mask. The array needs room for every preset of
    // the set; count receives the number listed.
    void CollectPresetsByMask(OutputMode outputMode, SoundMode soundMode, uint32_t mask, CVexoAudioPreset** presets,
                              uint32_t* count) const;

    CVexoAudioPreset& AddPreset(CVexoAudioPreset preset = {});
    // Answers the position of the copy.
    int32_t AddPresetCopy(const CVexoAudioPreset& preset);
    // Appends copies of the source's presets; the header stays.
    void AppendCopies(const CVexoAudioPresetSet& source);
    bool RemovePresetAt(int32_t position);

    // The type masks of the mode's default presets, ORed together.
    uint32_t GetDefaultType(OutputMode outputMode, SoundMode soundMode) const;
    // Overlays onto the target, in list order, every sub-preset of the mode whose mask lies wholly within typeMask.
    void ApplySubPresets(CVexoAudioPreset& target, OutputMode outputMode, SoundMode soundMode, uint32_t typeMask) const;

    // The rest is defined in presets/formats, and docs/preset-formats.md describes the formats. No reader trusts its
    // input. One that fails keeps what it had read whole by then. A source name may be null.

    uint32_t GetRecordBlobSize() const;
    // False, with the blob empty, when a chunk is too long for the format.
    bool WriteRecordBlob(ByteBuffer& blob) const;
    // Data that is no record blob changes only the error text. False also when the set is empty afterwards.
    bool ReadRecordBlob(const void* data, size_t size, const char* sourceName, bool clearFirst);

    uint32_t GetBankBlobSize() const;
    // False, with the blob empty, for an empty chunk and for a text, length or count too big for its field.
    bool WriteBankBlob(ByteBuffer& blob) const;
    // Clears before it looks at the data. Data that is no bank blob gives false and no error text.
    bool ReadBankBlob(const void* data, size_t size, bool clearFirst);

    // Needs COM on the calling thread, and replaces the set once the text has parsed. Throws _com_error: E_POINTER for
    // a preset that lacks a required node, or the result of a DOM call that failed.
    bool ReadXml(std::string_view text, const char* sourceName);

    // Both clear the set, whatever they find. True when there is a blob line and every one could be read.
    bool ReadInfBlobLines(std::string_view text);
    // True when a value line could be read; the others are skipped.
    bool ReadInfValueLines(std::string_view text);

    // Tries the five readers and leaves every preset in canonical order. When none accepts the data, the set's earlier
    // presets are gone. Lets the exceptions of ReadXml through.
    bool LoadBuffer(const void* data, size_t size, const char* sourceName);
    // As LoadBuffer, but a file that is empty or cannot be read changes only the error text.
    bool LoadFile(const char* path);

    // A table of the main presets and of the sub-presets that share a bit with the mask. It ends in a zero byte.
    bool WriteCsv(ByteBuffer& table, uint32_t subPresetMask) const;

    // A save that fails leaves an earlier file as it was.
    bool SaveRecordBlobFile(const char* path) const;
    bool SaveBankBlobFile(const char* path) const;
    bool SaveCsvFile(const char* path, uint32_t subPresetMask) const;

private:
    CVexoAudioPreset& AddMainPreset(const char* sourceName, OutputMode outputMode, SoundMode soundMode);

    PresetSetHeader m_header;
    PresetList m_presets;
    std::string m_displayName;
    std::string m_errorText;
};

using PresetSetList = std::vector<std::unique_ptr<CVexoAudioPresetSet>>;
