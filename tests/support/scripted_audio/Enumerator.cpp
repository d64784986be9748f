/*
 * Plays the system's device enumerator over a ScriptedAudio. The factory makes Enumerators, which
 * filter or look up ScriptedDevices and wrap each one handed out in a new Device. A Device opens a
 * PropertyStore or activates the volume, topology or session objects. The wrappers refer to the
 * scripted data, which must outlive them, and two wrappers of one device share its state.
 */
#include "tests/support/scripted_audio/Objects.h"

#include "Platform/Win32/WideText.h"

#include <shlwapi.h>

namespace scripted
{
namespace
{

// As in Windows, the store must be opened for writing, and nothing is kept before Commit.
class PropertyStore final : public Object<IPropertyStore>
{
public:
    PropertyStore(ScriptedDevice& device, DWORD access) : m_device{device}, m_access{access} {}

    STDMETHODIMP GetValue(const PROPERTYKEY& key, PROPVARIANT* value) override
    {
        *value = {};
        // A property of none of the types below leaves the value VT_EMPTY, and the call still
        // succeeds.
        const ScriptedProperty property = m_device.GetProperty(key);
        if (const auto* number = std::get_if<uint32_t>(&property))
        {
            value->vt = VT_UI4;
            value->ulVal = *number;
        }
        else if (const auto* text = std::get_if<std::wstring>(&property))
        {
            value->vt = VT_LPWSTR;
            AnswerText(&value->pwszVal, *text);
        }
        else if (const auto* bytes = std::get_if<std::vector<BYTE>>(&property))
        {
            value->vt = VT_BLOB;
            // Texts and blobs come from the COM task allocator, since the caller frees them with
            // PropVariantClear.
            value->blob = {static_cast<ULONG>(bytes->size()), static_cast<BYTE*>(CoTaskMemAlloc(bytes->size()))};
            std::ranges::copy(*bytes, value->blob.pBlobData);
        }
        return S_OK;
    }

    STDMETHODIMP SetValue(const PROPERTYKEY& key, const PROPVARIANT& value) override
    {
        // STGM_READ is zero, so it is compared as a whole value and cannot be tested as a bit.
        if (m_access == STGM_READ)
            return STG_E_ACCESSDENIED;
        if (value.vt != VT_UI4)
            return E_NOTIMPL;
        // Queued in call order, so Commit applies a key set to 1 and then 2 in that order. A store
        // released without Commit drops its queue.
        m_pending.emplace_back(key, value.ulVal);
        return S_OK;
    }

    STDMETHODIMP Commit() override
    {
        // The exchange empties the queue up front, so a second Commit does not write the same
        // values again.
        for (const auto& [key, number] : std::exchange(m_pending, {}))
            m_device.SetProperty(key, number);
        return S_OK;
    }

    UNSCRIPTED(GetCount, DWORD*)
    UNSCRIPTED(GetAt, DWORD, PROPERTYKEY*)

private:
    ScriptedDevice& m_device;
    DWORD m_access;
    std::vector<std::pair<PROPERTYKEY, uint32_t>> m_pending;
};

class Device final : public Object<IMMDevice, IMMEndpoint>
{
public:
    explicit Device(ScriptedDevice& device) : m_device{device} {}

    STDMETHODIMP Activate(REFIID iid, DWORD, PROPVARIANT*, void** object) override
    {
        ComPtr<IUnknown> made;
        // A device without a volume or a jack answers E_NOINTERFACE for that interface, while a
        // session manager can be had from any device.
        if (iid == __uuidof(IAudioEndpointVolume) && m_device.volume)
            made = MakeEndpointVolume(*m_device.volume);
        else if (iid == __uuidof(IDeviceTopology) && m_device.jack)
            made = MakeTopology(*m_device.jack);
        else if (iid == __uuidof(IAudioSessionManager2))
            made = MakeSessionManager(m_device.sessions);
        *object = nullptr;
        // QueryInterface takes the caller's reference; the one in `made` goes when the method
        // returns.
        return made ? made->QueryInterface(iid, object) : E_NOINTERFACE;
    }

