// The DLL's entry points. docs/hosting.md gives the order in which a host calls them.
//
// All are called on the thread that created the instance, and answer 0 or a code of framework/core/Errors.h. One that
// lacks the algorithm, the GUI or a pointer that it needs answers kErrFailed. No exception leaves them.
#pragma once

#include "framework/algorithm/Algorithm.h"
#include "framework/algorithm/PluginInstance.h"

class ZCEventData;

extern "C"
{

// Life cycle, in the order of calling. ZP_CreateGUI may be called again, and then replaces the GUI. While another entry
// point shows a menu or a message box, ZP_CreateGUI, ZP_InitGUI and ZP_DeleteInstance answer kErrNotReady and change
// nothing.

// Fails for a record that holds an instance already.
long ZP_CreateInstance(PluginInstance* instance) noexcept;
long ZP_CreateGUI(PluginInstance* instance) noexcept;
// Fails for a subtype that has no panel.
long ZP_InitGUI(PluginInstance* instance) noexcept;
// Not from within another entry point.
long ZP_DeleteInstance(PluginInstance* instance) noexcept;

// The window of the record, and drawing.

long ZP_SetWindow(PluginInstance* instance) noexcept;
// The first activation connects to the effects.
long ZP_ActivateWindow(PluginInstance* instance) noexcept;
long ZP_DeactivateWindow(PluginInstance* instance) noexcept;
long ZP_InitHatch(PluginInstance* instance, const ZURect<short>* rect) noexcept;
long ZP_MoveHatch(PluginInstance* instance, const ZCPoint<short>* point) noexcept;
long ZP_GetViewRect(PluginInstance* instance, ZURect<short>* rect) noexcept;
// Has the next idle call repaint the area.
long ZP_SetRefresh(PluginInstance* instance, const ZURect<short>* rect) noexcept;
long ZP_DoIdle(PluginInstance* instance) noexcept;

// Mouse, keys and controllers.

long ZP_DoMouseDown(PluginInstance* instance, ZCEventData* event) noexcept;
long ZP_DoMouseMove(PluginInstance* instance, ZCEventData* event) noexcept;
long ZP_DoMouseUp(PluginInstance* instance, ZCEventData* event) noexcept;
long ZP_DoMouseWheel(PluginInstance* instance, ZCEventData* event) noexcept;
long ZP_DoKeyDown(PluginInstance* instance, ZCEventData* event, bool* handled) noexcept;
long ZP_DoKeyUp(PluginInstance* instance, ZCEventData* event) noexcept;
long ZP_SetControllerValue(PluginInstance* instance, unsigned long controller, double value) noexcept;
long ZP_SetAutomationRefCons(PluginInstance* instance, unsigned long controller, long first, long second) noexcept;
long ZP_SetControlHighlightInfo(PluginInstance* instance, unsigned long controller, bool highlighted,
                                bool paintNow) noexcept;
long ZP_GetControlNameOfLength(PluginInstance* instance, unsigned long controller, long length, char** name) noexcept;
// The text is always terminated.
long ZP_TranslateController(PluginInstance* instance, unsigned long controller, double value, char* text,
                            long size) noexcept;

// Parameters; plugin/algorithm/PanelParameters.h has their numbers. The values are states.

long ZP_UpdatePar(PluginInstance* instance, unsigned long parameter, long state, BUFFER_HEADER** buffers) noexcept;
long ZP_GetParamState(PluginInstance* instance, unsigned long parameter, double* state) noexcept;

// Processing. The panel processes no audio, and has no process code.

long ZP_InitAlg(PluginInstance* instance) noexcept;
// The callback may be null.
long ZP_InitAlgToHardware(PluginInstance* instance, ExecCallBack callback, long reference, long sampleRate) noexcept;
long ZP_UpdateAlg(PluginInstance* instance) noexcept;
long ZP_SaveCoefsToBuffer(PluginInstance* instance, char* buffer) noexcept;
long ZP_SaveStatesToBuffer(PluginInstance* instance, char* buffer) noexcept;
long ZP_GetProcessCode(PluginInstance* instance) noexcept;
long ZP_InitProcessing(PluginInstance* instance) noexcept;
long ZP_SetProcessActive(PluginInstance* instance, long active) noexcept;
long ZP_LocateDSP(PluginInstance* instance, LocateInfo* info, long* chip, long* address) noexcept;
long ZP_ProcessFunctionLock(PluginInstance* instance, bool obtain) noexcept;
long ZP_ChangeSampleRate(PluginInstance* instance, long sampleRate) noexcept;
long ZP_SetBypass(PluginInstance* instance, short bypass) noexcept;
long ZP_PreScan(PluginInstance* instance, char* a, long b, long c, char* d, char* e, char* f, char* g) noexcept;
long ZP_TransportChange(PluginInstance* instance, bool playing, bool recording, long position, long length) noexcept;
long ZP_RetrieveNSProcessCode(PluginInstance* instance, ProcessorType processor, EOSType system, char* code) noexcept;
long ZP_GetNSProcessSize(PluginInstance* instance, ProcessorType processor, EOSType system, long* size) noexcept;
long ZP_ProcessMidi(PluginInstance* instance, zvMIDI::ZarvoMidiEvent* event) noexcept;
long ZP_ReceiveMessage(PluginInstance* instance, char* message, ZCFourCC type) noexcept;
long ZP_GetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long* status) noexcept;
long ZP_SetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long status) noexcept;

// Meters: 0 is the left output and 1 the right.

// Either pointer may be null.
long ZP_MetersGetValue(PluginInstance* instance, unsigned long meter, double* gain, long* clipped) noexcept;
long ZP_MetersGetInfo(PluginInstance* instance, unsigned long meter, ZarvoMeterInfo* info) noexcept;
long ZP_MetersResetClip(PluginInstance* instance, unsigned long meter) noexcept;
long ZP_MetersReadFromDSP(PluginInstance* instance) noexcept;

// Chunks, setups and information about the plug-in.

long ZP_GetNumChunks(PluginInstance* instance, unsigned long* count) noexcept;
long ZP_GetChunkSize(PluginInstance* instance, unsigned long* size, bool activeSetupOnly, unsigned int chunk) noexcept;
// The host frees the data with ZCMemUtils::DisposeZTPtr. An empty chunk leaves the pointer untouched.
long ZP_GetChunk(PluginInstance* instance, unsigned int chunk, void** data, unsigned long* size,
                 bool activeSetupOnly) noexcept;
// Before the first activation what these two restore waits for it, in the setup that it restored. The first
// activation writes to the effect what the setup active then holds.
long ZP_SetChunk(PluginInstance* instance, unsigned int chunk, char* data, unsigned long size) noexcept;
long ZP_LoadFromBuffer(PluginInstance* instance, long* buffer, ZCFourCC setup, long size) noexcept;
// The buffer holds as many bytes as ZP_GetPluginInfo gives for kInfoSetupBufferSize.
long ZP_SaveToBuffer(PluginInstance* instance, char* buffer, ZCFourCC setup) noexcept;
long ZP_SetActiveSetupType(PluginInstance* instance, ZCFourCC setup) noexcept;
long ZP_GetActiveSetupType(PluginInstance* instance, ZCFourCC* setup) noexcept;
long ZP_GetPluginInfo(PluginInstance* instance, unsigned int selector, unsigned int index, long* value) noexcept;
long ZP_SetPluginInfo(PluginInstance* instance, unsigned int selector, unsigned int index, long value,
                      char* text) noexcept;

} // extern "C"
