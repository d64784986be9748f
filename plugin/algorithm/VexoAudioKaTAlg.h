// The algorithm object: everything that one instance of the panel owns. No audio passes through it; it keeps the
// panel's parameters and the effects in step through the control API.
//
// It is created, used and destroyed on the host's user-interface thread, which it keeps in a COM apartment. It never
// reports a failed call of the control API: a failed read cancels the write or the pull that depends on it.
#pragma once

#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "Platform/Vista/Shared/ipc/MeterIPC.h"
#include "Platform/Win32/Com.h"
#include "framework/algorithm/Algorithm.h"
#include "framework/graphics/Window.h"
#include "plugin/algorithm/EffectIdMap.h"
#include "plugin/algorithm/PanelParameters.h"
#include "plugin/algorithm/TypeRule.h"
#include "plugin/equaliser/Equaliser.h"
#include "plugin/system/AudioProperties.h"
#include "plugin/system/GuiTypes.h"
#include "plugin/system/SystemVolumeControl.h"
#include "plugin/window/CustomTooltip.h"
#include "plugin/window/DraggableClient.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CMyGUI;

class CVexoAudioKaTAlg : public cALGORITHM, public CPropChangeEvent, public CVolumeNotification
{
public:
    static constexpr ZCRGBAColor kGraphColour{0xF5, 0xF5, 0x5A, 0xFF};

    // VexoAudioKaTAlg.cpp: creation, and what the framework asks of every algorithm.

    CVexoAudioKaTAlg(const ZarvoComponentInfo& component, ZTResContainerType* container);
    ~CVexoAudioKaTAlg() override;

    // The caller owns what these three make. They answer null when memory runs out.
    static CVexoAudioKaTAlg* CreateAlgorithm(const ZarvoComponentInfo& component, ZTResContainerType* container);
    CStandardGUI_X* CreateGUI(ZTResContainerType* container) override;
    cControl_X* CreateSpecificControls(CStandardGUI_X* gui, std::string& controlType) override;

    long PrepareScaleFunctionsMapSelf(ScaleFunctionsMap&) override { return kNoErr; }
    long PrepareDisplayFunctionsMapSelf(DisplayFunctionsMap&) override { return kNoErr; }
    void ReceiveText(std::string) override {}

    // The panel polls the endpoint and its volume, and needs no notifications.
    void OnPropChange() override {}
    void OnPropertyValueChanged(const wchar_t*, PROPERTYKEY) override {}
    void OnDeviceStateChanged(const wchar_t*, DWORD) override {}
    void OnDefaultDeviceChanged(EDataFlow, ERole, const wchar_t*) override {}
    void OnVolumeChange() override {}

    void SetDisplayFuncRange(uint32_t first, uint32_t last, uint32_t step, DisplayFunction function);

    // Activation.cpp: the connection to the effects, the timer and the idle call.

    // Connects to the effects the first time, and brings a GUI into step the first time that it is activated.
    void OnFirstActivate();
    void DoIdle(short visible) override;

    // Lets go of the GUI and its windows, so that it can be deleted. The effects stay connected.
    void ReleaseGUI();

    // The speech tooltip's regions lie in the window, so they follow the panel when the host moves it.
    void MoveSpeechTooltip();

    // PanelWindow.cpp: the panel's windows, tooltips, texts and message boxes.

    // Null without a GUI that has a window. A panel window without a parent counts as its own.
    HWND GetPanelWindow() const;
    HWND GetPanelParentWindow() const;
    HWND GetTopLevelWindow() const;
    HINSTANCE GetResourceModule() const;

    bool HasTooltip() const { return m_tooltip.Exists(); }
    void SetSliderDragging(bool dragging) { m_sliderDragging = dragging; }

    // A caller may put these around a series of changes. The panel paints only when idle, so they have nothing to do.
    void BeginPanelUpdate() {}
    void EndPanelUpdate() {}

    // Calls the callback that the host left in its window record; 0 when it left none.
    long CallHost(long first, long second, void* third) const;

    // Shows a text of the string table as the label of a parameter's controls. With `reuse`, labels that an earlier
    // call made are kept and given the new text.
    void SetWideLabelFromString(uint32_t parameter, UINT stringId, bool upperCase, bool reuse);
    void SetGraphColour();

    // ParameterActions.cpp: from a control to the effect, and back.

    long HandleParamChange(long parameter) override;

    // RestoredValues.cpp: what the host sets before the first connection waits for it, and is in force after it.

    // Every parameter but the factory reset, which has no effect to reset before the first connection.
    long AcceptsParam(long parameter) override;

    // A setup buffer has restored a setup, or a chunk the active setup or both. Before the first connection all their
    // savable values wait for the effect, also those that the panel showed already, each in its own setup.
    void KeepRestoredSetup(EPluginSetup setup);
    void KeepRestoredChunk(std::string_view chunk);

