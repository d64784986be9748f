// The factory presets: registering them, loading them, and what they say.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "Platform/Vista/Shared/trace/Trace.h"
#include "Platform/Win32/WideText.h"
#include "presets/formats/WholeFile.h"

#include <algorithm>

namespace
{

// Adds to the set. A blob that is refused may have added a part of itself.
bool ReadBlob(CVexoAudioPresetSet& presets, std::span<const uint8_t> blob)
{
    return presets.ReadRecordBlob(blob.data(), blob.size(), nullptr, false) ||
           presets.ReadBankBlob(blob.data(), blob.size(), false);
}

bool IsIntactBlob(std::span<const uint8_t> blob)
{
    CVexoAudioPresetSet trial;
    return ReadBlob(trial, blob);
}

bool ReadPresetFile(const char* path, ByteBuffer& content)
{
    if (ReadWholeFile(path, content))
        return true;
    // A file that is merely empty is not worth a line.
    if (!OwnFile(CreateFileA(OrEmpty(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)))
        VEXO_TRACE(kTraceWarning, "Failed to open (\"%s\") file", OrEmpty(path));
    return false;
}

// Cuts the name to fit. The buffer's last character is a zero whatever the name's length.
template <typename Char>
bool CopyName(const std::basic_string<Char>& name, Char* buffer, uint32_t capacity)
{
    if (!buffer || capacity == 0)
        return false;
    buffer[name.copy(buffer, capacity - 1)] = Char{};
    buffer[capacity - 1] = Char{};
    return true;
}

} // namespace

bool CZarvoFXImpl::Preset_RegisterMem(const uint8_t* blob, uint32_t size, const char* name, uint32_t mode)
{
    const Call call{*this};
    CVexoAudioPresetSet presets;
    if (mode == kReuseRegisteredPresets)
    {
        ReloadDefaultPresets();
        presets.AppendCopies(m_factoryPresets);
    }
    else if (!blob || !ReadBlob(presets, {blob, size}) || !StoreDefaultPresets({blob, size}, name))
    {
        return false;
    }
    PrepareModeKeys(presets);

    m_modeKeys.clear();
    m_factoryPresets.Clear();
    ReloadDefaultPresets();

    ModeMap modes;
    BuildModeMap(modes, m_factoryPresets);
    for (const auto& [output, sounds] : modes)
    {
        for (const SoundMode sound : sounds)
            Preset_RevertToDefault(output, sound);
    }
    // The presets are stored all the same.
    return !m_waitedInVain;
}

bool CZarvoFXImpl::Preset_RegisterFile(const char* path, const char* name, uint32_t mode)
{
    if (mode == kReuseRegisteredPresets)
        return Preset_RegisterMem(nullptr, 0, "", mode);

    ByteBuffer content;
    return ReadPresetFile(path, content) &&
           Preset_RegisterMem(content.data(), static_cast<uint32_t>(content.size()), name, mode);
}

// Stores only a value that the loading will take: one that it lists, and whose name as the registry keeps it begins
// with the prefix spelled exactly so. Anything else would answer true for presets that are never in force.
bool CZarvoFXImpl::StoreDefaultPresets(std::span<const uint8_t> blob, const char* name) const
{
    const std::string valueName = std::string{kDefaultPresetPrefix} + OrEmpty(name);
    if (m_paths.defaultPresets.empty() || valueName.size() > kMaxListedNameLength)
        return false;

    CVexoAudioRegistryPreset key;
    UniqueKey listed;
    if (!key.Open(RegistryView(), m_paths.defaultPresets.c_str(), true) ||
        OpenRegistryKey(HKEY_LOCAL_MACHINE, m_paths.defaultPresets, KEY_READ | RegistryView(), listed) != ERROR_SUCCESS)
        return false;
    const std::optional<std::string> stored = FindStoredValueName(std::move(listed), valueName);
    return HasDefaultPresetPrefix(stored.value_or(valueName)) &&
           key.SetBinary(valueName.c_str(), blob.data(), static_cast<uint32_t>(blob.size()));
}

void CZarvoFXImpl::PrepareModeKeys(const CVexoAudioPresetSet& presets)
{
    ReadActiveModes();
    for (const auto& preset : presets.GetPresets())
    {
        const Mode mode{preset->GetOutputMode(), preset->GetSoundMode()};
        if (mode.output < 0 || mode.sound < 0)
            continue;
        if (CVexoAudioRegistryPreset* key = GetModeKey(mode, true))
            StoreDefaultType(*key, presets, mode);
        if (IsDefaultMainPreset(*preset))
            SelectDefaultMode(mode);
    }
}

void CZarvoFXImpl::ReloadDefaultPresets()
{
    if (!m_factoryPresets.IsEmpty())
        return;

    // A stream without factory presets of its own takes those of the type.
    for (const std::string& path : {m_paths.defaultPresets, GetDefaultPresetsKeyPath(m_type, 0)})
    {
        if (!path.empty() && LoadDefaultPresets(path))
            return;
    }
}

// False, with nothing changed, when the key cannot be opened.
bool CZarvoFXImpl::LoadDefaultPresets(const std::string& path)
{
    // Listing the names uses up a handle, so the key is opened twice.
    UniqueKey key;
    UniqueKey listed;
    if (OpenRegistryKey(HKEY_LOCAL_MACHINE, path, KEY_READ | RegistryView(), key) != ERROR_SUCCESS ||
        OpenRegistryKey(key.Get(), "", KEY_READ | RegistryView(), listed) != ERROR_SUCCESS)
        return false;
    StringList names;
    EnumRegistryValueNames(std::move(listed), names);

    // The open mode keys point into the set.
    for (auto& [mode, modeKey] : m_modeKeys)
        modeKey.SetFallback(nullptr);
    m_factoryPresets.Clear();

    for (const std::string& name : names)
    {
        ByteBuffer blob;
        if (HasDefaultPresetPrefix(name) && ReadKeyValue(key.Get(), name.c_str(), blob) == ERROR_SUCCESS &&
            IsIntactBlob(blob))
            ReadBlob(m_factoryPresets, blob);
    }

    for (auto& [mode, modeKey] : m_modeKeys)
        modeKey.SetFallback(m_factoryPresets.FindPreset(mode.output, mode.sound, kMainPresetMask));
    return true;
}

const CVexoAudioPreset* CZarvoFXImpl::FindFactoryPreset(Mode mode, uint32_t type)
{
    ReloadDefaultPresets();
    return m_factoryPresets.FindPreset(mode.output, mode.sound, type);
}

bool CZarvoFXImpl::Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound)
{
    const CVexoAudioPreset* preset = FindFactoryPreset(ResolveNegative(output, sound));
    return value && preset && preset->GetParam(id, value);
}

