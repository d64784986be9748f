// The base of a plug-in's algorithm object: it holds the parameters, meters and presets, and answers the host.
//
// The host's thread calls it, and it takes neither of its locks by itself. Results of type long are the codes
// of Errors.h unless a comment says otherwise. An index or a setup out of range changes nothing.
#pragma once

#include "framework/algorithm/AlgorithmListener.h"
#include "framework/algorithm/Buffers.h"
#include "framework/algorithm/MidiEvent.h"
#include "framework/algorithm/PluginInstance.h"
#include "framework/algorithm/PresetsManager.h"
#include "framework/algorithm/ProcessCode.h"
#include "framework/algorithm/SetupImage.h"
#include "framework/algorithm/ZarvoInfo.h"
#include "framework/core/Errors.h"
#include "framework/core/Mutex.h"
#include "framework/core/ResContainer.h"
#include "framework/params/ControlParam.h"
#include "framework/params/MeterManager.h"

#include <list>
#include <map>
#include <string>
#include <vector>

struct LocateInfo;
struct sZarvoTimeCodeType;

// The id of a plug-in's descriptions, whatever their type.
constexpr short kDescriptionResID = 1;

// kAllSetups for a code that names neither setup.
constexpr EPluginSetup SetupFromCode(ZCFourCC code)
{
    if (code == kSetupACode)
        return kSetupA;
    return code == kSetupBCode ? kSetupB : kAllSetups;
}

enum ETranslateTextRetType : int
{
    kTextRefused = 0,
    kTextAccepted = 1
};
enum class EQueryPresetFilter
{
    CanLoad
};
enum class EReplyFromPresetFilter
{
    Accept = 0,
    Reject = 1
};

// A factory's caller owns what it makes.
using DrawClassFactoryMap = std::map<std::string, ZCGraphData* (*)()>;

// How the algorithm tells the host of a gesture. The first two pointers lead to the parameter's index
// (unsigned long) and its state (double); the third is null.
using ExecCallBack = long (*)(long message, long refCon, void*, void*, void*);
constexpr long kExecTouchParam = 1;
constexpr long kExecParamValue = 2;
constexpr long kExecReleaseParam = 3;

class ZARVO_API cALGORITHM : public CXMLable, public ZCMeterManager::Listener
{
public:
    enum class EUndoTypes
    {
        None,
        Preset
    };

    static constexpr long kDefaultSampleRate = 48000;
    static constexpr long kMaxUndoLevel = 0xFFFF;
    static constexpr ZCFourCC kChunkID = kSetupImageCode;

    cALGORITHM(const ZarvoComponentInfo& component, ZTResContainerType* container);
    cALGORITHM(const cALGORITHM&) = delete;
    cALGORITHM& operator=(const cALGORITHM&) = delete;

    // The order of the virtual operations is part of the exported interface.
    ~cALGORITHM() override;

protected:
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

public:
    virtual ZCAlgorithmBroadcaster* Broadcaster();

    // Text entry. A number within the scale is accepted, at the scale's resolution.
    virtual ETranslateTextRetType TranslateTextToState(unsigned long param, const std::string& text, double& state);
    virtual ETranslateTextRetType TranslateTextToRealWorld(unsigned long param, const std::string& text,
                                                           double& realWorld) const;

