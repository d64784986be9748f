// Output and sound modes: which one is active, the user's values in each, and bringing the effect to them.
// A value in force comes from the sub-presets that are switched on, else from the user, else from the main preset.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include <algorithm>
#include <array>
#include <optional>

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

// Each store is a step, and the values go out in steps that each read the mode that is active then: so the active mode
// and the running values that another client finds afterwards are of one mode, and nobody waits for the smoothing.
bool CZarvoFXImpl::Preset_SetActive(int32_t output, int32_t sound)
{
    const Call call{*this};
    ReadActiveModes();
    if (output == kActiveMode)
        output = m_active.output;
    if (sound == kActiveMode && !ReadMode(m_general, SoundModeOnOutputValueName(output).c_str(), &sound))
        sound = FindDefaultSoundMode(output);

    if (output >= 0 && sound >= 0)
        return ActivateMode({output, sound});
    if (output != kNoMode && sound != kNoMode)
        return false;

    const Step step{*this, ConnectEffect()};
    if (output == kNoMode)
        StoreActiveOutputMode(kNoMode);
    if (sound == kNoMode)
        StoreActiveSoundMode(kNoMode);
    return static_cast<bool>(step);
}

// The mode and its values are stored in one step, which sends the first message of them. A client killed within that
// step leaves it to the next holder of the lock to store the values of the mode that the registry names and send them,
// and one killed after it leaves their sending.
bool CZarvoFXImpl::ActivateMode(Mode mode)
{
    CVexoAudioRegistryPreset* key = GetModeKey(mode, true);
    if (!key)
        return false;

    ReloadDefaultPresets();
    // Behind a client that keeps the lock there is no smoothing.
    const bool smoothed =
        mode.output != m_active.output && !IsSecondRenderApoType(m_type) && SetDoubleBufferingMode(kBeginSmoothing, 0);
    bool held = false;
    Applied applied;
    std::optional<ValuesUnderway> underway;
    {
        const Step step{*this, ConnectEffect()};
        held = static_cast<bool>(step);
        underway.emplace(Owed());
        if (uint32_t type = 0; !key->GetDword(kPresetTypeValue, &type))
            StoreDefaultType(*key, m_factoryPresets, mode);
        RememberSoundMode(mode);
        StoreActiveOutputMode(mode.output);
        StoreActiveSoundMode(mode.sound);
        applied = StoreActivePreset(step, false);
        underway->Stored();
        SendAppliedPart(applied, step);
    }
    held &= SendApplied(applied);
    if (smoothed)
        held &= SetDoubleBufferingMode(kEndSmoothing, 0);
    return held;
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
    const Call call{*this};
    const Step step{*this, ConnectEffect()};
    bool stored = false;
    for (const Mode mode : SelectModes(output, sound))
    {
        CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
        if (!key)
            continue;
        stored = key->SetParam(id, value);
        if (mode == m_active && ActiveSubPresets().FindParamIndex(id) < 0)
            SetRunningValue(step, id, value);
    }
    return stored && step;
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

// The store is one step, as in the writers of a type below, and the active mode's values then go out as in an
// activation.
bool CZarvoFXImpl::Preset_RevertToDefault(int32_t output, int32_t sound)
{
    const Call call{*this};
    bool held = false;
    Applied applied;
    std::optional<ValuesUnderway> underway;
    {
        const Step step{*this, ConnectEffect()};
        held = static_cast<bool>(step);
        ReadActiveModes();
        const Mode mode = ResolveNegative(output, sound);
        CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
        const CVexoAudioPreset* factory = FindFactoryPreset(mode);
        if (!key || !factory)
            return false;
        // A default mode of the active output becomes the active one.
        if (mode == m_active || (factory->IsDefault() && mode.output == m_active.output))
            underway.emplace(Owed());
        if (!key->DeleteKey())
            return false;

        if (factory->IsDefault())
            SelectDefaultMode(mode);
        StoreDefaultType(*key, m_factoryPresets, mode);
        if (mode == m_active)
        {
            applied = StoreActivePreset(step, true);
            underway->Stored();
            SendAppliedPart(applied, step);
        }
    }
    return SendApplied(applied) && held;
}

bool CZarvoFXImpl::Preset_SetType(int32_t output, int32_t sound, uint32_t type)
{
    const Call call{*this};
    bool all = true;
    Applied applied;
    std::optional<ValuesUnderway> underway;
    {
        const Step step{*this, ConnectEffect()};
        all = static_cast<bool>(step);
        bool active = false;
        const std::vector<Mode> modes = SelectModes(output, sound);
        if (std::ranges::find(modes, m_active) != modes.end())
            underway.emplace(Owed());
        for (const Mode mode : modes)
        {
            CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
            if (!key)
            {
                all = false;
                continue;
            }
            key->SetDword(kPresetTypeValue, type);
            active |= mode == m_active;
        }
        if (active)
        {
            applied = StoreActivePreset(step, false);
            underway->Stored();
            SendAppliedPart(applied, step);
        }
    }
    return SendApplied(applied) && all;
}

bool CZarvoFXImpl::Preset_SetTypeEx(int32_t output, int32_t sound, uint32_t setBits, uint32_t clearBits)
{
    const Call call{*this};
    bool all = true;
    Applied applied;
    std::optional<ValuesUnderway> underway;
    {
        const Step step{*this, ConnectEffect()};
        all = static_cast<bool>(step);
        bool active = false;
        const std::vector<Mode> modes = SelectModes(output, sound);
        if (std::ranges::find(modes, m_active) != modes.end())
            underway.emplace(Owed());
        for (const Mode mode : modes)
        {
            uint32_t type = 0;
            CVexoAudioRegistryPreset* key = GetModeKey(mode, false);
            if (!key || !Preset_GetType(mode.output, mode.sound, &type))
                continue;
            const uint32_t newType = (type & ~clearBits) | setBits;
            if (newType == type)
                continue;
            key->SetDword(kPresetTypeValue, newType);
            active |= mode == m_active;
        }
        if (active)
        {
            applied = StoreActivePreset(step, false);
            underway->Stored();
            SendAppliedPart(applied, step);
        }
    }
    return SendApplied(applied) && all;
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

// Every value in force that the catalogue knows becomes a running value in this step; those that differed from the
// running values, or all of them when forced, are to be sent. Once the step has sent some, the others go out in steps
// of their own, each with the running values as the registry holds them then: so an activation by another client
// meanwhile leaves the effect with the values of the mode that the registry names.
CZarvoFXImpl::Applied CZarvoFXImpl::StoreActivePreset(const Step& step, bool force)
{
    Applied applied;
    applied.connected = step.IsConnected();
    applied.signal = true;
    ReadActiveModes();
    std::vector<ParameterItem> changed;
    for (const ParameterItem& wanted : m_channel.CanWrite() ? ActiveValuesOf(CatalogueIds()) : changed)
    {
        if (double running = 0.0; force || !GetParameter(wanted.id, &running) || running != wanted.value)
            changed.push_back(wanted);
    }
    for (const ParameterItem& stored : StoreItems(step, changed))
        applied.ids.push_back(stored.id);
    StorePresetChunk();
    return applied;
}

// The chunk that travels with the active mode's preset is stored with its values, and is not sent.
void CZarvoFXImpl::StorePresetChunk()
{
    std::array<uint8_t, kPresetChunkCapacity> chunk;
    uint32_t size = kPresetChunkCapacity;
    if (const CVexoAudioRegistryPreset* source = GetModeKey(m_active, false);
        source && source->GetChunk(kPresetChunk, chunk.data(), &size))
        m_general.SetChunk(kPresetChunk, chunk.data(), size);
}

void CZarvoFXImpl::StoreValuesInForce()
{
    ReloadDefaultPresets();
    ReadActiveModes();
    BypassBrackets brackets = BypassBrackets::Read(m_general);
    for (const ParameterItem& value : ActiveValuesOf(CatalogueIds()))
    {
        // While brackets are open the value waits for the last of them to end, as any value of VAAP_BYPASS_ALL does.
        if (value.id == VAAP_BYPASS_ALL && brackets.IsOpen())
        {
            brackets.SetValueBefore(value.value);
            brackets.Write(m_general);
        }
        else
            m_general.SetParam(value.id, value.value);
    }
    StorePresetChunk();
}

// One message of the values still to send, under `step`.
void CZarvoFXImpl::SendAppliedPart(Applied& applied, const Step& step)
{
    if (applied.sent >= applied.ids.size())
        return;
    applied.held &= static_cast<bool>(step);
    // An external module takes its messages whatever becomes of them on the channel, in a size that would fit the
    // channel too; after a message that did not reach the effects, only a module is told the rest.
    const bool hasModule = m_channel.BufferSize() != 0;
    const uint32_t capacity =
        hasModule ? std::min(m_channel.BufferSize(), kEffectChannelViewSize) : m_channel.MessageCapacity();
    const auto rest = std::span{applied.ids}.subspan(applied.sent);
    const auto part = rest.first(std::min<size_t>(rest.size(), std::max<uint32_t>(ItemsPerMessage(capacity), 1)));
    applied.sent += part.size();
    if (!step.IsConnected() || capacity == 0 || !(applied.delivered || hasModule))
        return;
    if (const std::vector<ParameterItem> items = RunningValuesOf(part); !items.empty())
    {
        const uint32_t messageSize = ParameterArraySize(static_cast<uint32_t>(items.size()));
        applied.delivered &= SendUnder(step, messageSize, [&](auto message) { WriteParameterArray(message, items); });
    }
}

bool CZarvoFXImpl::SendApplied(Applied& applied)
{
    while (applied.sent < applied.ids.size())
    {
        const Step step{*this, applied.connected};
        SendAppliedPart(applied, step);
    }
    // What a step could not send is owed before the ValuesUnderway that stood for it goes.
    if (!applied.held && !applied.ids.empty())
        OweRunningValues();
    if (!applied.ids.empty() || applied.signal)
        SignalBothChanges();
    return applied.held;
}

std::vector<uint32_t> CZarvoFXImpl::CatalogueIds()
{
    std::vector<uint32_t> ids;
    for (const sParamMapEntry* entry = m_catalogue.FirstById(); entry; entry = m_catalogue.NextById())
        ids.push_back(entry->id);
    return ids;
}

std::vector<ParameterItem> CZarvoFXImpl::RunningValuesOf(std::span<const uint32_t> ids) const
{
    std::vector<ParameterItem> values;
    for (const uint32_t id : ids)
    {
        if (double value = 0.0; m_general.GetParam(id, &value))
            values.push_back({.id = id, .value = value});
    }
    return values;
}

// The values in force in the active mode, in the order of the ids; an id that has none is left out.
std::vector<ParameterItem> CZarvoFXImpl::ActiveValuesOf(std::span<const uint32_t> ids)
{
    std::vector<ParameterItem> values;
    const CVexoAudioRegistryPreset* source = GetModeKey(m_active, false);
    if (!source)
        return values;

    const CVexoAudioPreset working = ActiveSubPresets();
    for (const uint32_t id : ids)
    {
        if (double value = 0.0; working.GetParam(id, &value) || source->GetParam(id, &value))
            values.push_back({.id = id, .value = value});
    }
    return values;
}
