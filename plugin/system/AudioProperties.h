// Follows the endpoint that the panel serves: its mix format, and whether effects are disabled on it.
#pragma once

#include "Platform/Vista/Shared/endpoints/Endpoint.h"
#include "Platform/Win32/Com.h"

#include <mmdeviceapi.h>
#include <mmreg.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

// Called on threads of the audio service.
class CPropChangeEvent
{
public:
    virtual void OnPropChange() = 0;
    virtual void OnPropertyValueChanged(const wchar_t* deviceId, PROPERTYKEY key) = 0;
    virtual void OnDeviceStateChanged(const wchar_t* deviceId, DWORD state) = 0;
    virtual void OnDefaultDeviceChanged(EDataFlow flow, ERole role, const wchar_t* deviceId) = 0;

protected:
    ~CPropChangeEvent() = default;
};

// Whether an effect of that format level can process the format. With strictRate, rates above 96 kHz need
// one level more.
bool IsWithinFormatLimits(const WAVEFORMATEX& format, int32_t formatLevel, bool strictRate);

// Used on one thread, which keeps COM initialised from the first Refresh until Reset or destruction.
class CAudioProperties final : public EmbeddedComObject<IMMNotificationClient>
{
public:
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(const wchar_t* deviceId, DWORD state) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(const wchar_t* deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(const wchar_t* deviceId) override;
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, const wchar_t* deviceId) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(const wchar_t* deviceId, PROPERTYKEY key) override;

    ~CAudioProperties() override;

    // True when the format differs from the one last seen. The endpoint, once found, is kept until Reset, even
    // when the default endpoint or the device id changes.
    bool Refresh();

    // Forgets the endpoint and the format, and ends the notifications. The device id stays.
    void Reset();

    // A null or empty id means the default endpoint. At most 259 characters are kept.
    void SetDeviceId(const char* deviceId);
    const char* GetDeviceId() const { return m_deviceId; }

    // Refreshes first. All zero while no format is known.
    const WAVEFORMATEXTENSIBLE& GetMixFormat();

    // Reads the endpoint's present state; false while there is no endpoint.
    bool AreEffectsDisabled();

    // Judges the format last seen. No format is supported while the effects are disabled.
    bool IsFormatSupported(int32_t formatLevel, bool strictRate);

    // The listener is not owned; a second call replaces it.
    bool Register(CPropChangeEvent* listener);
    bool Unregister();

    // With 0, follows the codec vendor's built-in speakers, or the default endpoint when there are none.
    // Any other value does nothing.
    void SelectSpeakerEndpoint(int32_t select);

    // S_FALSE, with the form factor untouched, when there is no such device.
    static HRESULT GetFormFactor(const wchar_t* deviceId, uint32_t* formFactor);

    std::string GetDefaultDeviceId() const;

private:
    void OpenEndpoint();

    WAVEFORMATEXTENSIBLE m_format{};
    std::atomic<CPropChangeEvent*> m_listener = nullptr;
    ComPtr<IPropertyStore> m_properties;
    char m_deviceId[MAX_PATH] = {};
    std::optional<CMyEndpoint> m_endpoint;
    EDataFlow m_flow = eRender;

    // A registration lasts only as long as its enumerator, which holds no reference to its clients.
    ComPtr<IMMDeviceEnumerator> m_registeredWith;
    ComPtr<IMMNotificationClient> m_registration;
};
