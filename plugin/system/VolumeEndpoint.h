// The volume of an endpoint as the Windows mixer shows it.
#pragma once

#include "plugin/system/SingleControl.h"

// A channel that the endpoint does not have means the master level. Without an endpoint interface the volume
// setters and the notification calls do nothing and answer true.
class CVolumeEndpoint final : public CSingleControl
{
public:
    bool RegisterNotification(CVolumeComNotification* sink) override;
    bool UnregisterNotification(CVolumeComNotification* sink) override;
    bool SetVolumePercent(uint32_t percent, const GUID* eventContext, int channel) override;
    bool SetVolumeDb(float levelDb, const GUID* eventContext, int channel) override;
    int GetVolumePercent(int channel) const override;
    bool SetMute(BOOL mute, const GUID* eventContext) override;
    BOOL GetMute() const override;
    float GetVolumeDb(int channel) const override;

    // Takes a reference of its own. True when an interface is held afterwards.
    bool SetEndpointVolume(IAudioEndpointVolume* volume);

private:
    bool HasChannel(int channel) const;

    ComPtr<IAudioEndpointVolume> m_volume;
};
