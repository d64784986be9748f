/*
 * Holds the presets through owning pointers in one list and answers lookups by a linear walk.
 * Because the list stores pointers, growing it moves no preset, so a reference from AddPreset
 * outlasts later additions. Additions all pass through AddPreset, and the lookups that may create
 * fall back on it when the walk finds nothing. Defaults and sub-presets are picked by mode first
 * and then by the bits of the type mask.
 */
#include "presets/model/VexoAudioPresetSet.h"

#include "presets/model/ClipboardFormats.h"
#include "presets/model/Equality.h"

#include <algorithm>

namespace
{

constexpr size_t kMaxNameFromSource = 259;

// Only a backslash separates folders, and a leading dot starts no extension.
std::string NameFromSource(std::string_view source)
{
    if (const size_t separator = source.rfind('\\'); separator != std::string_view::npos)
        source.remove_prefix(separator + 1);
    // Without a dot, rfind gives npos and substr keeps the whole name. So sets\movie.v2.inf
    // becomes movie.v2, while .inf stays .inf.
    if (const size_t dot = source.rfind('.'); dot != 0)
        source = source.substr(0, dot);
    return std::string{source.substr(0, kMaxNameFromSource)};
}

template <typename Predicate>
CVexoAudioPreset* FindFirst(const CVexoAudioPresetSet::PresetList& presets, Predicate matches)
{
    const auto found = std::ranges::find_if(presets, [&](const auto& preset) { return matches(*preset); });
    return found == presets.end() ? nullptr : found->get();
}

} // namespace

CVexoAudioPresetSet::CVexoAudioPresetSet()
{
    RegisterPresetClipboardFormats();
}

// Delegating first registers the formats and leaves an empty list, so the appending CopyFrom
// yields just the source's presets.
CVexoAudioPresetSet::CVexoAudioPresetSet(const CVexoAudioPresetSet& source) : CVexoAudioPresetSet()
{
    CopyFrom(source);
}

CVexoAudioPresetSet& CVexoAudioPresetSet::CopyFrom(const CVexoAudioPresetSet& source)
{
    // Copying a set onto itself does nothing, whereas AppendCopies with the same set doubles its
    // list.
    if (this != &source)
    {
        m_header = source.m_header;
        m_errorText = source.m_errorText;
        AppendCopies(source);
    }
    return *this;
}

bool CVexoAudioPresetSet::operator==(const CVexoAudioPresetSet& other) const
{
    // Compares what the entries point to, since the pointers themselves would differ between any
    // two sets.
    return std::ranges::equal(m_presets, other.m_presets, [](const auto& a, const auto& b) { return *a == *b; });
}

void CVexoAudioPresetSet::Clear()
{
    m_header = {};
    m_presets.clear();
    m_errorText.clear();
}

bool CVexoAudioPresetSet::IsEmpty() const
{
    // True for a list without presets, and also for presets that carry only names and keys.
    return std::ranges::all_of(m_presets, &CVexoAudioPreset::IsEmpty);
}

void CVexoAudioPresetSet::GetVersion(uint8_t* majorVersion, uint8_t* minorVersion, uint8_t* revision) const
{
    *majorVersion = m_header.majorVersion;
    *minorVersion = m_header.minorVersion;
    *revision = m_header.revision;
}

void CVexoAudioPresetSet::SetVersion(uint8_t majorVersion, uint8_t minorVersion, uint8_t revision)
{
    m_header.majorVersion = majorVersion;
    m_header.minorVersion = minorVersion;
    m_header.revision = revision;
}

CVexoAudioPreset* CVexoAudioPresetSet::GetPresetAt(int32_t position) const
{
    return position >= 0 && position < GetPresetCount() ? m_presets[position].get() : nullptr;
}

int32_t CVexoAudioPresetSet::IndexOfPreset(const CVexoAudioPreset* preset) const
{
    // Goes by address, not contents, so an equal copy of a member is not found.
    const auto found = std::ranges::find_if(m_presets, [&](const auto& entry) { return entry.get() == preset; });
    return found == m_presets.end() ? -1 : static_cast<int32_t>(found - m_presets.begin());
}

CVexoAudioPreset* CVexoAudioPresetSet::FindPreset(OutputMode outputMode, SoundMode soundMode, uint32_t typeMask) const
{
    const PresetKey key{outputMode, soundMode, typeMask};
    return FindFirst(m_presets, [&](const auto& preset) { return preset.GetKey() == key; });
}

