// The control API: the one door to the effects. The functions are internal to the library.
//
// A handle is used by one thread at a time. Every function answers false for a null handle, for a null pointer that
// it needs, for a capacity of 0, and for an operation that the handle's controller does not offer.
//
// The functions that change running values write the registry first and then tell the effect, waiting up to 300 ms
// for each of its instances. They answer whether the effect was told: the value is stored all the same, unless another
// process holds the effect exclusively. Each store, with the message that carries it, is one step against the other
// clients of the effect; an activation stores the mode and its values in one step, and sends the running values as
// each of its messages goes out. So the registry, the active mode and the effect agree afterwards whatever order the
// clients ran in. A call waits for another client's step no longer than it would wait for the effect; after one wait
// in vain it stores the rest at once, tells an external module all the same, and answers false. A value of
// VAAP_BYPASS_ALL is then not stored where a record of bypass brackets stands, since only a step may change what that
// keeps. The values that a call stored and could not send, and such a value, are owed in the registry, as are the ends
// below: the next step of any client of the effect, in any process, makes them before its own (a few messages of them
// at most, so that a flood of them costs a step a bounded time), and so does ZarvoFX_MakeOwedEnds. So once the lock is
// free the effect comes to hold the running values and chunks that the registry holds, also when a client was killed in
// the middle of an activation, a change of type or a revert.
//
// Clients agree only when they use one view of the registry. A 32-bit and a 64-bit client of one effect share its
// channel and its lock, but not its keys: neither sees the other's values, modes or bypass.
//
// Output and sound modes count from 0. kActiveMode stands for the active one, and kAllModes, where noted, for every
// mode that has a factory preset.
#pragma once

#include "Platform/Vista/Shared/ZarvoFXTypes.h"
#include "Platform/Win32/UniqueResource.h"
#include "presets/model/ModeQueries.h"

#include <cstdint>

// Beside kAllModes: the active mode as an argument, and what is stored when no mode is active.
inline constexpr int32_t kActiveMode = -1;
inline constexpr int32_t kNoMode = -2;

// The capacity that ZarvoFX_Preset_GetName takes its buffer to have.
inline constexpr uint32_t kPresetNameCapacity = 200;

// The modes of ZarvoFX_SetDoubleBufferingMode.
inline constexpr int32_t kBeginSmoothing = 0;
inline constexpr int32_t kEndSmoothing = 1;

// The modes of ZarvoFX_Preset_RegisterMem and ZarvoFX_Preset_RegisterFile.
inline constexpr uint32_t kRegisterNewPresets = 0;
inline constexpr uint32_t kReuseRegisteredPresets = 1;

// typeName is an APO type or client name, optionally followed by ';' and an endpoint id or a stream number; null is
// the main render effect. An unknown name gives null. A handle does not say that the effect is there:
// ZarvoFX_IsConnectionActive does. Looking up an endpoint id needs COM on the calling thread.
ZARVOFX ZarvoFX_Initialize(const char* typeName);
// Destroys the controller, whatever the answer. Call it on the thread that registered its callbacks. A handle with a
// callback waits for its waiter thread to end, so under the loader lock (in DllMain, or in the destructor of a static
// object of a DLL being freed) it never returns.
bool ZarvoFX_Uninitialize(ZARVOFX fx);
bool ZarvoFX_IsConnectionActive(ZARVOFX fx);

using UniqueZarvoFX = UniqueResource<ZARVOFX, ZarvoFX_Uninitialize>;

bool ZarvoFX_SetParameter(ZARVOFX fx, uint32_t id, double value);
bool ZarvoFX_GetParameter(ZARVOFX fx, uint32_t id, double* value);
bool ZarvoFX_SetParametersArray(ZARVOFX fx, const uint32_t* ids, const double* values, uint32_t count);
bool ZarvoFX_GetParametersArray(ZARVOFX fx, const uint32_t* ids, double* values, uint32_t count);

// A chunk too big for one message is refused and not stored.
bool ZarvoFX_SetChunk(ZARVOFX fx, uint32_t id, const uint8_t* data, uint32_t size);
// size is the buffer's capacity on entry and the chunk's length after success.
bool ZarvoFX_GetChunk(ZARVOFX fx, uint32_t id, uint8_t* data, uint32_t* size);

// Properties stay in the registry. A null buffer asks for the size alone.
bool ZarvoFX_SetProperty(ZARVOFX fx, uint32_t id, const uint8_t* data, uint32_t size);
bool ZarvoFX_GetProperty(ZARVOFX fx, uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size);

// Brackets of any handles, in any processes, may overlap: the last to end restores the value of VAAP_BYPASS_ALL from
// before the first, or the one that a caller set meanwhile, and every handle reads that value until then. A handle's
// own bypass and its smoothings by bypass are brackets too, but a second call to turn it on changes nothing. A bypass
// that is not ended outlives the handle, until its process ends; the next step of any client then ends it.
//
// An end of either kind that another client keeps from being made answers false, and is owed in the registry until a
// holder of the lock makes it: the next call of any client of that effect that takes the lock, in this process or
// another, such as a change, an end asked for again or the handle's Uninitialize, or a new handle, also after this
// library was unloaded.
bool ZarvoFX_SetBypassMode(ZARVOFX fx, bool on);
// For a timer of the caller's: makes what this process owes the effect, and what others owe, if the lock is free now;
// it waits for nobody. True when this process owes nothing more.
bool ZarvoFX_MakeOwedEnds(ZARVOFX fx);
// Brackets a change of many values so that it is not heard. Begins and ends come in pairs.
bool ZarvoFX_SetDoubleBufferingMode(ZARVOFX fx, int32_t mode);