    // EqualiserGraph.cpp

    long RecalcAllCoefficients() override;
    long UpdateGraph(long parameter) override;
    ETranslateTextRetType TranslateTextToRealWorld(unsigned long parameter, const std::string& text,
                                                   double& value) const override;
    BUFFER_HEADER* CreateProcessBuffers() override;
    void AdjustBufferSizes() override;

    // Draws a band as a shelf until it is next recalculated, and brings its Q within a shelf's limits.
    void RecalcAsShelf(int channelSet, int band, ShelfSide side);

    // PanelMeters.cpp

    void ReadMeters(ZCMeterManager::sMeter* meters, unsigned long count, bool reset) override;

protected:
    // Before the first connection, a copy waits for the effect as a setup buffer restored into that setup does.
    void CopySetupSelf(long from, long to) override;
    long InitDataSelf() override;
    void DisposeSelf() override;

private:
    static constexpr int kChannelSetCount = 1;
    static constexpr int32_t kFormatLevel = 4;

    // Bits of the "VexoAudioOptions" setting.
    static constexpr uint32_t kOptionStrictSampleRate = 0x01;
    static constexpr uint32_t kOptionSpeechTooltip = 0x10;

    // Indices within a GUI group.
    static constexpr uint8_t kGuiIndexVexoAudio = 1;
    static constexpr uint8_t kGuiIndexVexoVolume = 2;

    struct Mode
    {
        int32_t output;
        int32_t sound;
    };

    enum class ValueSource
    {
        Current,
        Defaults
    };

    // What a host restored before the first connection was decided then: it asks the user nothing when it is written.
    enum class ChangeOrigin
    {
        Now,
        Restored
    };

    // Parameters with their values.
    using KeptValues = std::vector<std::pair<uint32_t, double>>;

    enum class WindowRequest
    {
        None,
        Minimize,
        Close
    };

    // The GUI type that the product was installed with, which need not be the one that the host asked for.
    struct InstalledGuiType
    {
        uint8_t group = 0;
        uint8_t reserved[2] = {};
        uint8_t index = 0;
    };

    struct SetupListener final : ZCAlgorithmListener
    {
        explicit SetupListener(CVexoAudioKaTAlg& owner) : algorithm{owner} {}
        void ActiveSetupChanged(EPluginSetup) override { algorithm.OnActiveSetupChanged(); }

        CVexoAudioKaTAlg& algorithm;
    };

    // VexoAudioKaTAlg.cpp. Values are those of the active setup.
    sCONTROL_PARAM& Param(uint32_t parameter) { return m_params.at(parameter); }
    double ValueOf(uint32_t parameter) const { return m_params.at(parameter).realWorld[m_activeSetup]; }
    void MarkChanged(uint32_t parameter) { Param(parameter).updateState = kParamChanged; }
    void SetDisabled(uint32_t parameter, bool disabled);
    void ShowChoice(uint32_t parameter, double choice);
    bool HasGuiFlag(uint32_t flag) const;
    void LoadFullResetDefaults();
    void TakeDefaults(const sPresetData& preset);

    // Activation.cpp
    void BuildEffectIdMap();
    void ConnectToEffects();
    void FindEndpoint();
    void ReadEffectState();
    void StartTimer();
    void StopTimer();
    static void CALLBACK PanelTimerProc(HWND window, UINT message, UINT_PTR timerId, DWORD time) noexcept;
    void OnPanelTimer();
    void ServeWindowRequest();

    // PanelWindow.cpp
    CMyGUI* GetPanelGUI() const;
    void TakeOverWindow();
    void AttachHitTesters();
    void DetachHitTesters();
    void AddSpeechTooltip();
    std::vector<RECT> SpeechTooltipRegions();
    void ShowProductText();
    void ShowProductLogo();
    std::wstring LoadText(UINT stringId, int capacity) const;
    int ShowMessageBox(const std::wstring& text, UINT style);

    // RestoredValues.cpp
    static bool ReachesEffect(uint32_t parameter);
    void KeepForEffect(uint32_t parameter, EPluginSetup setup);
    void WriteRestoredValues();

    // ParameterActions.cpp
    bool ApplyParamAction(uint32_t parameter, double value, ChangeOrigin origin);
    void WriteToEffect(uint32_t parameter, double value, Mode mode);
    void ApplyMasterSwitch(double bypass, ChangeOrigin origin);
    std::optional<std::wstring> FindDeviceMessage();
    void RestoreFactorySettings();
    void PullMappedParameters(ValueSource source);
    void PullParameter(ValueSource source, uint32_t parameter, uint32_t effectId, Mode mode);
    void ShowDefaultsOfUnknownBands();
    std::optional<double> ReadFromEffect(ValueSource source, uint32_t effectId, Mode mode) const;
    void ShowValue(uint32_t parameter, double value);