CVexoAudioPreset* CVexoAudioPresetSet::FindOrCreatePreset(const char* sourceName, OutputMode outputMode,
                                                          SoundMode soundMode)
{
    // The type mask takes no part here, so a sub-preset that is the mode's first entry is
    // returned, and no main preset is then created.
    auto* found = FindFirst(m_presets, [&](const auto& preset) { return preset.IsInMode(outputMode, soundMode); });
    return found ? found : &AddMainPreset(sourceName, outputMode, soundMode);
}

CVexoAudioPreset* CVexoAudioPresetSet::FindOrCreatePresetByName(const std::string& name, bool create)
{
    auto* found = FindFirst(m_presets, [&](const auto& preset) { return StringsEqual(preset.GetName(), name); });
    if (!found && create)
    {
        // The new preset has kUnplacedMode for both modes until a caller sets its key.
        found = &AddPreset();
        found->SetName(name);
    }
    return found;
}

void CVexoAudioPresetSet::CollectPresetsByMask(OutputMode outputMode, SoundMode soundMode, uint32_t mask,
                                               CVexoAudioPreset** presets, uint32_t* count) const
{
    *count = 0;
    for (const auto& preset : m_presets)
    {
        // A main preset has mask 0 and shares no bit, so it is never listed. With mask 6, type
        // masks 2 and 12 match and 8 does not.
        if (preset->IsInMode(outputMode, soundMode) && (preset->GetTypeMask() & mask) != 0)
            presets[(*count)++] = preset.get();
    }
}

// The argument is a complete preset of its own before the list grows, which lets AppendCopies read
// from the set it is extending.
CVexoAudioPreset& CVexoAudioPresetSet::AddPreset(CVexoAudioPreset preset)
{
    return *m_presets.emplace_back(std::make_unique<CVexoAudioPreset>(std::move(preset)));
}

CVexoAudioPreset& CVexoAudioPresetSet::AddMainPreset(const char* sourceName, OutputMode outputMode, SoundMode soundMode)
{
    CVexoAudioPreset& preset = AddPreset();
    preset.SetKey({outputMode, soundMode, kMainPresetMask});
    if (sourceName)
    {
        preset.SetName(NameFromSource(sourceName));
        preset.SetSourceName(sourceName);
    }
    return preset;
}

int32_t CVexoAudioPresetSet::AddPresetCopy(const CVexoAudioPreset& preset)
{
    AddPreset(preset);
    return GetPresetCount() - 1;
}

void CVexoAudioPresetSet::AppendCopies(const CVexoAudioPresetSet& source)
{
    // Counted beforehand, since the source may be this very set.
    const size_t count = source.m_presets.size();
    for (size_t i = 0; i < count; ++i)
        AddPreset(*source.m_presets[i]);
}

bool CVexoAudioPresetSet::RemovePresetAt(int32_t position)
{
    // The list holds no null entry, so null can only mean a position outside it.
    if (!GetPresetAt(position))
        return false;
    m_presets.erase(m_presets.begin() + position);
    return true;
}

uint32_t CVexoAudioPresetSet::GetDefaultType(OutputMode outputMode, SoundMode soundMode) const
{
    uint32_t type = 0;
    for (const auto& preset : m_presets)
    {
        // A default main preset adds no bit, so a result of 0 does not tell it from a mode without
        // defaults. Defaults with masks 1 and 4 give 5.
        if (preset->IsInMode(outputMode, soundMode) && preset->IsDefault())
            type |= preset->GetTypeMask();
    }
    return type;
}

void CVexoAudioPresetSet::ApplySubPresets(CVexoAudioPreset& target, OutputMode outputMode, SoundMode soundMode,
                                          uint32_t typeMask) const
{
    for (const auto& preset : m_presets)
    {
        const uint32_t own = preset->GetTypeMask();
        // Each bit of the sub-preset's mask must be in typeMask: for 5, the masks 1, 4 and 5
        // apply, but 3 does not. Mask 0 would pass that test too, so the main preset is ruled out
        // separately.
        if (preset->IsInMode(outputMode, soundMode) && own != kMainPresetMask && (own & typeMask) == own)
            target.Overlay(*preset);
    }
}
