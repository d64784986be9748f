/*
 * Keeps parameters and chunks as two pairs of parallel lists, ids beside values, and changes both
 * halves of a pair together. Parameters and chunks share the helpers that search ids linearly,
 * check positions and keep the lengths equal. A lookup by id first becomes a position, with -1 for
 * none, and the positional members refuse that -1, so the result of a failed search can be passed
 * straight on.
 */
#include "presets/model/VexoAudioPreset.h"

#include "presets/model/Equality.h"

#include <algorithm>
#include <functional>
#include <map>

namespace
{

int32_t FindId(const std::vector<uint32_t>& ids, uint32_t id)
{
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int32_t>(found - ids.begin());
}

bool HasPosition(const std::vector<uint32_t>& ids, int32_t position)
{
    return position >= 0 && position < std::ssize(ids);
}

template <typename Value>
bool RemoveEntry(std::vector<uint32_t>& ids, std::vector<Value>& values, int32_t position)
{
    if (!HasPosition(ids, position))
        return false;
    ids.erase(ids.begin() + position);
    values.erase(values.begin() + position);
    return true;
}

// The two lists stay the same length even when an allocation fails.
template <typename Value>
void AppendEntry(std::vector<uint32_t>& ids, std::vector<Value>& values, uint32_t id, Value value)
{
    // A throw here leaves both lists as they were, so only the second push needs undoing.
    ids.push_back(id);
    try
    {
        values.push_back(std::move(value));
    }
    catch (...)
    {
        ids.pop_back();
        throw;
    }
}

} // namespace

// Order counts: ids 1, 2 and ids 2, 1 with matching values are unequal until both presets are
// canonicalized.
bool CVexoAudioPreset::operator==(const CVexoAudioPreset& other) const
{
    return IdListsEqual(m_paramIds, other.m_paramIds) && ValueListsEqual(m_paramValues, other.m_paramValues) &&
           IdListsEqual(m_chunkIds, other.m_chunkIds) && ChunkListsEqual(m_chunks, other.m_chunks);
}

bool CVexoAudioPreset::IsInMode(OutputMode outputMode, SoundMode soundMode) const
{
    return m_key.outputMode == outputMode && m_key.soundMode == soundMode;
}

bool CVexoAudioPreset::IsEmpty() const
{
    return m_paramIds.empty() && m_chunkIds.empty();
}

void CVexoAudioPreset::ClearContents()
{
    m_paramIds.clear();
    m_paramValues.clear();
    m_chunkIds.clear();
    m_chunks.clear();
}

void CVexoAudioPreset::Reset()
{
    ClearContents();
    m_name.clear();
    m_pluginName.clear();
    m_sourceName.clear();
}

bool CVexoAudioPreset::GetParamAt(int32_t position, uint32_t* id, double* value) const
{
    if (!HasPosition(m_paramIds, position))
        return false;
    *id = m_paramIds[position];
    *value = m_paramValues[position];
    return true;
}

bool CVexoAudioPreset::GetParam(uint32_t id, double* value, int32_t* position) const
{
    const int32_t found = FindParamIndex(id);
    if (found < 0)
        return false;
    *value = m_paramValues[found];
    if (position)
        *position = found;
    return true;
}

int32_t CVexoAudioPreset::FindParamIndex(uint32_t id) const
{
    return FindId(m_paramIds, id);
}

void CVexoAudioPreset::SetParam(uint32_t id, double value)
{
    // A missing id gives -1, which SetParamAt refuses, and that sends the value to the append.
    if (!SetParamAt(FindParamIndex(id), value))
        AppendParam(id, value);
}

bool CVexoAudioPreset::SetParamAt(int32_t position, double value)
{
    if (!HasPosition(m_paramIds, position))
        return false;
    m_paramValues[position] = value;
    return true;
}

void CVexoAudioPreset::AppendParam(uint32_t id, double value)
{
    AppendEntry(m_paramIds, m_paramValues, id, value);
}

bool CVexoAudioPreset::RemoveParamAt(int32_t position)
{
    return RemoveEntry(m_paramIds, m_paramValues, position);
}

bool CVexoAudioPreset::RemoveParam(uint32_t id)
{
    const int32_t count = GetParamCount();
    // Backwards, because a removal shifts only the entries behind it, which have been visited
    // already. For ids 5, 7, 5, position 2 goes first and then position 0.
    for (int32_t position = count - 1; position >= 0; --position)
    {
        if (m_paramIds[position] == id)
            RemoveParamAt(position);
    }
    return GetParamCount() < count;
}

void CVexoAudioPreset::Canonicalize()
{
    // Looks for neighbours whose first id is not below the second. Finding none means strictly
    // ascending ids, hence sorted and without repeats; ids 1, 2, 2 go on to the rebuild because of
    // the equal pair.
    if (std::ranges::adjacent_find(m_paramIds, std::greater_equal{}) == m_paramIds.end())
        return;

    std::map<uint32_t, double> sorted;
    // A later entry overwrites an earlier one: (2, 0.5), (1, 3), (2, 0.7) becomes (1, 3), (2,
    // 0.7). A lookup of id 2 thus changes from 0.5 to 0.7.
    for (size_t i = 0; i < m_paramIds.size(); ++i)
        sorted[m_paramIds[i]] = m_paramValues[i];

    m_paramIds.clear();
    m_paramValues.clear();
    for (const auto& [id, value] : sorted)
        AppendParam(id, value);
}

void CVexoAudioPreset::Overlay(const CVexoAudioPreset& source)
{
    // With equal priorities nothing is replaced: the target's (3, 1.0) stays in front and the
    // source's (3, 2.0) lands behind it. A later Canonicalize would then keep 2.0.
    const bool overwrite = source.m_priority > m_priority;
    // Counted beforehand, since the source may be this very preset.
    const size_t count = source.m_paramIds.size();
    // Goes by index, since appending may reallocate the very lists being read when the source is
    // this preset.
    for (size_t i = 0; i < count; ++i)
    {
        if (overwrite)
            SetParam(source.m_paramIds[i], source.m_paramValues[i]);
        else
            AppendParam(source.m_paramIds[i], source.m_paramValues[i]);
    }
}

bool CVexoAudioPreset::GetChunkAt(int32_t position, ByteBuffer& chunk) const
{
    if (!HasPosition(m_chunkIds, position))
        return false;
    chunk = m_chunks[position];
    return true;
}

// An empty chunk gives 0 as well, so the size alone does not tell whether the position exists.
uint32_t CVexoAudioPreset::GetChunkSizeAt(int32_t position) const
{
    return HasPosition(m_chunkIds, position) ? static_cast<uint32_t>(m_chunks[position].size()) : 0;
}

int32_t CVexoAudioPreset::FindChunkIndex(uint32_t id) const
{
    return FindId(m_chunkIds, id);
}

void CVexoAudioPreset::SetChunk(uint32_t id, ByteBuffer chunk)
{
    if (const int32_t position = FindChunkIndex(id); position >= 0)
        m_chunks[position] = std::move(chunk);
    else
        AppendChunk(id, std::move(chunk));
}

void CVexoAudioPreset::AppendChunk(uint32_t id, ByteBuffer chunk)
{
    AppendEntry(m_chunkIds, m_chunks, id, std::move(chunk));
}

bool CVexoAudioPreset::RemoveChunkAt(int32_t position)
{
    return RemoveEntry(m_chunkIds, m_chunks, position);
}