    // Activates the given setup, or for kAllSetups the other one, and answers the setup then active.
    virtual EPluginSetup ToggleActiveSetup(EPluginSetup setup);
    virtual void SetBypassSelf();
    virtual void SetBypassCoefsSelf();
    virtual long MidiProcessInputSelf(zvMIDI::ZarvoMidiEvent& event, bool& handled);
    virtual long TransportChangeSelf(bool playing, bool recording, long position, long length);

protected:
    virtual void CopySetupSelf(long from, long to);
    virtual void FinishCreateSelf();
    virtual long ChangeSampleRateSelf();
    virtual long InitDataSelf();
    virtual void InitProcessCodeSelf();
    virtual void ActivatePluginSpecificToolBarSelf(std::string& command);
    virtual long ReceiveMessageSelf(char* message, ZCFourCC type);
    virtual void ChangeStreamOutInSizeSelf(long* size);
    virtual void PreScanSelf(char*, long, long, char*, char*, char*, char*);
    virtual void SetTimeCodeDataSelf(sZarvoTimeCodeType* timeCode);
    virtual void SetTrimModeRatioSelf(double ratio);
    virtual void SetTempoSelf();

public:
    // Called with the new value already stored in the active setup.
    virtual long HandleParamChange(long param) = 0;
    virtual long RecalcAllCoefficients() = 0;
    virtual BUFFER_HEADER* CreateProcessBuffers() = 0;
    virtual long UpdateGraph(long param) = 0;

    // Not 0 when the parameter may be changed.
    virtual long AcceptsParam(long param) = 0;

protected:
    virtual BUFFER_HEADER* DragParamSelf(unsigned long param, double state);

public:
    // Renders a state as text, and answers the text.
    virtual std::string& TranslateParam(unsigned long param, double state, std::string& text);
    virtual long GetParamNumStates(unsigned long param);

    // Each may add to a map that holds the standard entries.
    virtual long PrepareMouseDeltaFunctionsMapSelf(MouseDeltaFunctionsMap& functions);
    virtual long PrepareScaleFunctionsMapSelf(ScaleFunctionsMap& functions);
    virtual long PrepareDrawClassFactoryMapSelf(DrawClassFactoryMap& factories);
    virtual long PrepareDisplayFunctionsMapSelf(DisplayFunctionsMap& functions);
    virtual long PrepareParamExtensionFactoryMapSelf(ParamExtensionFactoryMap& factories);

protected:
    virtual void DisposeSelf();

public:
    // Called once, to add the algorithm's needs to the process-code descriptions.
    virtual void AdjustBufferSizes() = 0;

protected:
    virtual bool GetDefaultProcessorForComponentSelf(SProcessorSpec& processor);

public:
    // A meter's last reading, scaled to the given full scale; 0 for no meter. A reset also ends its peak hold.
    virtual long ReadVU(long meter, short reset, long fullScale);
    virtual double ReadVU(long meter, short reset, double fullScale);
    virtual void ReadMeterSelf(unsigned long param, ZCParamExtensionMeter* meter, double& value);
    virtual long DumpAllExternals();

    virtual CPresetsManager* GetPresetsManager();
    virtual EReplyFromPresetFilter QueryPresetFilter(EQueryPresetFilter query, std::string* name, CPresetInfo* preset,
                                                     long index);
    virtual EReplyFromPresetFilter QueryPresetFilterSelf(EQueryPresetFilter query, std::string* name,
                                                         CPresetInfo* preset, long index);
    virtual long GetPluginDynamicFactoryPresetsDirectories(std::vector<ZCDynamicFactoryPreset>& directories);
    virtual long LoadFromPresetSelf(zvXML::CXMLElement& data, EPluginSetup setup);
    virtual long LoadFromPresetSelf(CPresetInfo* preset, EPluginSetup setup);
    virtual long SaveToPresetSelf(zvXML::CXMLElement& data, EPluginSetup setup);
    virtual long SaveToPresetSelf(CPresetInfo* preset, EPluginSetup setup);

    // There is one chunk, addressed as 0 or as kChunkID. It holds both setups, or the active one alone.
    virtual unsigned long GetNumChunks();
    virtual long SetChunk(unsigned int chunk, char* data, unsigned long size);
    virtual long GetChunk(unsigned int chunk, std::string& data, bool activeSetupOnly);
    virtual long GetIndexedChunkID(unsigned long index, ZCFourCC& id);
    virtual long GetChunkSize(unsigned int chunk, bool activeSetupOnly, unsigned long& size);

