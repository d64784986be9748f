// Output and sound modes: which one is active, the user's values in each, and bringing the effect to them.
// A value in force comes from the sub-presets that are switched on, else from the user, else from the main preset.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include <array>

namespace
{

// The one chunk that travels with a preset.
constexpr uint32_t kPresetChunk = 0;
constexpr uint32_t kPresetChunkCapacity = 2048;

// Leaves the mode as it is when the value cannot be read.
bool ReadMode(const CVexoAudioRegistryPreset& key, const char* valueName, int32_t* mode)
{
    return key.GetDword(valueName, reinterpret_cast<uint32_t*>(mode));
}

} // namespace

// One step, so that the active mode and the running values that another client finds afterwards are of one mode.
bool CZarvoFXImpl::Preset_SetActive(int32_t output, int32_t sound)
{
    const auto step = BeginStep();
    if (!step)
        return false;

    ReadActiveModes();
    if (output == kActiveMode)
        output = m_active.output;
    if (sound == kActiveMode && !ReadMode(m_general, SoundModeOnOutputValueName(output).c_str(), &sound))
        sound = FindDefaultSoundMode(output);

    if (output >= 0 && sound >= 0)
        return ActivateMode({output, sound});

    if (output == kNoMode)
        StoreActiveOutputMode(kNoMode);
    if (sound == kNoMode)
        StoreActiveSoundMode(kNoMode);
    return output == kNoMode || sound == kNoMode;
}

bool CZarvoFXImpl::ActivateMode(Mode mode)
{
    CVexoAudioRegistryPreset* key = GetModeKey(mode, true);
    if (!key)
        return false;

    ReloadDefaultPresets();
    uint32_t type = 0;
    if (!key->GetDword(kPresetTypeValue, &type))
        StoreDefaultType(*key, m_factoryPresets, mode);

    const bool smooth = mode.output != m_active.output && !IsSecondRenderApoType(m_type);
    RememberSoundMode(mode);
    StoreActiveOutputMode(mode.output);
    StoreActiveSoundMode(mode.sound);

    if (smooth)
        SetDoubleBufferingMode(kBeginSmoothing, 0);
    ApplyActivePreset(*key, false);
    if (smooth)
        SetDoubleBufferingMode(kEndSmoothing, 0);
    return true;
}

bool CZarvoFXImpl::Preset_GetActive(int32_t* output, int32_t* sound)
{
    ReadActiveModes();
    if (output)
        *output = m_active.output;
    if (sound)
        *sound = m_active.sound;
    return output || sound;
}

bool CZarvoFXImpl::Preset_GetSoundMode(int32_t* sound, int32_t output)
{
    ReadActiveModes();
    return ReadMode(m_general, SoundModeOnOutputValueName(output < 0 ? m_active.output : output).c_str(), sound);
}

bool CZarvoFXImpl::Preset_SetSoundMode(int32_t sound, int32_t output)
{
    ReadActiveModes();
    const Mode mode{output < 0 ? m_active.output : output, sound};
    return FindFactoryPreset(mode) && RememberSoundMode(mode);
}

// One step, so that no activation by another client comes between the look at the active mode and the send.
bool CZarvoFXImpl::Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound)
{
    const auto step = BeginStep();
    if (!step)
        return false;

    bool stored = false;
    for (const Mode mode : SelectModes(output, sound))
    {
        CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
        if (!key)
            continue;
        stored = key->SetParam(id, value);
        if (mode == m_active && ActiveSubPresets().FindParamIndex(id) < 0)
            SetParameter(id, value);
    }
    return stored;
}

bool CZarvoFXImpl::Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound)
{
    const CVexoAudioRegistryPreset* key = FindModeKey(output, sound);
    return key && key->GetParam(id, value);
}

bool CZarvoFXImpl::Preset_SetProperty(uint32_t id, const uint8_t* data, uint32_t size, int32_t output, int32_t sound)
{
    CVexoAudioRegistryPreset* key = FindModeKey(output, sound);
    return key && key->SetBinary(PropertyValueName(id).c_str(), data, size);
}

