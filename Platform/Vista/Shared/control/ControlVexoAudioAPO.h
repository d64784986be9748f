// The controller of one APO type. Every value has three layers in the registry: the factory presets, the user's
// values in the key of each mode, and the running values in the General key, which are also sent to the effect.
// ZarvoFX.h gives the operations' contracts. One thread at a time may use a controller. Each store and the message that
// carries it are one step against the other clients of the effect, in this process and in others.
#pragma once

#include "Platform/Vista/Shared/catalogue/ParamsMap.h"
#include "Platform/Vista/Shared/control/BypassBrackets.h"
#include "Platform/Vista/Shared/control/ChangeEvent.h"
#include "Platform/Vista/Shared/control/OwedEnds.h"
#include "Platform/Vista/Shared/control/ZarvoVexoAudioGeneric.h"
#include "Platform/Vista/Shared/ipc/APORuntimeData.h"
#include "Platform/Vista/Shared/ipc/EffectMessages.h"
#include "Platform/Vista/Shared/ipc/ExternalComm.h"
#include "Platform/Vista/Shared/registry/KeyPaths.h"
#include "Platform/Vista/Shared/window/GenericWindow.h"
#include "presets/model/VexoAudioPresetSet.h"
#include "presets/store/VexoAudioRegistryPreset.h"

#include <atomic>
#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stack>
#include <string>
#include <vector>

class CZarvoFXImpl final : public CZarvoVexoAudioGeneric, public CGenericWindow
{
public:
    explicit CZarvoFXImpl(EAPOType type);
    ~CZarvoFXImpl() override;

    // What follows a ';' in the name selects the stream, or is the path of an external module. The extra text, which
    // may be null, is a module's path, a custom effect's registration name or the name of a processing mode.
    // Answers whether the channel could be opened; the registry can be used either way.
    bool Initialize(const char* name, uint32_t initFlags, const char* extraText) override;
    // Ends the notifications and closes the mode keys. The controller stays usable.
    bool Uninitialize() override;
    bool IsConnectionActive() override;

    // ControlValues.cpp
    bool SetParameter(uint32_t id, double value) override;
    bool GetParameter(uint32_t id, double* value) override;
    bool GetParametersArray(const uint32_t* ids, double* values, uint32_t count) override;
    bool SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) override;
    bool SetChunk(uint32_t id, const uint8_t* data, uint32_t size) override;
    bool GetChunk(uint32_t id, uint8_t* data, uint32_t* size) override;
    bool SetProperty(uint32_t id, const uint8_t* data, uint32_t size) override;
    bool GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size) override;
    bool SetRuntimeData_Value(uint32_t item, int32_t value) override;
    bool GetRuntimeData_Value(uint32_t item, int32_t* value) override;
    bool SetRuntimeData_Text(uint32_t item, const char* text) override;
    bool GetRuntimeData_Text(uint32_t item, char* text, uint32_t capacity) override;
    // True when a counter is above 0. Any of the pointers may be null.
    bool GetCounters(uint32_t* first, uint32_t* second, uint32_t* third, uint32_t* fourth) override;

    // ControlSmoothing.cpp
    bool SetBypassMode(bool on) override;
    bool SetDoubleBufferingMode(int32_t mode, int32_t value) override;
    bool MakeOwedEnds() override;

    // ControlModes.cpp
    bool Preset_SetActive(int32_t output, int32_t sound) override;
    bool Preset_GetActive(int32_t* output, int32_t* sound) override;
    bool Preset_GetSoundMode(int32_t* sound, int32_t output) override;
    bool Preset_SetSoundMode(int32_t sound, int32_t output) override;
    bool Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) override;
    bool Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) override;
    bool Preset_SetProperty(uint32_t id, const uint8_t* data, uint32_t size, int32_t output, int32_t sound) override;
    bool Preset_GetProperty(uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size, int32_t output,
                            int32_t sound) override;
    bool Preset_RevertToDefault(int32_t output, int32_t sound) override;
    bool Preset_SetType(int32_t output, int32_t sound, uint32_t type) override;
    bool Preset_SetTypeEx(int32_t output, int32_t sound, uint32_t setBits, uint32_t clearBits) override;
    bool Preset_GetType(int32_t output, int32_t sound, uint32_t* type) override;

    // ControlFactoryPresets.cpp
    bool Preset_RegisterMem(const uint8_t* blob, uint32_t size, const char* name, uint32_t mode) override;
    bool Preset_RegisterFile(const char* path, const char* name, uint32_t mode) override;
    bool Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) override;
    bool Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type) override;
    bool Preset_GetFlags(int32_t output, int32_t sound, uint32_t* flags) override;
    bool Preset_GetCount(int32_t* outputCount, int32_t* soundCount) override;
    bool Preset_GetName(uint32_t reserved, char* name, uint32_t capacity, int32_t output, int32_t sound,
                        uint32_t type) override;
    bool Preset_GetNameW(wchar_t* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t type) override;
    bool Preset_GetOutputName(char* name, uint32_t capacity, int32_t output) override;

    // ControlNotifications.cpp
    bool RegisterChangeNotification(uint32_t reserved, ParameterChangeCallback callback, void* context) override;
    bool Preset_RegisterChangeNotification(PresetChangeCallback callback, void* context) override;

    // Creates the change events and opens the channel. True does not say that an effect is listening.
    virtual bool ConnectEffect();

    // One call of the API, with all the others that it makes: after one wait for another client in vain, its steps
    // take only a lock that is free at once. A controller built on others holds one on each of them for its own calls.
    class Call
    {
    public:
        explicit Call(CZarvoFXImpl& controller);
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        ~Call();

    private:
        CZarvoFXImpl& m_controller;
    };