    STDMETHODIMP OpenPropertyStore(DWORD access, IPropertyStore** store) override
    {
        *store = nullptr;
        // A script can make the opening fail by setting a failure code, which is passed on as it
        // is.
        return FAILED(m_device.openStoreResult) ? m_device.openStoreResult
                                                : HandOut<PropertyStore>(store, m_device, access);
    }

    STDMETHODIMP GetId(LPWSTR* id) override { return AnswerText(id, ToWide(m_device.id)); }
    STDMETHODIMP GetState(DWORD* state) override { return Answer(state, m_device.state); }
    STDMETHODIMP GetDataFlow(EDataFlow* flow) override { return Answer(flow, m_device.flow); }

private:
    ScriptedDevice& m_device;
};

// Null stands for "no such device", so callers pass the result of a lookup without testing it.
HRESULT HandOutDevice(IMMDevice** out, ScriptedDevice* device)
{
    *out = nullptr;
    return device ? HandOut<Device>(out, *device) : E_NOTFOUND;
}

class Collection final : public Object<IMMDeviceCollection>
{
public:
    explicit Collection(std::vector<ScriptedDevice*> devices) : m_devices{std::move(devices)} {}

    STDMETHODIMP GetCount(UINT* count) override { return Answer(count, m_devices.size()); }

    STDMETHODIMP Item(UINT index, IMMDevice** device) override
    {
        return HandOutDevice(device, index < m_devices.size() ? m_devices[index] : nullptr);
    }

private:
    std::vector<ScriptedDevice*> m_devices;
};

class Enumerator final : public Object<IMMDeviceEnumerator>
{
public:
    explicit Enumerator(ScriptedAudio& audio) : m_audio{audio} {}

    STDMETHODIMP EnumAudioEndpoints(EDataFlow flow, DWORD stateMask, IMMDeviceCollection** collection) override
    {
        // A copy is filtered, which leaves the script's own list whole. The collection keeps this
        // selection even if a device's state changes later, though its devices answer with their
        // present state.
        std::vector<ScriptedDevice*> devices = m_audio.devices;
        std::erase_if(devices, [&](const ScriptedDevice* each) {
            // The mask is a set of state bits: an unplugged device (8) is dropped when only active
            // ones (1) are asked for, and kept for a mask of 9.
            return (flow != eAll && each->flow != flow) || (each->state & stateMask) == 0;
        });
        return HandOut<Collection>(collection, std::move(devices));
    }

    STDMETHODIMP GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** device) override
    {
        // Only the multimedia role has a default; the other roles get E_NOTFOUND.
        return HandOutDevice(device, role == eMultimedia ? m_audio.defaults[flow] : nullptr);
    }

    STDMETHODIMP GetDevice(LPCWSTR id, IMMDevice** device) override
    {
        const auto found = std::ranges::find(m_audio.devices, ToNarrow(id), &ScriptedDevice::id);
        return HandOutDevice(device, found == m_audio.devices.end() ? nullptr : *found);
    }

    STDMETHODIMP RegisterEndpointNotificationCallback(IMMNotificationClient* client) override
    {
        return AddClient(m_audio.clients, client);
    }

    STDMETHODIMP UnregisterEndpointNotificationCallback(IMMNotificationClient* client) override
    {
        return RemoveClient(m_audio.clients, client);
    }

private:
    ScriptedAudio& m_audio;
};

class Factory final : public Object<IClassFactory>
{
public:
    explicit Factory(ScriptedAudio& audio) : m_audio{audio} {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override
    {
        // The temporary reference ends with this statement, leaving the caller's as the only one.
        return MakeComObject<Enumerator>(m_audio)->QueryInterface(iid, object);
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    ScriptedAudio& m_audio;
};

} // namespace

// SHStrDupW allocates with CoTaskMemAlloc, so CoTaskMemFree releases the copy. The text ends at
// its first null character.
HRESULT AnswerText(LPWSTR* out, const std::wstring& text)
{
    return SHStrDupW(text.c_str(), out);
}

ComPtr<IUnknown> MakeEnumeratorFactory(ScriptedAudio& audio)
{
    return MakeComObject<Factory>(audio).Get();
}

} // namespace scripted
