// Sends a preset to an effect, and fills a preset from what an effect holds.
#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "presets/model/VexoAudioPreset.h"

namespace
{

// The one chunk that is read back, and the most of it.
constexpr uint32_t kReadChunkId = 0;
constexpr uint32_t kReadChunkCapacity = 2048;

// Runs the work on the caller's handle, or else on one made for the main render effect.
template <typename Work>
bool WithEffect(ZARVOFX effect, Work work)
{
    if (effect)
        return work(effect);
    const UniqueZarvoFX temporary{ZarvoFX_Initialize(nullptr)};
    return temporary && work(temporary.Get());
}

void ReadParameters(ZARVOFX effect, ParamMapType catalogue, CVexoAudioPreset& preset)
{
    CParamMap map{catalogue};
    for (const sParamMapEntry* entry = map.FirstById(); entry; entry = map.NextById())
    {
        if (double value = 0; ZarvoFX_GetParameter(effect, entry->id, &value))
            preset.AppendParam(entry->id, value);
    }
}

void ReadChunk(ZARVOFX effect, CVexoAudioPreset& preset)
{
    ByteBuffer chunk(kReadChunkCapacity);
    uint32_t size = kReadChunkCapacity;
    if (!ZarvoFX_GetChunk(effect, kReadChunkId, chunk.data(), &size) || size == 0 || size > kReadChunkCapacity)
        return;
    chunk.resize(size);
    preset.AppendChunk(kReadChunkId, std::move(chunk));
}

} // namespace

bool CVexoAudioPreset::WriteToEffect(ZARVOFX effect) const
{
    return WithEffect(effect, [this](ZARVOFX fx) {
        // A refusal does not end the transfer: an effect that is not running still has its values stored.
        bool called = !m_paramIds.empty();
        bool accepted = !called || ZarvoFX_SetParametersArray(fx, m_paramIds.data(), m_paramValues.data(),
                                                              static_cast<uint32_t>(m_paramIds.size()));
        for (size_t i = 0; i < m_chunks.size(); ++i)
        {
            const ByteBuffer& chunk = m_chunks[i];
            if (chunk.empty())
                continue;
            called = true;
            if (!ZarvoFX_SetChunk(fx, m_chunkIds[i], chunk.data(), static_cast<uint32_t>(chunk.size())))
                accepted = false;
        }
        return called && accepted;
    });
}

bool CVexoAudioPreset::ReadFromEffect(ZARVOFX effect)
{
    return WithEffect(effect, [this](ZARVOFX fx) {
        ClearContents();
        ReadParameters(fx, ParamMapType::Main, *this);
        ReadChunk(fx, *this);
        ReadParameters(fx, ParamMapType::Voice, *this);
        return !IsEmpty();
    });
}