bool CZarvoFXImpl::Preset_GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size, int32_t output,
                                      int32_t sound)
{
    const CVexoAudioRegistryPreset* key = FindModeKey(output, sound);
    uint32_t length = capacity;
    if (!key || !key->QueryValue(PropertyValueName(id).c_str(), data, &length))
        return false;
    if (size)
        *size = length;
    return true;
}

// One step, as are the writers of a type below: each may send the active mode's values again.
bool CZarvoFXImpl::Preset_RevertToDefault(int32_t output, int32_t sound)
{
    const auto step = BeginStep();
    if (!step)
        return false;

    ReadActiveModes();
    const Mode mode = ResolveNegative(output, sound);
    CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
    const CVexoAudioPreset* factory = FindFactoryPreset(mode);
    if (!key || !factory || !key->DeleteKey())
        return false;

    if (factory->IsDefault())
        SelectDefaultMode(mode);
    StoreDefaultType(*key, m_factoryPresets, mode);
    if (mode == m_active)
        ApplyActivePreset(*key, true);
    return true;
}

bool CZarvoFXImpl::Preset_SetType(int32_t output, int32_t sound, uint32_t type)
{
    const auto step = BeginStep();
    if (!step)
        return false;

    bool all = true;
    for (const Mode mode : SelectModes(output, sound))
    {
        CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
        if (!key)
        {
            all = false;
            continue;
        }
        key->SetDword(kPresetTypeValue, type);
        if (mode == m_active)
        {
            ApplyActivePreset(*key, false);
            SignalBothChanges();
        }
    }
    return all;
}

bool CZarvoFXImpl::Preset_SetTypeEx(int32_t output, int32_t sound, uint32_t setBits, uint32_t clearBits)
{
    const auto step = BeginStep();
    if (!step)
        return false;

    bool all = true;
    for (const Mode mode : SelectModes(output, sound))
    {
        uint32_t type = 0;
        if (!Preset_GetType(mode.output, mode.sound, &type))
            continue;
        const uint32_t newType = (type & ~clearBits) | setBits;
        if (newType != type)
            all &= Preset_SetType(mode.output, mode.sound, newType);
    }
    return all;
}

bool CZarvoFXImpl::Preset_GetType(int32_t output, int32_t sound, uint32_t* type)
{
    const CVexoAudioRegistryPreset* key = GetModeKey(ResolveNegative(output, sound), false);
    if (!key || !type)
        return false;
    *type = 0;
    key->GetDword(kPresetTypeValue, type);
    return true;
}

// Another process may have switched modes since the last call.
void CZarvoFXImpl::ReadActiveModes()
{
    ReadMode(m_general, kActiveOutputModeValue, &m_active.output);
    ReadMode(m_general, kActiveSoundModeValue, &m_active.sound);
}

// Every negative number stands for the active mode.
CZarvoFXImpl::Mode CZarvoFXImpl::ResolveNegative(OutputMode output, SoundMode sound) const
{
    return {output < 0 ? m_active.output : output, sound < 0 ? m_active.sound : sound};
}

// Only kActiveMode does.
CZarvoFXImpl::Mode CZarvoFXImpl::ResolveActive(OutputMode output, SoundMode sound) const
{
    return {output == kActiveMode ? m_active.output : output, sound == kActiveMode ? m_active.sound : sound};
}

// The modes that a writer's arguments name, in ascending order.
std::vector<CZarvoFXImpl::Mode> CZarvoFXImpl::SelectModes(OutputMode output, SoundMode sound)
{
    ReloadDefaultPresets();
    ReadActiveModes();
    const Mode wanted = ResolveActive(output, sound);

    std::vector<Mode> modes;
    ModeSet outputs;
    CollectOutputModes(outputs, m_factoryPresets, wanted.output);
    for (const OutputMode eachOutput : outputs)
    {
        ModeSet sounds;
        CollectSoundModes(sounds, m_factoryPresets, eachOutput, wanted.sound);
        for (const SoundMode eachSound : sounds)
            modes.push_back({eachOutput, eachSound});
    }
    return modes;
}

