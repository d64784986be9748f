// One preset of an effect: parameter values, opaque chunks, and the key of the mode that it belongs to.
//
// Ids need not be unique, and a lookup by id takes the first entry. A position is an index into the parameter or the
// chunk list. An operation that answers false has changed nothing, its outputs included.
#pragma once

#include "presets/model/PresetKey.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CZarvoVexoAudioGeneric;

using ByteBuffer = std::vector<uint8_t>;

class CVexoAudioPreset
{
public:
    // The flag of a preset that is a default of its mode. The other bits are only carried.
    static constexpr uint16_t kDefaultFlag = 0x0001;

    CVexoAudioPreset() = default;
    CVexoAudioPreset(const CVexoAudioPreset&) = default;
    CVexoAudioPreset(CVexoAudioPreset&&) = default;
    CVexoAudioPreset& operator=(const CVexoAudioPreset&) = default;
    CVexoAudioPreset& operator=(CVexoAudioPreset&&) = default;
    virtual ~CVexoAudioPreset() = default;

    // Compares parameters and chunks, in order and exactly. Texts, key, flags and priority take no part.
    bool operator==(const CVexoAudioPreset& other) const;

    std::string GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetPluginName() const { return m_pluginName; }
    void SetPluginName(std::string name) { m_pluginName = std::move(name); }
    // The file or INF section that the preset was read from.
    const std::string& GetSourceName() const { return m_sourceName; }
    void SetSourceName(std::string name) { m_sourceName = std::move(name); }
    // A free text that travels in the bank blob; nothing interprets it.
    const std::string& GetNote() const { return m_note; }
    void SetNote(std::string note) { m_note = std::move(note); }

    const PresetKey& GetKey() const { return m_key; }
    void SetKey(const PresetKey& key) { m_key = key; }
    OutputMode GetOutputMode() const { return m_key.outputMode; }
    SoundMode GetSoundMode() const { return m_key.soundMode; }
    uint32_t GetTypeMask() const { return m_key.typeMask; }
    bool IsInMode(OutputMode outputMode, SoundMode soundMode) const;

    uint16_t GetFlags() const { return m_flags; }
    void SetFlags(uint16_t flags) { m_flags = flags; }
    bool IsDefault() const { return (m_flags & kDefaultFlag) != 0; }
    uint8_t GetPriority() const { return m_priority; }
    void SetPriority(uint8_t priority) { m_priority = priority; }

    // True without a parameter and without a chunk.
    bool IsEmpty() const;
    // Drops every parameter and chunk.
    void ClearContents();
    // Drops the contents and the three names. The note, key, flags and priority stay.
    void Reset();

    // Two parallel lists; the values are real-world values.
    const std::vector<uint32_t>& GetParamIds() const { return m_paramIds; }
    const std::vector<double>& GetParamValues() const { return m_paramValues; }
    int32_t GetParamCount() const { return static_cast<int32_t>(m_paramIds.size()); }
    bool GetParamAt(int32_t position, uint32_t* id, double* value) const;
    bool GetParam(uint32_t id, double* value, int32_t* position = nullptr) const;
    // -1 when the preset lacks the id.
    int32_t FindParamIndex(uint32_t id) const;
    // Replaces the value of the id's first entry, or appends one.
    void SetParam(uint32_t id, double value);
    bool SetParamAt(int32_t position, double value);
    // Appends whether or not the id is there already.
    void AppendParam(uint32_t id, double value);
    bool RemoveParamAt(int32_t position);
    // Removes every entry of the id.
    bool RemoveParam(uint32_t id);

    // Sorts the parameters by id and keeps one entry for each: the last.
    void Canonicalize();
    // Merges the source's parameters into this preset. Only a source of higher priority replaces a value; otherwise
    // its entry is appended, behind the one that lookups find.
    void Overlay(const CVexoAudioPreset& source);

    // Two parallel lists.
    const std::vector<uint32_t>& GetChunkIds() const { return m_chunkIds; }
    const std::vector<ByteBuffer>& GetChunks() const { return m_chunks; }
    int32_t GetChunkCount() const { return static_cast<int32_t>(m_chunkIds.size()); }
    bool GetChunkAt(int32_t position, ByteBuffer& chunk) const;
    // 0 for a position outside the list.
    uint32_t GetChunkSizeAt(int32_t position) const;
    // -1 when the preset lacks the id.
    int32_t FindChunkIndex(uint32_t id) const;
    // Replaces the bytes of the id's first chunk, or appends one.
    void SetChunk(uint32_t id, ByteBuffer chunk);
    // Appends whether or not the id is there already.
    void AppendChunk(uint32_t id, ByteBuffer chunk);
    bool RemoveChunkAt(int32_t position);

    // Defined in presets/formats. C source of a function that sends the parameters to an effect; empty without any.
    std::string WriteCSource() const;

    // Defined in presets/transfer. Both take a ZARVOFX handle, which stays open, or null for the main render effect.

    // Sends the parameters and every chunk that has bytes. True when there was something to send and all was taken.
    bool WriteToEffect(CZarvoVexoAudioGeneric* effect) const;
    // Replaces the contents by the effect's main and voice parameters and its chunk 0. False when it had none.
    bool ReadFromEffect(CZarvoVexoAudioGeneric* effect);

private:
    std::string m_name;
    std::string m_pluginName;
    std::string m_sourceName;
    std::string m_note;
    PresetKey m_key;
    uint16_t m_flags = 0;
    uint8_t m_priority = 0;
    std::vector<uint32_t> m_paramIds;
    std::vector<double> m_paramValues;
    std::vector<uint32_t> m_chunkIds;
    std::vector<ByteBuffer> m_chunks;
};
