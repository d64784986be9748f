// The record blob: flat records of one parameter or one chunk, each tagged with its mode.
#include "presets/formats/BlobStream.h"
#include "presets/model/VexoAudioPresetSet.h"

#include <map>

namespace
{

constexpr BlobMagic kMagic{'G', 'D', 'V', 'X'};

// Output mode, sound mode, id and kind.
constexpr uint64_t kRecordHeadSize = 8;
// 8 bytes of head and 8 of value, so 16 for each parameter. A chunk record takes 10 bytes and then
// its content.
constexpr uint64_t kParameterRecordSize = kRecordHeadSize + sizeof(double);
constexpr uint64_t kChunkRecordOverhead = kRecordHeadSize + sizeof(uint16_t);

// Has to agree with WriteRecords byte for byte, including the empty chunks that both leave out.
// Two parameters and one chunk of 5 bytes come to the blob head plus 2 * 16 + 15 = 47 bytes.
uint64_t MeasureRecordBlob(const CVexoAudioPresetSet& set)
{
    uint64_t size = kBlobHeadSize;
    for (const auto& preset : set.GetPresets())
    {
        size += kParameterRecordSize * preset->GetParamIds().size();
        for (const ByteBuffer& chunk : preset->GetChunks())
            size += chunk.empty() ? 0 : kChunkRecordOverhead + chunk.size();
    }
    return size;
}

// Only modes, ids, values and chunks go into the blob. Names, source and type mask do not, so a
// reader can tell presets apart by their two modes alone.
void WriteRecords(BlobWriter& writer, const CVexoAudioPreset& preset)
{
    const auto writeRecordHead = [&](size_t id, uint32_t kind) {
        writer.WriteU8(static_cast<uint8_t>(preset.GetOutputMode()));
        writer.WriteU8(static_cast<uint8_t>(preset.GetSoundMode()));
        writer.WriteU16(static_cast<uint16_t>(id));
        writer.WriteU32(kind);
    };

    for (size_t i = 0; i < preset.GetParamIds().size(); ++i)
    {
        writeRecordHead(preset.GetParamIds()[i], kParameterEntry);
        writer.WriteDouble(preset.GetParamValues()[i]);
    }
    for (size_t position = 0; position < preset.GetChunks().size(); ++position)
    {
        const ByteBuffer& chunk = preset.GetChunks()[position];
        if (chunk.empty())
            continue;
        // The record carries the chunk's position as its id. Skipping an empty chunk therefore
        // does not renumber the ones behind it.
        writeRecordHead(position, kChunkEntry);
        writer.WriteCount<uint16_t>(chunk.size());
        writer.WriteBytes(chunk);
    }
}

// presetOf(outputMode, soundMode) gives the preset that takes the record. A record of an unknown kind has no body.
template <typename PresetOf>
void ReadRecord(BlobReader& reader, PresetOf presetOf)
{
    // The head is read in separate statements because the fields must be taken in the order in
    // which writeRecordHead puts them.
    const OutputMode outputMode = reader.ReadU8();
    const SoundMode soundMode = reader.ReadU8();
    const uint16_t id = reader.ReadU16();
    const uint32_t kind = reader.ReadU32();

    if (kind == kParameterEntry)
    {
        const double value = reader.ReadDouble();
        // Checked before presetOf is called, since that call may add a preset. A record cut off in
        // its value thus leaves no empty preset behind.
        if (reader.IsGood())
            presetOf(outputMode, soundMode).AppendParam(id, value);
    }
    else if (kind == kChunkEntry)
    {
        // The inner read takes the 16-bit length, and the outer one then takes that many bytes.
        ByteBuffer chunk = reader.ReadBytes(reader.ReadU16());
        if (reader.IsGood())
            presetOf(outputMode, soundMode).AppendChunk(id, std::move(chunk));
    }
}

} // namespace

uint32_t CVexoAudioPresetSet::GetRecordBlobSize() const
{
    return ClampBlobSize(MeasureRecordBlob(*this));
}

bool CVexoAudioPresetSet::WriteRecordBlob(ByteBuffer& blob) const
{
    BlobWriter writer{blob, kMagic, MeasureRecordBlob(*this)};
    for (const auto& preset : m_presets)
        WriteRecords(writer, *preset);
    return writer.Finish();
}

bool CVexoAudioPresetSet::ReadRecordBlob(const void* data, size_t size, const char* sourceName, bool clearFirst)
{
    BlobReader reader{data, size};
    if (!reader.ReadHead(kMagic))
    {
        m_errorText = kCorruptedText;
        return false;
    }
    // Without clearFirst, the records join the presets already in the set, matched by mode.
    if (clearFirst)
        Clear();

    // FindOrCreatePreset with an index: a blob can name 65536 modes, too many to search the list for each record.
    std::map<std::pair<OutputMode, SoundMode>, CVexoAudioPreset*> firstOfMode;
    // try_emplace keeps the entry that is already there, so when several presets share a mode pair
    // the first in the list takes the records.
    for (const auto& preset : m_presets)
        firstOfMode.try_emplace({preset->GetOutputMode(), preset->GetSoundMode()}, preset.get());
    const auto presetOf = [&](OutputMode outputMode, SoundMode soundMode) -> CVexoAudioPreset& {
        // A new mode pair gets a null pointer from the map. The reference lets the line below fill
        // that same slot, so the next record of the pair finds the preset.
        CVexoAudioPreset*& preset = firstOfMode[{outputMode, soundMode}];
        if (!preset)
            preset = &AddMainPreset(sourceName, outputMode, soundMode);
        return *preset;
    };

    // The loop ends because each pass either takes at least the 8 bytes of a head or leaves the
    // reader bad.
    while (reader.IsGood() && reader.GetRemaining() > 0)
        ReadRecord(reader, presetOf);

    // A good blob of no records fails if the set is empty. After a failure, the presets from
    // records read so far stay in the set.
    if (reader.IsGood() && !IsEmpty())
        return true;
    m_errorText = reader.IsGood() ? "No preset has been found" : kCorruptedText;
    return false;
}
