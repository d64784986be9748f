// The volume and mute nodes of one unbranched stretch of a device's signal path.
#pragma once

#include "plugin/system/SingleControl.h"

// Percentages are linear in amplitude between the node's lowest and highest level, and 100 at most. A change
// always goes to every channel; a reading of all channels gives the loudest.
class CVolumeDeviceTopology final : public CSingleControl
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
    std::wstring GetName() const override { return m_name; }

    // These take references of their own. True when a mute or volume interface is held afterwards.
    bool SetMutePart(IPart* part, IAudioMute* mute);
    bool SetVolumePart(IPart* part, IAudioVolumeLevel* level);

private:
    float FiniteLevel(float levelDb) const;

    ComPtr<IPart> m_volumePart;
    ComPtr<IPart> m_mutePart;
    ComPtr<IAudioVolumeLevel> m_level;
    ComPtr<IAudioMute> m_mute;
    std::wstring m_name;
    UINT m_channelCount = 0;
    float m_minDb = 0.0f;
    float m_maxDb = 0.0f;
    float m_minAmplitude = 0.0f;
    float m_maxAmplitude = 0.0f;
};
