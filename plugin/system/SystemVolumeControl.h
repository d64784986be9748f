// The system volume and mute state of one audio device, so that the meters can show what reaches the speakers.
#pragma once

#include "plugin/system/SingleControl.h"
#include "plugin/system/TopologyWalk.h"

#include <atomic>
#include <cstdint>

// Speakers is the endpoint's master volume; the others are the topology's volume nodes of that name.
enum class VolumePartKind : int32_t
{
    Speakers,
    Front,
    Rear,
    Side,
    Subwoofer,
    Center,
};

class CVolumeNotification
{
public:
    // Someone else changed the volume or the mute state. Called on a thread of the audio service.
    virtual void OnVolumeChange() = 0;

protected:
    ~CVolumeNotification() = default;
};

// Used on one thread, which keeps COM initialised from Build until this object is gone.
class CSystemVolumeControl
{
public:
    CSystemVolumeControl();
    virtual ~CSystemVolumeControl();

    CSystemVolumeControl(const CSystemVolumeControl&) = delete;
    CSystemVolumeControl& operator=(const CSystemVolumeControl&) = delete;

    // Adds the device's control of that kind when it has one. A null or empty id means the default render
    // endpoint. Always answers 1.
    int Build(const char* deviceId, VolumePartKind kind);

    // Covers the controls built so far; null ends the notifications. The listener is not owned.
    void SetListener(CVolumeNotification* listener);

    // These act on the first control. Without one they answer false, 0 or 0 dB.
    bool SetVolumePercent(uint32_t percent, int channel);
    bool SetVolumeDb(float levelDb, int channel);
    int GetVolumePercent(int channel) const;
    float GetVolumeDb() const;
    bool SetMute(BOOL mute);
    BOOL GetMute() const;

private:
    friend class CVolumeComNotification;
    void ReportChange(const GUID* eventContext) const;

    CVolumeComNotification m_sink{this};
    std::atomic<CVolumeNotification*> m_listener = nullptr;
    ControlList m_controls;
    GUID m_eventContext{}; // marks this object's own changes
};
