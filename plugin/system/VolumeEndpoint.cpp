/*
 * Passes volume and mute calls to the endpoint's IAudioEndpointVolume. Each volume call lets
 * HasChannel choose between a single channel and the master level. HasChannel uses the interface
 * without a test, so its callers check m_volume first. The getters answer 0, 0 dB or FALSE when
 * the interface is absent or its call fails.
 */
#include "plugin/system/VolumeEndpoint.h"

#include <cmath>

bool CVolumeEndpoint::SetEndpointVolume(IAudioEndpointVolume* volume)
{
    m_volume = volume;
    return volume != nullptr;
}

bool CVolumeEndpoint::RegisterNotification(CVolumeComNotification* sink)
{
    return !m_volume || SUCCEEDED(m_volume->RegisterControlChangeNotify(sink));
}

bool CVolumeEndpoint::UnregisterNotification(CVolumeComNotification* sink)
{
    return !m_volume || SUCCEEDED(m_volume->UnregisterControlChangeNotify(sink));
}

bool CVolumeEndpoint::SetVolumePercent(uint32_t percent, const GUID* eventContext, int channel)
{
    if (!m_volume)
        return true;
    // 25 percent becomes 0.25 on the endpoint's own tapered scale, which is not linear in
    // amplitude as the percentages of the topology nodes are.
    const auto scalar = static_cast<float>(percent / 100.0);
    return SUCCEEDED(HasChannel(channel) ? m_volume->SetChannelVolumeLevelScalar(channel, scalar, eventContext)
                                         : m_volume->SetMasterVolumeLevelScalar(scalar, eventContext));
}

bool CVolumeEndpoint::SetVolumeDb(float levelDb, const GUID* eventContext, int channel)
{
    if (!m_volume)
        return true;
    return SUCCEEDED(HasChannel(channel) ? m_volume->SetChannelVolumeLevel(channel, levelDb, eventContext)
                                         : m_volume->SetMasterVolumeLevel(levelDb, eventContext));
}

int CVolumeEndpoint::GetVolumePercent(int channel) const
{
    if (!m_volume)
        return 0;
    float scalar = 0.0f;
    const HRESULT result = HasChannel(channel) ? m_volume->GetChannelVolumeLevelScalar(channel, &scalar)
                                               : m_volume->GetMasterVolumeLevelScalar(&scalar);
    // Rounded to the nearest, because a float seldom holds a percentage exactly: 29 percent is
    // stored as slightly less than 0.29, and cutting off the fraction would read it back as 28.
    return SUCCEEDED(result) ? static_cast<int>(std::floor(scalar * 100.0 + 0.5)) : 0;
}

float CVolumeEndpoint::GetVolumeDb(int channel) const
{
    if (!m_volume)
        return 0.0f;
    float levelDb = 0.0f;
    const HRESULT result = HasChannel(channel) ? m_volume->GetChannelVolumeLevel(channel, &levelDb)
                                               : m_volume->GetMasterVolumeLevel(&levelDb);
    return SUCCEEDED(result) ? levelDb : 0.0f;
}

bool CVolumeEndpoint::SetMute(BOOL mute, const GUID* eventContext)
{
    // Unlike the volume setters, this answers false without an interface.
    return m_volume && SUCCEEDED(m_volume->SetMute(mute, eventContext));
}

BOOL CVolumeEndpoint::GetMute() const
{
    BOOL mute = FALSE;
    return m_volume && SUCCEEDED(m_volume->GetMute(&mute)) && mute;
}

bool CVolumeEndpoint::HasChannel(int channel) const
{
    UINT count = 0;
    // The count is asked for on each call. When that fails, the endpoint counts as having no such
    // channel and the caller takes the master level.
    return channel >= 0 && SUCCEEDED(m_volume->GetChannelCount(&count)) && static_cast<UINT>(channel) < count;
}