    virtual void GetMidiPortName(std::string& name);

    // Reads the meters.
    virtual void DoIdle(short visible);

    // The caller owns the GUI and the controls that these make.
    virtual CStandardGUI_X* CreateGUI(ZTResContainerType* container) = 0;
    virtual long DefaultGUIFinishCreateSelf(CStandardGUI_X* gui);
    virtual long SetProcessActiveSelf(long active);
    virtual long InitDefaultGUISelf(CStandardGUI_X* gui);
    virtual long DestroyDefaultGUISelf(CStandardGUI_X* gui);
    virtual cControl_X* CreateSpecificControls(CStandardGUI_X* gui, std::string& controlType);

    virtual long Locate(LocateInfo* info, long* chip, long* address);
    virtual long GetSessionChunk(std::string& data, bool activeSetupOnly);
    virtual long SetSessionChunk(char* data);

protected:
    virtual long DisplayMessageSelf(const std::string& message);

public:
    virtual void ReceiveText(std::string text) = 0;

    void UpdateMeterDisplay(unsigned long meterIndex, ZCParamExtensionMeter* meter) override;

    // Life cycle.

    // Reads the descriptions, then runs InitProcessCode and InitData. When a description is missing or faulty the
    // algorithm has no parameters, and the operations that would run its hooks on them answer kErrNotReady.
    long FinishCreate();
    bool IsCreated() const;
    void Dispose();

    // InitData runs InitDataSelf and recalculates. InitAlg only recalculates, and only when asked.
    long InitData();
    long InitAlg(bool recalculate);

    // Parameters, all in the active setup.

    unsigned long GetNumParams() const;
    ZARVO_API std::vector<sCONTROL_PARAM>* GetParamVector() { return &m_params; }

    // Null, or 0, for no such parameter.
    sCONTROL_PARAM* GetParam(unsigned long param);
    const sCONTROL_PARAM* GetParam(unsigned long param) const;
    double GetParamState(unsigned long param) const;
    ZCGraphData* GetParamGraphData(unsigned long param);

    // A change by the user or the host: stores the nearest state, or the value kept within the scale, and
    // calls HandleParamChange, also when the value is the same as before.
    long SetParamState(unsigned long param, double state);
    long UpdateParamRealWorld(unsigned long param, double realWorld);

    // SetParamState for the host. Answers the buffers to send to a DSP, which is to say null.
    BUFFER_HEADER* UpdateParamState(unsigned long param, double state);

    // The indices of the parameters that presets, chunks, setup buffers and undo cover.
    std::vector<unsigned long> GetSavableParams() const;

    // Sets every savable parameter to its default.
    long ResetToDefaults();

    // For the GUI: true once per change, with the parameter's graph and value text brought up to date.
    bool TakeParamChange(unsigned long param);

    // Tell the host of a gesture's start, its values and its end.
    long Touch(unsigned long param);
    long NotifyParamValue(unsigned long param);
    long Release(unsigned long param);

    // Setups.

    EPluginSetup GetActiveSetup() const;

    // True when the active setup changed. It recalculates, but calls no HandleParamChange.
    bool ChangeActiveSetup(EPluginSetup setup);
    long CopySetup(EPluginSetup from, EPluginSetup to);

    // Takes kAllSetups too.
    long SetSetupName(const std::string& name, EPluginSetup setup);
    std::string GetSetupName(EPluginSetup setup) const;

    // The savable parameters exactly as they are, even where the plug-in has written a value outside the scale.
    SetupContents CaptureSetup(EPluginSetup setup) const;

    // In the active setup it calls HandleParamChange for each value that differs. A change that fails does not
    // stop the others; the first such error is the result.
    long RestoreSetup(const SetupContents& contents, EPluginSetup setup);

    // RestoreSetup for a preset, a chunk or a setup buffer: the listeners hear PresetLoaded.
    long LoadSetup(const SetupContents& contents, EPluginSetup setup);