bool CZarvoFXImpl::Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type)
{
    if (!type)
        return false;
    ReloadDefaultPresets();
    const Mode mode = ResolveNegative(output, sound);
    *type = m_factoryPresets.GetDefaultType(mode.output, mode.sound);
    return true;
}

bool CZarvoFXImpl::Preset_GetFlags(int32_t output, int32_t sound, uint32_t* flags)
{
    ReadActiveModes();
    const CVexoAudioPreset* preset = FindFactoryPreset(ResolveActive(output, sound));
    if (!flags || !preset)
        return false;
    *flags = preset->GetFlags();
    return true;
}

bool CZarvoFXImpl::Preset_GetCount(int32_t* outputCount, int32_t* soundCount)
{
    ReloadDefaultPresets();
    Mode highest;
    for (const auto& preset : m_factoryPresets.GetPresets())
        highest = {std::max(highest.output, preset->GetOutputMode()), std::max(highest.sound, preset->GetSoundMode())};

    if (outputCount)
        *outputCount = highest.output + 1;
    if (soundCount)
        *soundCount = highest.sound + 1;
    return outputCount || soundCount;
}

bool CZarvoFXImpl::Preset_GetName(uint32_t, char* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t type)
{
    const CVexoAudioPreset* preset = FindFactoryPreset(ResolveNegative(output, sound), type);
    return preset && CopyName(preset->GetName(), name, capacity);
}

bool CZarvoFXImpl::Preset_GetNameW(wchar_t* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t type)
{
    const CVexoAudioPreset* preset = FindFactoryPreset(ResolveNegative(output, sound), type);
    return preset && CopyName(ToWide(preset->GetName(), CP_THREAD_ACP), name, capacity);
}

bool CZarvoFXImpl::Preset_GetOutputName(char* name, uint32_t capacity, int32_t output)
{
    ReloadDefaultPresets();
    const std::vector<OutputModeName>& names = m_factoryPresets.GetHeader().outputModes;
    const auto found = std::ranges::find(names, output < 0 ? m_active.output : output, &OutputModeName::id);
    return found != names.end() && CopyName(found->name, name, capacity);
}