bool ZarvoFX_SetRuntimeData_Value(ZARVOFX fx, uint32_t item, int32_t value);
bool ZarvoFX_GetRuntimeData_Value(ZARVOFX fx, uint32_t item, int32_t* value);
bool ZarvoFX_SetRuntimeData_Text(ZARVOFX fx, int32_t item, const char* text);
// The capacity is at least 260, and 261 for a text that is sure to be terminated.
bool ZarvoFX_GetRuntimeData_Text(ZARVOFX fx, int32_t item, char* text, int32_t capacity);

// Callbacks run on the thread that registered first, from its message loop, also for the handle's own changes.
// Several changes may come as one call, and the parameter callback is always given id 0 and value 0.
bool ZarvoFX_RegisterChangeNotification(ZARVOFX fx, uint32_t reserved, ParameterChangeCallback callback, void* context);
bool ZarvoFX_Preset_RegisterChangeNotification(ZARVOFX fx, PresetChangeCallback callback, void* context);

// No controller offers these three.
bool ZarvoFX_CreatePluginWindow(ZARVOFX fx, uint32_t a, const int32_t* rectangle, uint32_t b, uint32_t c, uint32_t d);
bool ZarvoFX_DetachPluginWindow(ZARVOFX fx, uint32_t a, int32_t b);
bool ZarvoFX_VendorSpecific(ZARVOFX fx, int32_t a, int32_t b, uint32_t c, int32_t d);

// kActiveMode as the sound mode takes the one last used on that output.
bool ZarvoFX_Preset_SetActive(ZARVOFX fx, int32_t output, int32_t sound);
bool ZarvoFX_Preset_GetActive(ZARVOFX fx, int32_t* output, int32_t* sound);
// The sound mode remembered for output 0. Setting it activates nothing.
bool ZarvoFX_Preset_GetSoundMode(ZARVOFX fx, int32_t* sound);
bool ZarvoFX_Preset_SetSoundMode(ZARVOFX fx, int32_t sound);

// The user's values of a mode, which must have been activated or registered before. The setter takes kAllModes and
// answers for the registry alone, and false when another client kept it from the effect too long; the effect gets the
// value when the mode is active and no sub-preset governs it.
bool ZarvoFX_Preset_SetParameter(ZARVOFX fx, uint32_t id, double value, int32_t output, int32_t sound);
bool ZarvoFX_Preset_GetParameter(ZARVOFX fx, uint32_t id, double* value, int32_t output, int32_t sound);
bool ZarvoFX_Preset_SetProperty(ZARVOFX fx, uint32_t id, const uint8_t* data, uint32_t size, int32_t output,
                                int32_t sound);
bool ZarvoFX_Preset_GetProperty(ZARVOFX fx, uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size,
                                int32_t output, int32_t sound);
bool ZarvoFX_Preset_RevertToDefault(ZARVOFX fx, int32_t output, int32_t sound);

// A mode's type is the mask of the sub-presets that are switched on. The setters take kAllModes.
bool ZarvoFX_Preset_SetType(ZARVOFX fx, int32_t output, int32_t sound, uint32_t type);
bool ZarvoFX_Preset_SetTypeEx(ZARVOFX fx, int32_t output, int32_t sound, uint32_t setBits, uint32_t clearBits);
bool ZarvoFX_Preset_GetType(ZARVOFX fx, int32_t output, int32_t sound, uint32_t* type);

// Stores a record or bank blob as factory presets and reverts each mode that has a main preset among them: the user's
// values of those modes are gone afterwards, and any other mode keeps its own. False also when another client kept
// the reverted values from the effect too long; they are stored all the same.
// The SaveDefault forms register under the empty name. False, with nothing stored and no mode touched, also when the
// value's name would be longer than 259 characters, or when the key holds the value already under a name that differs
// in case and does not begin with "DefaultPreset": the registry keeps that spelling, and the loading passes over it.
bool ZarvoFX_Preset_RegisterMem(ZARVOFX fx, const uint8_t* blob, uint32_t size, const char* name, uint32_t mode);
bool ZarvoFX_Preset_RegisterFile(ZARVOFX fx, const char* path, const char* name, uint32_t mode);
bool ZarvoFX_Preset_SaveDefault(ZARVOFX fx, const char* path);
bool ZarvoFX_Preset_SaveDefault2(ZARVOFX fx, const uint8_t* blob, uint32_t size);

// What the factory presets say. Names are cut to fit and always terminated.
bool ZarvoFX_Preset_GetDefaultParameter(ZARVOFX fx, uint32_t id, double* value, int32_t output, int32_t sound);
bool ZarvoFX_Preset_GetDefaultType(ZARVOFX fx, int32_t output, int32_t sound, uint32_t* type);
bool ZarvoFX_Preset_GetFlags(ZARVOFX fx, int32_t output, int32_t sound, uint32_t* flags);
bool ZarvoFX_Preset_GetCount(ZARVOFX fx, int32_t* outputCount);
bool ZarvoFX_Preset_GetName(ZARVOFX fx, char* name, int32_t output, int32_t sound);
bool ZarvoFX_Preset_GetNameW(ZARVOFX fx, wchar_t* name, uint32_t capacity, int32_t output, int32_t sound,
                             uint32_t type);
bool ZarvoFX_Preset_GetOutputName(ZARVOFX fx, char* name, uint32_t capacity, int32_t output);