    // The setup is named by its code. A buffer to save to must hold GetSetupBufferSize bytes.
    unsigned long GetSetupBufferSize() const;
    long SaveSetupToBuffer(char* buffer, ZCFourCC setupCode);
    long LoadSetupFromBuffer(long* buffer, ZCFourCC setupCode, long size);

    // The host's processing set-up. What needs a DSP or I/O ports answers kErrNotSupported.

    long SetSampleRate(long rate);
    long GetSampleRate() const;

    // Also runs InitData, since what the algorithm has worked out depends on the rate.
    long ChangeSampleRate(long rate);
    long SetExecCallBack(ExecCallBack callback, long refCon);

    // Frees every buffer, and has CreateProcessBuffers make the chain anew.
    long InitProcessCode();
    long SetProcessActive(long active);
    bool IsProcessActive() const;
    void SetBypass(short bypass);
    bool IsBypassed() const;
    long TransportChange(bool playing, bool recording, long position, long length);
    void PreScanData(char*, long, long, char*, char*, char*, char*);
    long ReceiveMessage(char* message, ZCFourCC type);
    void ActivatePluginSpecificToolBar(std::string command);
    long MidiProcessInput(zvMIDI::ZarvoMidiEvent& event);
    long GetIOPortStatus(long direction, unsigned long port, long* status);
    long SetIOPortStatus(long direction, unsigned long port, long status);

    // The size is 0: a plug-in carries no process code to hand out.
    long GetNSProcessSize(ProcessorType processor, EOSType system);
    long RetrieveNSProcessCode(ProcessorType processor, EOSType system, char* code);
    long GetDSPCoefs(char* buffer);
    long UpdateDSPCoefs(bool recalculate);

    // Buffers.

    // Zeroes GetStatesSize bytes and answers that size; 0 for a null buffer.
    long GetInitialStates(char* buffer);

    // Zero-filled; null for a size that is negative or absurd.
    BUFFER_HEADER* NewBuffer(long type, long itemSize, long numItems, long memSpace, long accessCount, long cyclic);

    // Zeroes one item and answers its size.
    long InitBufferItem(char* item) const;

    // Appends the tail to the head's chain and answers the whole. Either may be null.
    BUFFER_HEADER* ChainBufs(BUFFER_HEADER* head, BUFFER_HEADER* tail);
    BUFFER_HEADER* GetProcessBuffers() const;

    // Null when the process code asks for no such buffer.
    const CProcCodeDesc::SExternBuffDesc* GetExternalBuffer(unsigned long index) const;

    ZARVO_API long GetItemSize() const { return m_itemSize; }
    ZARVO_API long GetCoefsNum() const { return m_coefsNum; }
    ZARVO_API long GetStatesNum() const { return m_statesNum; }
    ZARVO_API long GetCoefsSize() const { return m_coefsNum * m_itemSize; }
    ZARVO_API long GetStatesSize() const { return m_statesNum * m_itemSize; }

    // Locks.

    ZARVO_API void LockAlg() { m_algMutex.obtain(); }
    ZARVO_API bool TryLockAlg() { return m_algMutex.tryobtain(); }
    ZARVO_API void UnLockAlg() { m_algMutex.release(); }
    ZARVO_API zvThread::ThreadMutexInited* GetProcessSemaphoreIDPtr() { return &m_processMutex; }

    // Modal loops. A menu or a message box of the plug-in runs a message loop of its own, in which the host's window
    // procedures run. Meanwhile the code that shows it lies on the stack, so the algorithm and its GUI must stay.

    // Marks one as up for as long as it lives. They nest. The algorithm may be null.
    class ZARVO_API ModalLoop
    {
    public:
        explicit ModalLoop(cALGORITHM* algorithm);
        ModalLoop(const ModalLoop&) = delete;
        ModalLoop& operator=(const ModalLoop&) = delete;
        ~ModalLoop();