private:
    struct Mode
    {
        OutputMode output = 0;
        SoundMode sound = 0;

        auto operator<=>(const Mode&) const = default;
    };

    enum class Smoothing
    {
        DoubleBuffering,
        Bypass,
    };

    template <typename Function>
    struct Subscriber
    {
        Function callback = nullptr;
        void* context = nullptr;
    };

    // One store and the message that carries it, held against the other clients while it lives. It waits for another
    // client no longer than a message waits for the effects, once in a call. A step that was not had still lets its
    // owner store, but not send: the call then answers false, and the sending is owed.
    class Step
    {
    public:
        // `connected` is what ConnectEffect answered, which opens the channel and with it the lock. What any process
        // owes is made first, unless the caller makes it: each message of it in a step of its own, and what needs none
        // in the caller's step.
        enum class OwedEndsMade
        {
            Before,
            ByCaller
        };
        Step(CZarvoFXImpl& controller, bool connected, OwedEndsMade owedEnds = OwedEndsMade::Before);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

        static constexpr int kMostMakingSteps = 4;

        explicit operator bool() const { return m_lock && *m_lock; }
        bool IsConnected() const { return m_connected; }
        bool Excludes() const { return m_lock && m_lock->Excludes(); }
        bool CanSend() const { return *this && m_connected; }

    private:
        bool m_connected;
        std::optional<CInterProcessComm::ClientLock> m_lock;
    };

    // What became of values that went out in steps.
    struct Outcome
    {
        bool held = true;      // every step was had
        bool delivered = true; // and every message reached the effects
    };

    // The items of a message, from `first` on and `count` at most, read while its step is held. Items may be left out.
    using ItemReader = std::function<std::vector<ParameterItem>(uint32_t first, uint32_t count)>;

    // What becomes of a value of VAAP_BYPASS_ALL while brackets may be open.
    enum class BypassValue
    {
        Running, // none is open: it is the running value
        Kept,    // the brackets keep it for the last end, and the effect stays bypassed
        Refused, // some may be open, and without the step their record cannot be changed
    };

    // The value of VAAP_BYPASS_ALL that holds the effect in bypass.
    static constexpr double kBypassed = 1.0;

    void BindEndpoint() const;
    REGSAM RegistryView() const;
    bool ConnectModule();
    void Teardown();

    // For the owner of a step, had or not.
    bool SetRunningValue(const Step& step, uint32_t id, double value);
    bool StoreAndSend(uint32_t id, double value, const Step& step);
    BypassValue TakeBypassValue(const Step& step, double value);
    std::vector<ParameterItem> StoreItems(const Step& step, std::span<const ParameterItem> items);

    bool SendParameterArray(const uint32_t* ids, const double* values, uint32_t count, bool notify);
    Outcome StoreAndSendInSteps(bool connected, uint32_t count, const ItemReader& read);
    // False when the step was not had, the effect is not connected, or it did not read the message in time.
    bool SendUnder(const Step& step, uint32_t size, const CInterProcessComm::MessageWriter& write);
    bool OpenRuntimeData();

    // A bracket of this handle. One that cannot be ended now is owed: see OwedEnds.h.
    bool OpenBracket();
    bool CloseBracket();
    // For the holder of a step that excludes the others: makes what is owed, and ends brackets that only ended
    // processes had open; the kept value comes back when none is left open. It sends at most one message, and answers
    // whether it did.
    bool MakeOwed(const Step& step);
    // Takes the owed ends of brackets and values of VAAP_BYPASS_ALL into `brackets`, oldest first, and answers whether
    // a value was among them.
    static bool TakeOwedBypass(OwedEnds::Look& look, BypassBrackets& brackets);
    // The same in a look of its own, for a change of `brackets` that the caller writes.
    bool MakeOwedBracketEnds(BypassBrackets& brackets, const Step& step);
    // Stores and sends the value that the record gives back, if any, and writes the record: answers whether it sent.
    bool SettleBypass(const BypassBrackets& brackets, bool valueTaken, const Step& step);
    bool ResendOwedValues(OwedEnds::Look& look, const Step& step);
    // The running values become those in force in the active mode, as an activation that was cut short would have
    // left them.
    void StoreValuesInForce();
    bool ResendOwedParameters(OwedEnds::Look& look, const Step& step);
    bool ResendOwedChunk(OwedEnds::Look& look, const Step& step);
    bool MakeOwedSmoothingEnd(OwedEnds::Look& look, const Step& step);
    // In steps of their own, as many as the Step takes; false when one could not be had.
    bool MakeOwedEndsNow(bool connected);
    void EndLeftBrackets(bool connected);
    OwedEnds Owed() const;
    // Before the values that it is for are stored.
    void OweRunningValues();
    void OweSending(std::span<const ParameterItem> items);
    void StoreRunningValue(const Step& step, const ParameterItem& item);

    void ReadFeatures();
    bool BeginSmoothing(int32_t value);
    bool EndSmoothing(int32_t mode, int32_t value);
    // As a step of its own. False when the step could not be had; whether the effect read it is not looked at.
    bool SendSmoothing(int32_t mode, int32_t value);

    void ReadActiveModes();
    Mode ResolveNegative(OutputMode output, SoundMode sound) const;
    Mode ResolveActive(OutputMode output, SoundMode sound) const;
    std::vector<Mode> SelectModes(OutputMode output, SoundMode sound);
    // Null for a mode without a key. The key stays open, and the pointer valid, until m_modeKeys is cleared.
    CVexoAudioRegistryPreset* GetModeKey(Mode mode, bool create);
    CVexoAudioRegistryPreset* FindModeKey(OutputMode output, SoundMode sound);
    SoundMode FindDefaultSoundMode(OutputMode output);
    bool ActivateMode(Mode mode);
    static bool IsDefaultMainPreset(const CVexoAudioPreset& preset);
    static void StoreDefaultType(CVexoAudioRegistryPreset& key, const CVexoAudioPresetSet& presets, Mode mode);
    void StoreActiveOutputMode(OutputMode output);
    void StoreActiveSoundMode(SoundMode sound);
    bool RememberSoundMode(Mode mode);
    void SelectDefaultMode(Mode mode);
    CVexoAudioPreset ActiveSubPresets();
    // Within the step that stores the mode or its type, under the caller's ValuesUnderway: stores the values in force
    // in the active mode as the running values, and answers the ids of those that are to be sent, all when forced.
    struct Applied
    {
        std::vector<uint32_t> ids;
        size_t sent = 0; // of the ids
        bool connected = false;
        bool held = true;      // every step that sent was had
        bool delivered = true; // and every message reached the effects
        bool signal = false;   // a preset was applied
    };
    Applied StoreActivePreset(const Step& step, bool force);
    void StorePresetChunk();
    // Sends one message of the values still to send, as the registry holds them now.
    void SendAppliedPart(Applied& applied, const Step& step);
    // The rest, each message in a step of its own. False when a step could not be had: the sending is then owed.
    bool SendApplied(Applied& applied);
    std::vector<ParameterItem> ActiveValuesOf(std::span<const uint32_t> ids);
    std::vector<ParameterItem> RunningValuesOf(std::span<const uint32_t> ids) const;
    std::vector<uint32_t> CatalogueIds();

    // While the set is empty every call loads it anew, so no pointer into it is kept across one.
    void ReloadDefaultPresets();
    bool LoadDefaultPresets(const std::string& path);
    bool StoreDefaultPresets(std::span<const uint8_t> blob, const char* name) const;
    void PrepareModeKeys(const CVexoAudioPresetSet& presets);
    const CVexoAudioPreset* FindFactoryPreset(Mode mode, uint32_t type = kMainPresetMask);

    void CreateChangeEvents();
    void SignalBothChanges() const;
    bool PrepareNotifications();
    // These three run on the waiter threads.
    void PresetChangeWaiter();
    void ParameterChangeWaiter();
    void PostToWindow(UINT message, std::atomic<bool>& waiting) const;
    LRESULT NotificationWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    CExternalComm m_channel;
    CParamMap m_catalogue;
    CVexoAudioRegistryPreset m_general;

    std::string m_tail;
    std::string m_extraText;
    std::string m_registrationName;
    EAPOType m_type;
    uint32_t m_initFlags = 0;
    EffectKeyPaths m_paths;

    // Whether the caller has this handle's own bypass bracket open; each smoothing by bypass has one more. What all
    // handles have open is in BypassBrackets.
    bool m_bypassOn = false;

    int m_callDepth = 0;
    bool m_waitedInVain = false; // in the outermost Call
    OwedEndsWatch m_owedWatch;

    CVexoAudioPresetSet m_factoryPresets;
    Mode m_active;

    ChangeEvent m_presetChanged;
    Subscriber<PresetChangeCallback> m_presetSubscriber;
    ChangeEvent m_parameterChanged;
    Subscriber<ParameterChangeCallback> m_parameterSubscriber;
    std::atomic<HWND> m_notifiedWindow = nullptr; // the hidden window, as the waiters may read it
    // Set while a message of that kind waits in the window's queue, which then needs no other.
    std::atomic<bool> m_presetNewsWaiting = false;
    std::atomic<bool> m_parameterNewsWaiting = false;

    // What the effects answered, and how many starts of effects the channel had seen then.
    std::optional<uint32_t> m_features;
    uint64_t m_featuresOfServers = 0;
    std::map<Mode, CVexoAudioRegistryPreset> m_modeKeys;
    std::stack<Smoothing> m_smoothing;
    CAPORuntimeData m_runtimeData;
};
