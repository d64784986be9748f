// One volume target of an audio device, and the COM sink through which it reports changes.
#pragma once

#include "Platform/Win32/Com.h"

#include <devicetopology.h>
#include <endpointvolume.h>

#include <cstdint>
#include <string>

class CSystemVolumeControl;

// As a channel: the master level.
inline constexpr int kAllChannels = -1;

// The notifications arrive on threads of the audio service.
class CVolumeComNotification final : public EmbeddedComObject<IControlChangeNotify, IAudioEndpointVolumeCallback>
{
public:
    explicit CVolumeComNotification(const CSystemVolumeControl* owner) : m_owner{owner} {}

    HRESULT STDMETHODCALLTYPE OnNotify(DWORD senderProcessId, const GUID* eventContext) override;
    HRESULT STDMETHODCALLTYPE OnNotify(AUDIO_VOLUME_NOTIFICATION_DATA* data) override;

private:
    HRESULT Forward(const GUID* eventContext) const;

    const CSystemVolumeControl* m_owner;
};

// The base itself controls nothing. The event context of a change comes back in its notifications.
class CSingleControl
{
public:
    virtual ~CSingleControl() = default;

    virtual bool RegisterNotification(CVolumeComNotification* /*sink*/) { return false; }
    virtual bool UnregisterNotification(CVolumeComNotification* /*sink*/) { return false; }
    virtual bool SetVolumePercent(uint32_t /*percent*/, const GUID* /*eventContext*/, int /*channel*/) { return false; }
    virtual bool SetVolumeDb(float /*levelDb*/, const GUID* /*eventContext*/, int /*channel*/) { return false; }
    virtual int GetVolumePercent(int /*channel*/) const { return 0; }
    virtual bool SetMute(BOOL /*mute*/, const GUID* /*eventContext*/) { return false; }
    virtual BOOL GetMute() const { return FALSE; }
    virtual float GetVolumeDb(int /*channel*/) const { return 0.0f; }
    virtual std::wstring GetName() const { return {}; }
};