    private:
        cALGORITHM* m_algorithm;
    };

    bool IsInModalLoop() const;

    // Properties.

    ZARVO_API ZCFourCC GetAlgSubType() const { return m_component.subType; }
    ZARVO_API bool IsNative() const { return m_processor.family == EProcessorFamily::Native; }
    ZARVO_API ExecCallBack GetExecCallBack() const { return m_execCallBack; }
    ZARVO_API long GetlExecRefCon() const { return m_execRefCon; }
    ZARVO_API unsigned int GetUndoLevel() const { return m_undoLevel; }
    ZARVO_API void SetUndoLevel(unsigned int level) { m_undoLevel = level; }
    ZARVO_API EUndoTypes GetUndoType() const { return m_undoType; }
    ZARVO_API void SetUndoType(EUndoTypes type) { m_undoType = type; }
    ZARVO_API short GetPresetResourceNumber() const { return m_presetResourceNumber; }
    ZARVO_API const CZarvoInfo* GetZarvoInfo() const { return &m_info; }
    ZARVO_API ZTResContainerType* GetPluginResContainerRef() const { return m_pluginResContainer; }
    ZARVO_API ZCMeterManager& GetMeterManager() { return m_meterManager; }
    ZARVO_API CStandardGUI_X* GetGUI() const { return m_gui; }
    ZARVO_API void SetGUI(CStandardGUI_X* gui) { m_gui = gui; }

    bool IsTempoListener() const;
    bool IsMidiListener() const;
    bool IsMidiBroadcaster() const;
    bool IsTrackInfoListener() const;
    bool IsBeatInfoListener() const;
    bool IsUsesFunctionFromProcess() const;
    bool IsUsesVecLibSetup() const;
    bool CanProcessVarIO() const;

protected:
    long m_itemSize = sizeof(double);
    ExecCallBack m_execCallBack = nullptr;
    long m_execRefCon = 0;
    EPluginSetup m_activeSetup = kSetupA;
    unsigned long m_capabilityFlags = 0;
    unsigned int m_undoLevel = 0;
    EUndoTypes m_undoType = EUndoTypes::Preset;
    CZarvoInfo m_info;
    zvThread::ThreadMutexInited m_algMutex;
    std::vector<sCONTROL_PARAM> m_params;
    long m_statesNum = 0;
    long m_coefsNum = 0;
    ZCMeterManager m_meterManager{this};
    short m_presetResourceNumber = kDescriptionResID;
    ZTResContainerType* m_pluginResContainer;
    CProcessCodeManager m_processCodeManager;

private:
    struct OwnedBuffer
    {
        BUFFER_HEADER header;
        std::vector<char> data;
    };

    long ReadDescriptions();
    long ReadParameters();
    void SelectProcessCode();
    void FreeBuffers();
    long Recalculate();
    long ChangeParam(unsigned long param, ParamValue value);
    long TellHost(long message, unsigned long param);
    SetupContents CaptureWithinScales(EPluginSetup setup) const;
    bool IsWithinScales(const SetupContents& contents) const;

    ZarvoComponentInfo m_component;
    bool m_created = false;
    long m_sampleRate = kDefaultSampleRate;
    bool m_processActive = false;
    bool m_bypassed = false;
    SProcessorSpec m_processor;
    std::vector<CProcCodeDesc::SExternBuffDesc> m_externalBuffers;
    std::list<OwnedBuffer> m_buffers;
    BUFFER_HEADER* m_processBuffers = nullptr;
    zvThread::ThreadMutexInited m_processMutex;
    SetupName m_setupNames[kNumSetups];
    CPresetsManager m_presetsManager;
    ZCAlgorithmBroadcaster m_broadcaster;
    CStandardGUI_X* m_gui = nullptr;
    int m_modalLoops = 0;
};