CVexoAudioRegistryPreset* CZarvoFXImpl::GetModeKey(Mode mode, bool create)
{
    if (mode.output < 0 || mode.sound < 0)
        return nullptr;
    if (const auto open = m_modeKeys.find(mode); open != m_modeKeys.end())
        return &open->second;

    const std::string path = m_paths.ModeKey(mode.output, mode.sound);
    CVexoAudioRegistryPreset key;
    if (path.empty() || !key.Open(RegistryView(), path.c_str(), create))
        return nullptr;
    key.SetFallback(FindFactoryPreset(mode));
    return &m_modeKeys.emplace(mode, std::move(key)).first->second;
}

// The key of the mode that a caller's arguments name, as the registry has the active modes now.
CVexoAudioRegistryPreset* CZarvoFXImpl::FindModeKey(OutputMode output, SoundMode sound)
{
    ReadActiveModes();
    return GetModeKey(ResolveNegative(output, sound), false);
}

SoundMode CZarvoFXImpl::FindDefaultSoundMode(OutputMode output)
{
    ReloadDefaultPresets();
    for (const auto& preset : m_factoryPresets.GetPresets())
    {
        if (output >= 0 && preset->GetOutputMode() == output && IsDefaultMainPreset(*preset))
            return preset->GetSoundMode();
    }
    return m_active.sound;
}

bool CZarvoFXImpl::IsDefaultMainPreset(const CVexoAudioPreset& preset)
{
    return preset.IsDefault() && preset.GetTypeMask() == kMainPresetMask;
}

void CZarvoFXImpl::StoreDefaultType(CVexoAudioRegistryPreset& key, const CVexoAudioPresetSet& presets, Mode mode)
{
    if (const uint32_t type = presets.GetDefaultType(mode.output, mode.sound))
        key.SetDword(kPresetTypeValue, type);
}

void CZarvoFXImpl::StoreActiveOutputMode(OutputMode output)
{
    m_active.output = output;
    m_general.SetDword(kActiveOutputModeValue, static_cast<uint32_t>(output));
}

void CZarvoFXImpl::StoreActiveSoundMode(SoundMode sound)
{
    m_active.sound = sound;
    m_general.SetDword(kActiveSoundModeValue, static_cast<uint32_t>(sound));
}

bool CZarvoFXImpl::RememberSoundMode(Mode mode)
{
    return m_general.SetDword(SoundModeOnOutputValueName(mode.output).c_str(), static_cast<uint32_t>(mode.sound));
}

// Makes the mode the one that its output plays, now or when it is next activated.
void CZarvoFXImpl::SelectDefaultMode(Mode mode)
{
    RememberSoundMode(mode);
    if (mode.output == m_active.output)
        StoreActiveSoundMode(mode.sound);
}

// The values of the sub-presets that the active mode's type switches on.
CVexoAudioPreset CZarvoFXImpl::ActiveSubPresets()
{
    uint32_t type = 0;
    Preset_GetType(m_active.output, m_active.sound, &type);
    CVexoAudioPreset working;
    m_factoryPresets.ApplySubPresets(working, m_active.output, m_active.sound, type);
    return working;
}

void CZarvoFXImpl::ApplyActivePreset(const CVexoAudioRegistryPreset& source, bool force)
{
    ApplyPreset(source, ActiveSubPresets(), force);
}

// Sends the catalogue's parameters that differ from the running values, or all of them when forced.
bool CZarvoFXImpl::ApplyPreset(const CVexoAudioRegistryPreset& source, const CVexoAudioPreset& working, bool force)
{
    std::vector<uint32_t> ids;
    std::vector<double> values;
    for (const sParamMapEntry* entry = m_catalogue.FirstById(); entry; entry = m_catalogue.NextById())
    {
        double wanted = 0.0;
        if (!working.GetParam(entry->id, &wanted) && !source.GetParam(entry->id, &wanted))
            continue;
        double running = 0.0;
        if (force || !GetParameter(entry->id, &running) || running != wanted)
        {
            ids.push_back(entry->id);
            values.push_back(wanted);
        }
    }
    if (!ids.empty())
        SendParameterArray(ids.data(), values.data(), static_cast<uint32_t>(ids.size()), false);

    std::array<uint8_t, kPresetChunkCapacity> chunk;
    uint32_t size = kPresetChunkCapacity;
    if (source.GetChunk(kPresetChunk, chunk.data(), &size) && !m_general.SetChunk(kPresetChunk, chunk.data(), size))
        return false;

    SignalBothChanges();
    return true;
}
