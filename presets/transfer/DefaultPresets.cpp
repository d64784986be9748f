#include "presets/transfer/DefaultPresets.h"

#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr const char* kUnreadableText = "Failed to read from registry";

// None for a key that cannot be opened.
StringList ListValueNames(const std::string& keyPath)
{
    StringList names;
    if (UniqueKey key; OpenRegistryKey(HKEY_LOCAL_MACHINE, keyPath, KEY_READ, key) == ERROR_SUCCESS)
        EnumRegistryValueNames(std::move(key), names);
    return names;
}

} // namespace

const char* GetDefaultPresetsKeyPathBySlot(ProductSlot slot)
{
    static const auto paths = [] {
        std::array<std::string, kProductSlotTable.size()> table;
        std::ranges::transform(kProductSlotTable, table.begin(),
                               [](EAPOType type) { return GetDefaultPresetsKeyPath(type, 0); });
        return table;
    }();
    return GetProductApoType(slot) == EAPOType::None ? nullptr : paths[slot].c_str();
}

bool LoadDefaultPresetsFromKey(CVexoAudioPresetSet& set, const std::string& keyPath)
{
    bool loaded = false;
    bool cleared = false;
    for (const std::string& name : ListValueNames(keyPath))
    {
        if (!HasDefaultPresetPrefix(name))
            continue;

        if (ByteBuffer data; ReadRegistryValueAlloc(keyPath, name.c_str(), data) == ERROR_SUCCESS)
        {
            CVexoAudioPresetSet stored;
            loaded = stored.LoadBuffer(data.data(), data.size(), "");
            if (loaded && !std::exchange(cleared, true))
                set.Clear();
            set.AppendCopies(stored);
            set.SetHeader(stored.GetHeader());
        }
        set.SetErrorText(loaded ? "" : kUnreadableText);
    }
    return loaded;
}

bool LoadDefaultPresetsBySlot(ProductSlot slot, CVexoAudioPresetSet& set)
{
    const char* const keyPath = GetDefaultPresetsKeyPathBySlot(slot);
    return keyPath && LoadDefaultPresetsFromKey(set, keyPath);
}

bool LoadDefaultPresetValue(const std::string& keyPath, CVexoAudioPresetSet& set, const std::string& suffix)
{
    ByteBuffer data;
    if (ReadRegistryValueAlloc(keyPath, (kDefaultPresetPrefix + suffix).c_str(), data) != ERROR_SUCCESS)
        return false;

    set.Clear();
    const bool loaded = set.LoadBuffer(data.data(), data.size(), "");
    if (!loaded)
        set.SetErrorText(kUnreadableText);
    return loaded;
}

bool LoadDefaultPresetFromRegistry(ProductSlot slot, CVexoAudioPresetSet& set, const std::string& suffix)
{
    const char* const keyPath = GetDefaultPresetsKeyPathBySlot(slot);
    return keyPath && LoadDefaultPresetValue(keyPath, set, suffix);
}

bool ListDefaultPresetNames(EAPOType type, std::vector<std::string>& names)
{
    const std::string keyPath = GetDefaultPresetsKeyPath(type, 0);
    if (keyPath.empty())
        return false;

    for (std::string& name : ListValueNames(keyPath))
        names.push_back(name.erase(0, std::string_view{kDefaultPresetPrefix}.size()));
    return true;
}

bool SaveDefaultPresetsBySlot(const CVexoAudioPresetSet& set, ProductSlot slot)
{
    const EAPOType type = GetProductApoType(slot);
    ByteBuffer blob;
    if (type == EAPOType::None || !set.WriteBankBlob(blob))
        return false;

    const UniqueZarvoFX effect{ZarvoFX_Initialize(GetApoTypeInfo(type).typeName)};
    return ZarvoFX_Preset_SaveDefault2(effect.Get(), blob.data(), static_cast<uint32_t>(blob.size()));
}
