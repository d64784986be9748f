// Audio devices that a test describes and Core Audio's interfaces then serve.
//
//     ScriptedAudio audio;
//     ScriptedDevice& speakers = audio.AddDevice(eRender);
//     speakers.SetMixFormat(6, 44100, 16);
//
// The plain members may be changed at any time and tell nobody. The functions also send the notifications that
// the audio service would, on the calling thread.
#pragma once

#include "Platform/Win32/Com.h"

#include <audiopolicy.h>
#include <devicetopology.h>
#include <endpointvolume.h>
#include <mmdeviceapi.h>

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class ScriptedAudio;

struct ScriptedLevel
{
    float scalar = 1.0f;
    float db = 0.0f;

    static ScriptedLevel FromScalar(float scalar);
    static ScriptedLevel FromDb(float db);
};

struct ScriptedEndpointVolume
{
    ScriptedLevel master;
    std::vector<ScriptedLevel> channels{2};
    bool mute = false;
    std::vector<IAudioEndpointVolumeCallback*> clients;

    // The null GUID stands for another program.
    void Notify(const GUID* eventContext = nullptr) const;
};

// A part of the adapter's topology: a connector when it has a connector type, else a subunit with its nodes.
struct ScriptedPart
{
    struct Volume
    {
        float minDb = -60.0f;
        float maxDb = 0.0f;
        std::vector<float> levelsDb{0.0f, 0.0f};
    };

    std::wstring name = {};
    std::optional<ConnectorType> connector = {};
    GUID subtype = {};
    std::optional<Volume> volume = {};
    std::optional<bool> mute = {};
    bool autoGain = false;
    bool broken = false;   // cannot tell its type
    bool withheld = false; // the list of the part that it feeds fails to hand it out
    std::list<ScriptedPart> sources = {};
    std::vector<ScriptedPart*> sharedSources = {}; // listed after the own sources
    std::vector<IControlChangeNotify*> clients = {};

    // Adds a part that feeds this one, and answers it.
    ScriptedPart& FedBy(ScriptedPart source) { return sources.emplace_back(std::move(source)); }
    // A part that is in the topology already feeds this one too: a second path to it, or a cycle.
    void AlsoFedBy(ScriptedPart& source) { sharedSources.push_back(&source); }
    void Notify(const GUID* eventContext = nullptr) const;
};

struct ScriptedSession
{
    std::wstring identifier;
    AudioSessionState state = AudioSessionStateActive;
};

// VT_EMPTY, VT_UI4, VT_LPWSTR or VT_BLOB.
using ScriptedProperty = std::variant<std::monostate, uint32_t, std::wstring, std::vector<BYTE>>;

struct ScriptedDevice
{
    ScriptedAudio& audio;
    EDataFlow flow;
    std::string guid;
    std::string id;
    DWORD state = DEVICE_STATE_ACTIVE;
    HRESULT openStoreResult = S_OK;
    std::optional<ScriptedEndpointVolume> volume = ScriptedEndpointVolume{};
    std::optional<ScriptedPart> jack = {}; // what the endpoint is connected to; no topology without it
    std::vector<ScriptedSession> sessions = {};
    std::list<std::pair<PROPERTYKEY, ScriptedProperty>> properties = {};

    ScriptedProperty GetProperty(const PROPERTYKEY& key) const;
    void SetProperty(const PROPERTYKEY& key, ScriptedProperty value);
    void SetMixFormat(WORD channels, DWORD rate, WORD bits);
    void SetVendorMark(ScriptedProperty mark);
    void SetVendorCaptureMark(ScriptedProperty mark);
    void SetState(DWORD newState);

    // The endpoint's key below HKEY_LOCAL_MACHINE, which exists only once a test writes to it.
    std::string KeyPath() const;

    // Writes the "disable system effects" value there: use a ScratchRegistry.
    void SetEffectsDisabled(bool disabled) const;
};

// While it lives, the creating thread is in a COM apartment and its device enumerator is this one, also for a DLL
// that the test loads. It fails the test when an interface or a registration outlives it.
class ScriptedAudio
{
public:
    ScriptedAudio();
    ~ScriptedAudio();

    // An active device with 2 channels, 48000 Hz and 16 bits. The first of each data flow is its default.
    ScriptedDevice& AddDevice(EDataFlow flow = eRender);

    // The enumerator forgets the device; what was handed out before goes on working.
    void RemoveDevice(const ScriptedDevice& device);

    // For the multimedia role, the only one that has a default. Null for none.
    void SetDefault(EDataFlow flow, ScriptedDevice* device);

    // What the enumerator serves.
    std::vector<ScriptedDevice*> devices;
    std::map<EDataFlow, ScriptedDevice*> defaults;
    std::vector<IMMNotificationClient*> clients;

private:
    ComApartment m_apartment;
    std::list<ScriptedDevice> m_everAdded;
    DWORD m_registration = 0;
};
