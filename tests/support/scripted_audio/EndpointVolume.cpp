/*
 * Plays an endpoint's volume control over a ScriptedEndpointVolume, so what a caller sets shows up
 * in that data and what a script puts there is what the getters answer. The four level setters
 * turn decibels or a scalar into a ScriptedLevel and meet in Set, which checks, stores and then
 * notifies. The object keeps only a reference, so the data must outlive it.
 */
#include "tests/support/scripted_audio/Objects.h"

namespace scripted
{
namespace
{

class EndpointVolume final : public Object<IAudioEndpointVolume>
{
public:
    explicit EndpointVolume(ScriptedEndpointVolume& volume) : m_volume{volume} {}

    STDMETHODIMP RegisterControlChangeNotify(IAudioEndpointVolumeCallback* client) override
    {
        return AddClient(m_volume.clients, client);
    }

    STDMETHODIMP UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* client) override
    {
        return RemoveClient(m_volume.clients, client);
    }

    STDMETHODIMP SetMasterVolumeLevel(float db, LPCGUID context) override
    {
        return Set(&m_volume.master, ScriptedLevel::FromDb(db), context);
    }

    STDMETHODIMP SetMasterVolumeLevelScalar(float scalar, LPCGUID context) override
    {
        return Set(&m_volume.master, ScriptedLevel::FromScalar(scalar), context);
    }

    STDMETHODIMP SetChannelVolumeLevel(UINT channel, float db, LPCGUID context) override
    {
        // An unknown channel needs no check here: Channel gives null and Set turns that into
        // E_INVALIDARG.
        return Set(Channel(channel), ScriptedLevel::FromDb(db), context);
    }

    STDMETHODIMP SetChannelVolumeLevelScalar(UINT channel, float scalar, LPCGUID context) override
    {
        return Set(Channel(channel), ScriptedLevel::FromScalar(scalar), context);
    }

    STDMETHODIMP GetChannelVolumeLevel(UINT channel, float* db) override
    {
        return Channel(channel) ? Answer(db, Channel(channel)->db) : E_INVALIDARG;
    }

    STDMETHODIMP GetChannelVolumeLevelScalar(UINT channel, float* scalar) override
    {
        return Channel(channel) ? Answer(scalar, Channel(channel)->scalar) : E_INVALIDARG;
    }

    STDMETHODIMP SetMute(BOOL mute, LPCGUID context) override
    {
        // Stored before Notify, and notified even when the value is the same as before.
        m_volume.mute = mute;
        m_volume.Notify(context);
        return S_OK;
    }

    STDMETHODIMP GetChannelCount(UINT* count) override { return Answer(count, m_volume.channels.size()); }
    STDMETHODIMP GetMasterVolumeLevel(float* db) override { return Answer(db, m_volume.master.db); }
    STDMETHODIMP GetMasterVolumeLevelScalar(float* scalar) override { return Answer(scalar, m_volume.master.scalar); }
    STDMETHODIMP GetMute(BOOL* mute) override { return Answer(mute, m_volume.mute); }

    UNSCRIPTED(GetVolumeStepInfo, UINT*, UINT*)
    UNSCRIPTED(VolumeStepUp, LPCGUID)
    UNSCRIPTED(VolumeStepDown, LPCGUID)
    UNSCRIPTED(QueryHardwareSupport, DWORD*)
    UNSCRIPTED(GetVolumeRange, float*, float*, float*)

private:
    ScriptedLevel* Channel(UINT channel) const
    {
        return channel < m_volume.channels.size() ? &m_volume.channels[channel] : nullptr;
    }

    // The context is handed on to Notify with the change. The level is stored first, so a read
    // made during the notification finds the new one.
    HRESULT Set(ScriptedLevel* target, ScriptedLevel level, const GUID* context) const
    {
        // A refused level, such as a scalar of 1.5, changes nothing and notifies nobody.
        if (!target || level.scalar > 1.0f)
            return E_INVALIDARG;
        *target = level;
        m_volume.Notify(context);
        return S_OK;
    }

    ScriptedEndpointVolume& m_volume;
};

} // namespace

ComPtr<IUnknown> MakeEndpointVolume(ScriptedEndpointVolume& volume)
{
    return MakeComObject<EndpointVolume>(volume).Get();
}

} // namespace scripted
