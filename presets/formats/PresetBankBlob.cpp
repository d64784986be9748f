// The bank blob: the whole of a set as tagged items, so that a reader can skip what it does not know.
#include "presets/formats/BlobStream.h"
#include "presets/model/VexoAudioPresetSet.h"

namespace
{

constexpr BlobMagic kMagic{'B', 'P', 'A', 'V'};

enum class Tag : uint8_t
{
    Header = 1,
    OutputModes = 2,
    SetName = 3,
    Presets = 4,
};

// The head and the four items, with no name, output mode or preset in them.
constexpr uint64_t kEmptyBlobSize = 52;
// What each takes beside its texts and data.
constexpr uint64_t kOutputModeOverhead = 2;
constexpr uint64_t kPresetOverhead = 16;
constexpr uint64_t kEntryOverhead = 5;

// An item's size field and tag.
constexpr size_t kItemHeadSize = 5;
constexpr size_t kReservedHeaderBytes = 8;
constexpr size_t kUnusedFlagBytes = 2;

uint64_t MeasurePreset(const CVexoAudioPreset& preset)
{
    uint64_t size = kPresetOverhead + preset.GetName().size() + preset.GetNote().size();
    size += (kEntryOverhead + sizeof(double)) * preset.GetParamIds().size();
    for (const ByteBuffer& chunk : preset.GetChunks())
        size += kEntryOverhead + chunk.size();
    return size;
}

uint64_t MeasureBankBlob(const CVexoAudioPresetSet& set)
{
    uint64_t size = kEmptyBlobSize + set.GetHeader().name.size();
    for (const OutputModeName& mode : set.GetHeader().outputModes)
        size += kOutputModeOverhead + mode.name.size();
    for (const auto& preset : set.GetPresets())
        size += MeasurePreset(*preset);
    return size;
}

void WriteHeader(BlobWriter& writer, const PresetSetHeader& header)
{
    writer.WriteU32(header.productType);
    writer.WriteU8(header.leadingVersionByte);
    writer.WriteU8(header.majorVersion);
    writer.WriteU8(header.minorVersion);
    writer.WriteU8(header.revision);
    writer.WriteBytes(header.flags);
    writer.WriteBytes(std::array<uint8_t, kUnusedFlagBytes + kReservedHeaderBytes>{});
}

void WriteOutputModes(BlobWriter& writer, const std::vector<OutputModeName>& modes)
{
    writer.WriteCount<uint8_t>(modes.size());
    for (const OutputModeName& mode : modes)
    {
        writer.WriteU8(mode.id);
        writer.WriteString(mode.name);
    }
}

void WriteEntries(BlobWriter& writer, const CVexoAudioPreset& preset)
{
    const auto writeEntryHead = [&](size_t id, uint8_t kind, size_t length) {
        writer.WriteU16(static_cast<uint16_t>(id));
        writer.WriteU8(kind);
        writer.WriteCount<uint16_t>(length);
    };

    for (size_t i = 0; i < preset.GetParamIds().size(); ++i)
    {
        writeEntryHead(preset.GetParamIds()[i], kParameterEntry, sizeof(double));
        writer.WriteDouble(preset.GetParamValues()[i]);
    }
    for (size_t position = 0; position < preset.GetChunks().size(); ++position)
    {
        // An empty chunk is measured but not written: the blob comes out short, and so is refused.
        const ByteBuffer& chunk = preset.GetChunks()[position];
        if (chunk.empty())
            continue;
        writeEntryHead(position, kChunkEntry, chunk.size());
        writer.WriteBytes(chunk);
    }
}

void WritePreset(BlobWriter& writer, const CVexoAudioPreset& preset)
{
    writer.WriteU8(static_cast<uint8_t>(preset.GetOutputMode()));
    writer.WriteU8(static_cast<uint8_t>(preset.GetSoundMode()));
    writer.WriteU32(preset.GetTypeMask());
    writer.WriteCount<uint16_t>(preset.GetParamIds().size() + preset.GetChunks().size());
    writer.WriteU8(preset.GetPriority());
    writer.WriteU8(0); // Reserved.
    writer.WriteU16(preset.GetFlags());
    writer.WriteString(preset.GetName());
    writer.WriteString(preset.GetNote());
    WriteEntries(writer, preset);
}

void WritePresets(BlobWriter& writer, const CVexoAudioPresetSet::PresetList& presets)
{
    writer.WriteCount<uint16_t>(presets.size());
    for (const auto& preset : presets)
        writer.WriteSized<uint16_t>([&] { WritePreset(writer, *preset); });
}

void ReadHeader(BlobReader& reader, PresetSetHeader& header)
{
    header.productType = reader.ReadU32();
    header.leadingVersionByte = reader.ReadU8();
    header.majorVersion = reader.ReadU8();
    header.minorVersion = reader.ReadU8();
    header.revision = reader.ReadU8();
    header.flags = {reader.ReadU8(), reader.ReadU8()};
    reader.Skip(kUnusedFlagBytes + kReservedHeaderBytes);
    if (!reader.IsGood())
        header.flags = {};
}

void ReadOutputModes(BlobReader& reader, std::vector<OutputModeName>& modes)
{
    for (int count = reader.ReadU8(); count > 0; --count)
        modes.push_back({.id = reader.ReadU8(), .name = reader.ReadString()});
}

void ReadEntry(BlobReader& reader, CVexoAudioPreset& preset)
{
    const uint16_t id = reader.ReadU16();
    const uint8_t kind = reader.ReadU8();
    const uint16_t length = reader.ReadU16();

    if (kind == kParameterEntry)
        preset.AppendParam(id, reader.ReadDouble());
    else if (kind == kChunkEntry)
        preset.AppendChunk(id, reader.ReadBytes(length));
    else
        reader.Skip(length);
}

CVexoAudioPreset ReadPreset(BlobReader& reader)
{
    CVexoAudioPreset preset;
    reader.Skip(sizeof(uint16_t)); // The record's size: its fields say where it ends.
    preset.SetKey({.outputMode = static_cast<int8_t>(reader.ReadU8()),
                   .soundMode = static_cast<int8_t>(reader.ReadU8()),
                   .typeMask = reader.ReadU32()});
    const uint16_t entryCount = reader.ReadU16();
    preset.SetPriority(reader.ReadU8());
    reader.Skip(1); // Reserved.
    preset.SetFlags(reader.ReadU16());
    preset.SetName(reader.ReadString());
    preset.SetNote(reader.ReadString());
    for (int i = 0; i < entryCount && reader.IsGood(); ++i)
        ReadEntry(reader, preset);
    return preset;
}

void ReadPresets(BlobReader& reader, CVexoAudioPresetSet& set)
{
    for (int count = reader.ReadU16(); count > 0; --count)
    {
        CVexoAudioPreset preset = ReadPreset(reader);
        if (!reader.IsGood())
            return;
        set.AddPreset(std::move(preset));
    }
}

} // namespace

