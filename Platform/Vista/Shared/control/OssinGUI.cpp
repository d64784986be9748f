#include "Platform/Vista/Shared/control/OssinGUI.h"

#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "Platform/Vista/Shared/control/PresetTypes.h"

#include <cmath>
#include <limits>
#include <optional>

namespace
{

constexpr int32_t kGroupSize = 10;
constexpr SoundMode kSoundModeLimit = 60;

std::optional<int32_t> ToInteger(double value)
{
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(whole);
    return std::nullopt;
}

// The sound mode at that position in the group of another. The group comes from the registry and may be anything.
SoundMode InGroupOf(SoundMode sound, int32_t position)
{
    const SoundMode groupStart = sound / kGroupSize * kGroupSize;
    return ToInteger(static_cast<double>(position) + groupStart).value_or(kNoMode);
}

} // namespace

COssinGUI::~COssinGUI()
{
    Uninitialize();
}

bool COssinGUI::Initialize(const char* name, uint32_t initFlags, const char* extraText)
{
    if (m_main)
        return true;

    m_second = std::make_unique<CZarvoFXImpl>(EAPOType::RenderB);
    m_main = std::make_unique<CZarvoFXImpl>(EAPOType::RenderA);
    m_main->Initialize(name, initFlags, extraText);
    m_lastReported = ReadActiveKey();
    m_second->Initialize(name, initFlags, extraText);
    BuildSoundMap();
    return true;
}

bool COssinGUI::Uninitialize()
{
    m_main.reset();
    m_second.reset();
    m_soundMap.clear();
    return true;
}

bool COssinGUI::MakeOwedEnds()
{
    const bool main = !m_main || m_main->MakeOwedEnds();
    return (!m_second || m_second->MakeOwedEnds()) && main;
}

bool COssinGUI::SetParameter(uint32_t id, double value)
{
    const std::optional<int32_t> number = ToInteger(value);
    if (!m_main || !number)
        return false;

    // One call for both controllers, which then wait for another client once.
    const CZarvoFXImpl::Call main{*m_main};
    const CZarvoFXImpl::Call second{*m_second};
    switch (id)
    {
    case kSoundPositionParameter:
        UpdateTypes(*number == kSoundPositionOff);
        if (*number != kSoundPositionOff)
            SelectSoundPosition(*number);
        return true;
    case kOutputModeParameter:
        SelectOutputMode(*number);
        return true;
    default:
        return false;
    }
}

bool COssinGUI::GetParameter(uint32_t id, double* value)
{
    if (!m_main || !value)
        return false;

    OutputMode output = kUnplacedMode;
    SoundMode sound = kUnplacedMode;
    uint32_t type = 0;
    switch (id)
    {
    case kSoundPositionParameter:
        if (m_main->Preset_GetType(kActiveMode, kActiveMode, &type) && (type & kTypeBypassed) != 0)
        {
            *value = kSoundPositionOff;
            return true;
        }
        if (!m_main->Preset_GetActive(nullptr, &sound))
            return false;
        *value = sound % kGroupSize;
        return true;
    case kOutputModeParameter:
        if (!m_main->Preset_GetActive(&output, nullptr))
            return false;
        *value = output;
        return true;
    default:
        return false;
    }
}

bool COssinGUI::RegisterChangeNotification(uint32_t reserved, ParameterChangeCallback callback, void* context)
{
    if (!m_main)
        return false;

    const bool registered = m_main->RegisterChangeNotification(reserved, OnParameterChange, this);
    m_callback = callback;
    m_context = context;
    return registered;
}

void COssinGUI::OnParameterChange(uint32_t, double, void* self)
{
    COssinGUI& controller = *static_cast<COssinGUI*>(self);
    if (!controller.m_main || !controller.m_callback)
        return;

    if (const PresetKey active = controller.ReadActiveKey(); active != controller.m_lastReported)
    {
        controller.m_lastReported = active;
        controller.m_callback(0, 0.0, controller.m_context);
    }
}

PresetKey COssinGUI::ReadActiveKey()
{
    PresetKey key;
    m_main->Preset_GetActive(&key.outputMode, &key.soundMode);
    m_main->Preset_GetType(key.outputMode, key.soundMode, &key.typeMask);
    return key;
}

void COssinGUI::BuildSoundMap()
{
    m_soundMap.clear();
    int32_t outputCount = 0;
    m_main->Preset_GetCount(&outputCount, nullptr);
    for (OutputMode output = 0; output < outputCount; ++output)
    {
        for (SoundMode sound = 0; sound < kSoundModeLimit; ++sound)
        {
            char name[kPresetNameCapacity] = {};
            m_main->Preset_GetName(0, name, kPresetNameCapacity, output, sound, kMainPresetMask);
            if (name[0] != '\0')
                m_soundMap[output].insert(sound);
        }
    }
}

void COssinGUI::UpdateTypes(bool off)
{
    for (const auto& [output, sounds] : m_soundMap)
    {
        for (const SoundMode sound : sounds)
        {
            uint32_t type = 0;
            if (!m_main->Preset_GetType(output, sound, &type))
                continue;

            // A mode that says nothing of the volume effect does not get it switched off.
            double volumeActive = 1.0;
            m_main->Preset_GetParameter(VAAP_IVOLUME_ACTIVE, &volumeActive, output, sound);
            const uint32_t volumeBits = volumeActive == 0.0 ? kTypeVolumeOff : 0;
            const uint32_t bits = off ? kTypeBypassed : volumeBits;
            if (type != bits)
                m_main->Preset_SetType(output, sound, WithPanelTypeBits(type, bits));
        }
    }
}

void COssinGUI::SelectSoundPosition(int32_t position)
{
    const bool inLaterGroup = m_lastReported.soundMode >= kGroupSize && position < kGroupSize;
    const SoundMode target = inLaterGroup ? InGroupOf(m_lastReported.soundMode, position) : position;
    const auto sounds = m_soundMap.find(0);
    if (sounds == m_soundMap.end() || !sounds->second.contains(target) || ReadActiveKey().soundMode == target)
        return;

    m_main->SetDoubleBufferingMode(kBeginSmoothing, 0);
    m_main->Preset_SetActive(kActiveMode, target);
    m_second->Preset_SetActive(kActiveMode, target);
    m_main->SetDoubleBufferingMode(kEndSmoothing, 0);
    RememberSoundPosition(position);
}

// Only output mode 0 has groups.
void COssinGUI::RememberSoundPosition(int32_t position)
{
    for (OutputMode output = 0; output < std::ssize(m_soundMap); ++output)
    {
        SoundMode remembered = 0;
        const bool grouped = output == 0 && m_main->Preset_GetSoundMode(&remembered, output);
        const SoundMode sound = grouped ? InGroupOf(remembered, position) : position;
        m_main->Preset_SetSoundMode(sound, output);
        m_second->Preset_SetSoundMode(sound, output);
    }
}

void COssinGUI::SelectOutputMode(OutputMode output)
{
    if (ReadActiveKey().outputMode == output || output >= std::ssize(m_soundMap))
        return;
    m_main->Preset_SetActive(output, kActiveMode);
    m_second->Preset_SetActive(output, kActiveMode);
}