    // SoundModes.cpp
    int32_t GetActiveOutputMode() const;
    int32_t GetActiveSoundMode() const;
    int32_t GetRememberedSoundMode() const;
    void SetRememberedSoundMode(int32_t sound);
    int32_t GetEffectiveOutputMode() const;
    int32_t GetEffectiveSoundMode() const;
    Mode GetEffectiveMode() const;
    Mode GetShownMode() const;
    bool IsActiveModeEnabled() const;
    void BuildPresetNameList();
    std::string GetModeName(Mode mode) const;
    int32_t CountSoundModes(int32_t output) const;
    std::vector<Mode> ListModes() const;
    void BuildSoundModeMenu();
    void RebuildSoundModeMenuInEnglish();
    void SetSoundModeLabel(const std::string& name);
    void ShowSoundMode(Mode mode);
    bool SelectSoundMode(int32_t sound);
    bool SwitchSoundMode(Mode mode);
    void SyncWithActivePreset();
    void OnActiveSetupChanged();
    void RevertEffectiveMode();

    // PresetTypes.cpp
    std::optional<uint32_t> ReadTypeMask(Mode mode) const;
    uint32_t ReadDefaultType(Mode mode) const;
    void StoreTypeMask(Mode mode);
    bool IsActivePresetBypassed() const;
    TypeSnapshot TakeSnapshot(Mode mode) const;
    bool SetTypeBits(Mode mode, uint32_t bits);
    void UpdateTypeBits(Mode mode, double TypeSnapshot::*field, double value);
    void InitTypeMasks();
    void ClearTypeBit5InAllModes();
    void SetEffectsActive(double on);
    void PullTypeParameters();
    bool IsFormatSupported();
    void UpdateControlAvailability();
    void SetLevelerModeDisabled(bool disabled);

    // EqualiserGraph.cpp
    void InitEqualiser();
    BandSettings TakeBandSettings(int band);
    void RecalcCoefficients(int channelSet, int band);
    void OnBandChanged(uint32_t bandParameter);
    void RedrawEqualiser();
    void UpdateGraphPoints();

    // PanelMeters.cpp
    bool OpenMeterBlock();
    void OpenMeterBlockIfWanted();
    void ResetPanelMeters();
    double TakeMeterReading(uint32_t slot, ZCParamExtensionMeter& meter, bool reset);

    // First, so that it outlasts every COM object below.
    ComApartment m_apartment;

    int32_t m_streamSlot = 0;
    EffectIdMap m_effectIds;
    bool m_modeEnabled = false; // The active mode has a preset that is not called "disabled".
    CAudioProperties m_audioProperties;

    HWND m_parentWindow = nullptr; // Owns the timer.
    HWND m_panelWindow = nullptr;
    bool m_timerRunning = false;
    CDraggableClient m_panelHitTester;
    CDraggableClient m_topLevelHitTester;
    CCustomTooltip m_tooltip;
    bool m_panelVisible = false; // As the last idle call saw it.

    uint32_t m_options = 0;
    InstalledGuiType m_installedGuiType;
    void* m_hostContext = nullptr;
    ZCWindow::HostCallback m_hostCallback = nullptr;
    bool m_connected = false;
    // Set before the first connection, in the order in which they came, by the setup that was active then or that was
    // restored. A setting appears again only where a choice of a sound mode lies between.
    KeptValues m_restoredValues[kNumSetups];
    bool m_guiActivated = false;
    std::optional<uint32_t> m_languageId;

    Equaliser m_equalisers[kNumSetups][kChannelSetCount];
    FrequencyAxis m_frequencyAxis;

    UniqueZarvoFX m_mainEffect;
    UniqueZarvoFX m_secondEffect;
    std::map<uint32_t, std::string> m_modeNames;
    std::vector<int32_t> m_soundModeCounts; // By output mode.

    CMeterIPC m_meterBlock;
    bool m_meterBlockMissing = false;
    DWORD m_meterRetryTime = 0;
    DWORD m_meterHoldTime = GetTickCount(); // When a meter last had a new reading.

    bool m_allDisabled = false;
    bool m_sliderDragging = false;
    CSystemVolumeControl m_systemVolume;
    const GuiType* m_guiType = nullptr;
    WindowRequest m_windowRequest = WindowRequest::None;

    // The endpoint as the timer last saw it.
    WAVEFORMATEXTENSIBLE m_mixFormat{};
    bool m_effectsDisabled = false;
    std::string m_endpointId; // Empty for the default endpoint.

    // The effect as the panel shows it.
    int32_t m_storedOutputMode = kActiveMode;
    int32_t m_storedSoundMode = kActiveMode;
    uint32_t m_storedTypeMask = 0;
    SetupListener m_setupListener{*this};
};