uint32_t CVexoAudioPresetSet::GetBankBlobSize() const
{
    return ClampBlobSize(MeasureBankBlob(*this));
}

bool CVexoAudioPresetSet::WriteBankBlob(ByteBuffer& blob) const
{
    BlobWriter writer{blob, kMagic, MeasureBankBlob(*this)};
    const auto writeItem = [&](Tag tag, auto writeBody) {
        writer.WriteSized<uint32_t>([&] {
            writer.WriteU8(static_cast<uint8_t>(tag));
            writeBody();
        });
    };

    writeItem(Tag::Header, [&] { WriteHeader(writer, m_header); });
    writeItem(Tag::OutputModes, [&] { WriteOutputModes(writer, m_header.outputModes); });
    writeItem(Tag::SetName, [&] { writer.WriteString(m_header.name); });
    writeItem(Tag::Presets, [&] { WritePresets(writer, m_presets); });
    return writer.Finish();
}

bool CVexoAudioPresetSet::ReadBankBlob(const void* data, size_t size, bool clearFirst)
{
    if (clearFirst)
        Clear();

    BlobReader reader{data, size};
    if (!reader.ReadHead(kMagic))
        return false;

    // A trailing piece that is no whole item is ignored: clipboard memory, for one, may be longer than its blob.
    while (reader.IsGood() && reader.GetRemaining() >= kItemHeadSize)
    {
        const uint32_t itemSize = reader.ReadU32();
        if (itemSize > reader.GetRemaining())
            break;

        BlobReader itemStart = reader;
        switch (static_cast<Tag>(reader.ReadU8()))
        {
        case Tag::Header:
            ReadHeader(reader, m_header);
            break;
        case Tag::OutputModes:
            ReadOutputModes(reader, m_header.outputModes);
            break;
        case Tag::SetName:
            m_header.name = reader.ReadString();
            break;
        case Tag::Presets:
            ReadPresets(reader, *this);
            break;
        default:
            itemStart.Skip(itemSize);
            reader = itemStart;
            break;
        }
    }

    if (!reader.IsGood())
        m_errorText = kCorruptedText;
    return reader.IsGood();
}
