#include "Platform/Vista/Shared/control/CodecVendorManager.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/endpoints/EndpointSelection.h"
#include "Platform/Win32/Com.h"

#include <audiopolicy.h>

#include <algorithm>

namespace
{

constexpr double kOn = 1.0;
constexpr OutputMode kSwitchedOutput = 0;

struct Target
{
    const char* apoName;
    EAPOType type;
    EAPOType endpointList;
    uint32_t bit;
};

// In the order in which they are changed.
constexpr Target kTargets[] = {
    {"APORenderA", EAPOType::RenderA, EAPOType::RenderA, 0x40},
    {"APORenderB", EAPOType::RenderB, EAPOType::RenderA, 0x40},
    {"APOVVCaptureA", EAPOType::VoiceA, EAPOType::VoiceA, 0x02},
    {"APOVVCaptureB", EAPOType::VoiceB, EAPOType::VoiceA, 0x40},
};

const Target* FindTarget(std::string_view apoName)
{
    const auto found = std::ranges::find_if(kTargets, [apoName](const Target& target) {
        return EqualsIgnoreCase(apoName, target.apoName) ||
               EqualsIgnoreCase(apoName, GetApoTypeInfo(target.type).typeName);
    });
    return found != std::end(kTargets) ? found : nullptr;
}

void InitializeFor(CZarvoFXImpl& controller, const Target& target)
{
    const std::string endpoint = ChooseEndpoint(CEndpointIDStringList{target.endpointList});
    const std::string name = target.apoName + (endpoint.empty() ? "" : ';' + endpoint);
    controller.Initialize(name.c_str(), 0, nullptr);
}

std::wstring ToLowerCase(std::wstring text)
{
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

bool IsActiveSessionOf(const ComPtr<IAudioSessionControl>& session, const std::wstring& lowerCaseName)
{
    AudioSessionState state{};
    ComPtr<IAudioSessionControl2> details;
    UniqueCoTaskMem<wchar_t> identifier;
    return SUCCEEDED(session->GetState(&state)) && state == AudioSessionStateActive &&
           SUCCEEDED(session.As(&details)) && SUCCEEDED(details->GetSessionIdentifier(identifier.Put())) &&
           identifier && ToLowerCase(identifier.Get()).find(lowerCaseName) != std::wstring::npos;
}

bool HasActiveSessionOf(IMMDevice& device, const std::wstring& lowerCaseName)
{
    ComPtr<IAudioSessionManager2> manager;
    ComPtr<IAudioSessionEnumerator> sessions;
    int count = 0;
    if (FAILED(device.Activate(__uuidof(IAudioSessionManager2), CLSCTX_ALL, nullptr, &manager)) ||
        FAILED(manager->GetSessionEnumerator(&sessions)) || FAILED(sessions->GetCount(&count)))
        return false;

    for (int i = 0; i < count; ++i)
    {
        ComPtr<IAudioSessionControl> session;
        if (SUCCEEDED(sessions->GetSession(i, &session)) && IsActiveSessionOf(session, lowerCaseName))
            return true;
    }
    return false;
}

} // namespace

bool CCodecVendorManager::Initialize(const char*, uint32_t, const char*)
{
    return true;
}

bool CCodecVendorManager::Uninitialize()
{
    return true;
}

bool CCodecVendorManager::SetParameter(uint32_t id, double value)
{
    if (id != kVoiceCallParameter)
        return false;
    if (value == kOn && std::ranges::count_if(edition::kVoiceCallPrograms, IsAudioSessionActive) == 0)
        return false;

    bool result = false;
    for (const Target& target : kTargets)
        result = SetApoSubPresetBit(target.apoName, value);
    return result;
}

bool CCodecVendorManager::GetParameter(uint32_t id, double* value)
{
    if (id != kVoiceCallParameter || !value)
        return false;
    *value = 0.0;
    return GetApoSubPresetBit(kTargets[0].apoName, value);
}

bool CCodecVendorManager::SetApoSubPresetBit(const char* apoName, double value)
{
    const Target* target = FindTarget(OrEmpty(apoName));
    if (!target)
        return false;

    CZarvoFXImpl controller{target->type};
    const CZarvoFXImpl::Call call{controller};
    InitializeFor(controller, *target);
    int32_t soundCount = 0;
    controller.Preset_GetCount(nullptr, &soundCount);

    bool result = false;
    controller.SetDoubleBufferingMode(kBeginSmoothing, 0);
    for (SoundMode sound = 0; sound < soundCount; ++sound)
    {
        uint32_t type = 0;
        controller.Preset_GetType(kSwitchedOutput, sound, &type);
        const uint32_t newType = value == kOn ? type | target->bit : type & ~target->bit;
        if (newType != type)
            result = controller.Preset_SetType(kSwitchedOutput, sound, newType);
    }
    controller.SetDoubleBufferingMode(kEndSmoothing, 0);
    return result;
}

bool CCodecVendorManager::GetApoSubPresetBit(const char* apoName, double* value)
{
    const Target* target = FindTarget(OrEmpty(apoName));
    if (!target || !value)
        return false;

    CZarvoFXImpl controller{target->type};
    InitializeFor(controller, *target);
    uint32_t type = 0;
    if (!controller.Preset_GetType(kSwitchedOutput, 0, &type) || (type & target->bit) == 0)
        return false;
    *value = kOn;
    return true;
}

bool CCodecVendorManager::IsAudioSessionActive(const wchar_t* programName)
{
    if (!programName)
        return false;
    const std::wstring name = ToLowerCase(programName);
    return std::ranges::any_of(EnumerateDevices(eCapture, DEVICE_STATE_ACTIVE), [&](const ComPtr<IMMDevice>& device) {
        return device && HasActiveSessionOf(*device.Get(), name);
    });
}
