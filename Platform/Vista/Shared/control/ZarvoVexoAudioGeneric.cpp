// The functions of the control API. Each traces its arguments, calls one operation of the controller and traces the
// result.
#include "Platform/Vista/Shared/control/ZarvoVexoAudioGeneric.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/ControllerFactory.h"
#include "Platform/Vista/Shared/registry/ProductSettings.h"
#include "Platform/Vista/Shared/trace/Trace.h"
#include "Platform/Win32/WideText.h"
#include "presets/model/PresetKey.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace
{

// Stands for a null pointer in the trace lines, because a %s must not be given null.
constexpr char kNull[] = "NULL";
// The two sound-mode functions take no output from their caller and hand this one to the
// controller.
constexpr int32_t kFirstOutput = 0;

// The low 32 bits, which are all of a pointer in the product.
template <typename Pointer>
uint32_t Word(Pointer pointer)
{
    // In a 64-bit process the upper half is cut off: 0x7FF612345678 gives 0x12345678. The result
    // tells handles apart in a trace, but two of them may share it, and it cannot be turned back
    // into a pointer. Null gives 0.
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

const char* OrNull(const char* text)
{
    // For trace arguments alone. The functions below pass the pointer itself on to the controller,
    // null included, so a null name stays different there from a name that reads "NULL".
    return text ? text : kNull;
}

// Shows an output argument once the call is over. The number is read whatever the call answered,
// so after a failure the trace can show what the caller had put there before.
template <typename Number>
std::string Shown(const Number* number)
{
    if (!number)
        return kNull;
    // %g keeps six significant digits and small values: 0.0000001 shows as 1e-07, where
    // std::to_string would give 0.000000. The branch is chosen at compile time, by the type that
    // the pointer has.
    if constexpr (std::is_floating_point_v<Number>)
        return FormatText("%g", *number);
    else
        return std::to_string(*number);
}

// A buffer is looked at only when the call filled it, and need not be terminated.
template <typename Char>
std::string ShownText(bool filled, const Char* buffer, size_t capacity)
{
    // Tested before `filled`, so that a null buffer shows as NULL after a failed call too, and not
    // as an empty text.
    if (!buffer)
        return kNull;
    // Returns before the capacity is used, so a failed call may come with a capacity that fits no
    // buffer.
    if (!filled)
        return {};
    // The search ends at the first terminator or at the capacity, whichever comes first. With a
    // capacity of 4, "ab" and its terminator show as "ab", and four letters without a terminator
    // show as all four.
    const std::basic_string<Char> text{buffer, std::find(buffer, buffer + capacity, Char{})};
    // The trace formats take narrow text, so a wide name is converted, by the ANSI code page of
    // the calling thread.
    if constexpr (std::is_same_v<Char, wchar_t>)
        return ToNarrow(text, CP_THREAD_ACP);
    else
        return text;
}

// Hands `ok` back, so that a function can trace and return in one statement. The argument is
// evaluated first: the controller's operation has ended before this line is traced. Callers pass
// __func__, which is the name of the API function only when it is written in that function itself.
bool TraceResult(const char* function, bool ok)
{
    VEXO_TRACE(kTraceResult, "%s(...)=%d", function, ok);
    return ok;
}

} // namespace

// Gives null only when the factory gives none. The answer of the controller's own Initialize is
// dropped, so a handle is no proof of a connection.
ZARVOFX ZarvoFX_Initialize(const char* typeName)
{
    std::unique_ptr<CZarvoVexoAudioGeneric> controller = CreateController(typeName);
    // Read at each call, after the controller is created and before the first trace line here, so
    // a changed setting counts from this line on. Without the setting the level stays as it is.
    if (const auto level = ReadTraceLevelSetting())
        SetTraceLevel(*level);
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Initialize([zfx==0x%x] \"%s\", %u, \"%s\")", Word(controller.get()),
               OrEmpty(typeName), 0u, "");

    // An effect that cannot be reached now may be there later, and its registry keys can be used meanwhile.
    if (controller)
        controller->Initialize(typeName, 0, nullptr);
    // Ownership goes to the caller here and comes back in ZarvoFX_Uninitialize. Until then nothing
    // in this function's scope deletes the controller.
    return controller.release();
}

bool ZarvoFX_Uninitialize(ZARVOFX fx)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Uninitialize(0x%x)", Word(fx));
    // Takes the handle back from the caller, so the controller is deleted on every way out. The
    // handle must not be used again, even when the answer is false.
    std::unique_ptr<CZarvoVexoAudioGeneric> controller{fx};
    const bool ok = controller && controller->Uninitialize();
    // Destroyed before the result is traced, so whatever the destructor does falls between the
    // entry line and the result line.
    controller.reset();
    return TraceResult(__func__, ok);
}

bool ZarvoFX_IsConnectionActive(ZARVOFX fx)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_IsConnectionActive(0x%x)", Word(fx));
    // A null handle and an effect that is not there give the same answer, as `fx &&` stops before
    // the controller is asked.
    return TraceResult(__func__, fx && fx->IsConnectionActive());
}

bool ZarvoFX_SetParameter(ZARVOFX fx, uint32_t id, double value)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetParameter(0x%x, %u, %g)", Word(fx), id, value);
    return TraceResult(__func__, fx && fx->SetParameter(id, value));
}

bool ZarvoFX_GetParameter(ZARVOFX fx, uint32_t id, double* value)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_GetParameter(0x%x, %u, *)", Word(fx), id);
    // The null test for `value` stands before the call, so the controller is not reached without a
    // place for the answer. The result line then shows NULL and 0.
    const bool ok = fx && value && fx->GetParameter(id, value);
    VEXO_TRACE(kTraceResult, "ZarvoFX_GetParameter(_, _, %s)=%d", Shown(value).c_str(), ok);
    return ok;
}

bool ZarvoFX_SetParametersArray(ZARVOFX fx, const uint32_t* ids, const double* values, uint32_t count)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetParametersArray(0x%x, *[...], *[...], %u)", Word(fx), count);
    // Only the handle is tested here; both arrays and the count go on as they came. The two arrays
    // run in parallel, with `count` entries in each.
    return TraceResult(__func__, fx && fx->SetParametersArray(ids, values, count));
}

bool ZarvoFX_GetParametersArray(ZARVOFX fx, const uint32_t* ids, double* values, uint32_t count)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_GetParametersArray(0x%x, *[...], *[...], %u)", Word(fx), count);
    return TraceResult(__func__, fx && fx->GetParametersArray(ids, values, count));
}

bool ZarvoFX_SetChunk(ZARVOFX fx, uint32_t id, const uint8_t* data, uint32_t size)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetChunk(0x%x, %u, *[], %u)", Word(fx), id, size);
    return TraceResult(__func__, fx && fx->SetChunk(id, data, size));
}

bool ZarvoFX_GetChunk(ZARVOFX fx, uint32_t id, uint8_t* data, uint32_t* size)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_GetChunk(0x%x, %u, *[], *)", Word(fx), id);
    // `size` is read and written by the call, so it is traced only afterwards. With a buffer of 64
    // bytes and a chunk of 10, the line shows 10.
    const bool ok = fx && fx->GetChunk(id, data, size);
    VEXO_TRACE(kTraceResult, "ZarvoFX_GetChunk(_, _, _, %s)=%d", Shown(size).c_str(), ok);
    return ok;
}

bool ZarvoFX_SetProperty(ZARVOFX fx, uint32_t id, const uint8_t* data, uint32_t size)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetProperty(0x%x, %u, *, %u)", Word(fx), id, size);
    return TraceResult(__func__, fx && fx->SetProperty(id, data, size));
}

bool ZarvoFX_GetProperty(ZARVOFX fx, uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_GetProperty(0x%x, %u, *, %u, *)", Word(fx), id, capacity);
    // A null `data` is not refused here, because it is the way to ask for the size alone. The
    // answer then comes through `size`, which the result line shows.
    const bool ok = fx && fx->GetProperty(id, data, capacity, size);
    VEXO_TRACE(kTraceResult, "ZarvoFX_GetProperty(_, _, _, _, %s)=%d", Shown(size).c_str(), ok);
    return ok;
}

bool ZarvoFX_SetBypassMode(ZARVOFX fx, bool on)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetBypassMode(0x%x, %d)", Word(fx), on);
    return TraceResult(__func__, fx && fx->SetBypassMode(on));
}

bool ZarvoFX_SetDoubleBufferingMode(ZARVOFX fx, int32_t mode)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetDoubleBufferingMode(0x%x, %d, %d)", Word(fx), mode, 0);
    // The controller's operation has a second argument that callers are not offered; it is fixed
    // at 0 and traced as such.
    return TraceResult(__func__, fx && fx->SetDoubleBufferingMode(mode, 0));
}

bool ZarvoFX_SetRuntimeData_Value(ZARVOFX fx, uint32_t item, int32_t value)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetRuntimeData_Value(0x%x, %u, %d)", Word(fx), item, value);
    return TraceResult(__func__, fx && fx->SetRuntimeData_Value(item, value));
}

bool ZarvoFX_GetRuntimeData_Value(ZARVOFX fx, uint32_t item, int32_t* value)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_GetRuntimeData_Value(0x%x, %u, *)", Word(fx), item);
    const bool ok = fx && value && fx->GetRuntimeData_Value(item, value);
    VEXO_TRACE(kTraceResult, "ZarvoFX_GetRuntimeData_Value(_, _, %s)=%d", Shown(value).c_str(), ok);
    return ok;
}

bool ZarvoFX_SetRuntimeData_Text(ZARVOFX fx, int32_t item, const char* text)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_SetRuntimeData_Text(0x%x, %d, \"%s\")", Word(fx), item, OrNull(text));
    // The item is signed in this interface and unsigned in the controller's, so -1 arrives there
    // as 4294967295, while the trace shows -1.
    const bool ok = fx && fx->SetRuntimeData_Text(static_cast<uint32_t>(item), text);
    VEXO_TRACE(kTraceResult, "ZarvoFX_SetRuntimeData_Text(_, _, _, _)=%d", ok);
    return ok;
}

bool ZarvoFX_GetRuntimeData_Text(ZARVOFX fx, int32_t item, char* text, int32_t capacity)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_GetRuntimeData_Text(0x%x, %d, _, %d)", Word(fx), item, capacity);
    // The sign is tested before the cast. A capacity of -1 would otherwise reach the controller as
    // 4294967295, far more than the buffer holds.
    const bool ok = fx && capacity > 0 &&
                    fx->GetRuntimeData_Text(static_cast<uint32_t>(item), text, static_cast<uint32_t>(capacity));
    // This cast may turn a negative capacity into a huge one, but `ok` is false then, and
    // ShownText returns without using it.
    VEXO_TRACE(kTraceResult, "ZarvoFX_GetRuntimeData_Text(_, _, %s, _)=%d",
               ShownText(ok, text, static_cast<size_t>(capacity)).c_str(), ok);
    return ok;
}

bool ZarvoFX_RegisterChangeNotification(ZARVOFX fx, uint32_t reserved, ParameterChangeCallback callback, void* context)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_RegisterChangeNotification(0x%x, %u, 0x%x, 0x%x)", Word(fx), reserved,
               Word(callback), Word(context));
    // The controller gets the whole callback and context pointers; only the trace above cuts them
    // to 32 bits.
    return TraceResult(__func__, fx && fx->RegisterChangeNotification(reserved, callback, context));
}

bool ZarvoFX_Preset_RegisterChangeNotification(ZARVOFX fx, PresetChangeCallback callback, void* context)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_RegisterChangeNotification(0x%x, 0x%x, 0x%x)", Word(fx), Word(callback),
               Word(context));
    return TraceResult(__func__, fx && fx->Preset_RegisterChangeNotification(callback, context));
}

bool ZarvoFX_CreatePluginWindow(ZARVOFX fx, uint32_t a, const int32_t* rectangle, uint32_t b, uint32_t c, uint32_t d)
{
    // Four zeros for the trace line, which reads all four numbers. The controller is still given
    // the caller's own pointer, so it can tell a null from an empty rectangle.
    constexpr int32_t kNoRectangle[4]{};
    const int32_t* shown = rectangle ? rectangle : kNoRectangle;
    VEXO_TRACE(kTraceEntry, "ZarvoFX_CreatePluginWindow(0x%x, 0x%x, {%d,%d,%d,%d}, %u, 0x%x, 0x%x)", Word(fx), a,
               shown[0], shown[1], shown[2], shown[3], b, c, d);
    return TraceResult(__func__, fx && fx->CreatePluginWindow(a, rectangle, b, c, d));
}

bool ZarvoFX_DetachPluginWindow(ZARVOFX fx, uint32_t a, int32_t b)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_DetachPluginWindow(0x%x, 0x%x, {%d}", Word(fx), a, b);
    return TraceResult(__func__, fx && fx->DetachPluginWindow(a, b));
}

bool ZarvoFX_VendorSpecific(ZARVOFX fx, int32_t a, int32_t b, uint32_t c, int32_t d)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_VendorSpecific(0x%x, {%d, %d}, 0x%x, {%d}", Word(fx), a, b, c, d);
    return TraceResult(__func__, fx && fx->VendorSpecific(a, b, c, d));
}

bool ZarvoFX_Preset_SetActive(ZARVOFX fx, int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SetActive(0x%x, %d, %d)", Word(fx), output, sound);
    return TraceResult(__func__, fx && fx->Preset_SetActive(output, sound));
}

bool ZarvoFX_Preset_GetActive(ZARVOFX fx, int32_t* output, int32_t* sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetActive(0x%x, *, *)", Word(fx));
    // Both results come from one call, so they belong to the same moment; two separate questions
    // could straddle another client's change of mode.
    const bool ok = fx && fx->Preset_GetActive(output, sound);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetActive(_, %s, %s)=%d", Shown(output).c_str(), Shown(sound).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_GetSoundMode(ZARVOFX fx, int32_t* sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetSoundMode(0x%x, *, %d)", Word(fx), kFirstOutput);
    // The argument order is the sound mode first and then the output, the reverse of
    // Preset_GetActive. Both are 32-bit integers, but here one is a pointer and the other is not;
    // in Preset_SetSoundMode the compiler would not notice a swap.
    const bool ok = fx && fx->Preset_GetSoundMode(sound, kFirstOutput);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetSoundMode(_, %s, _)=%d", Shown(sound).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_SetSoundMode(ZARVOFX fx, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SetSoundMode(0x%x, %d, %d)", Word(fx), sound, kFirstOutput);
    const bool ok = fx && fx->Preset_SetSoundMode(sound, kFirstOutput);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_SetSoundMode(_, _, _)=%d", ok);
    return ok;
}

bool ZarvoFX_Preset_SetParameter(ZARVOFX fx, uint32_t id, double value, int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SetParameter(0x%x, %u, %g, %d, %d)", Word(fx), id, value, output, sound);
    return TraceResult(__func__, fx && fx->Preset_SetParameter(id, value, output, sound));
}

bool ZarvoFX_Preset_GetParameter(ZARVOFX fx, uint32_t id, double* value, int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetParameter(0x%x, %u, *, %d, %d)", Word(fx), id, output, sound);
    // Unlike ZarvoFX_GetParameter, this passes a null `value` on to the controller. The result
    // line copes with it and shows NULL.
    const bool ok = fx && fx->Preset_GetParameter(id, value, output, sound);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetParameter(_, _, %s, _, _)=%d", Shown(value).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_SetProperty(ZARVOFX fx, uint32_t id, const uint8_t* data, uint32_t size, int32_t output,
                                int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SetProperty(0x%x, %u, *, %u, %d, %d)", Word(fx), id, size, output, sound);
    return TraceResult(__func__, fx && fx->Preset_SetProperty(id, data, size, output, sound));
}

bool ZarvoFX_Preset_GetProperty(ZARVOFX fx, uint32_t id, uint8_t* data, uint32_t capacity, uint32_t* size,
                                int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetProperty(0x%x, %u, *, %u, *, %d, %d)", Word(fx), id, capacity, output,
               sound);
    const bool ok = fx && fx->Preset_GetProperty(id, data, capacity, size, output, sound);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetProperty(_, _, _, _, %s, _, _)=%d", Shown(size).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_RevertToDefault(ZARVOFX fx, int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_RevertToDefault(0x%x, %d, %d)", Word(fx), output, sound);
    return TraceResult(__func__, fx && fx->Preset_RevertToDefault(output, sound));
}

bool ZarvoFX_Preset_SetType(ZARVOFX fx, int32_t output, int32_t sound, uint32_t type)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SetType(0x%x, %d, %d, 0x%08x)", Word(fx), output, sound, type);
    return TraceResult(__func__, fx && fx->Preset_SetType(output, sound, type));
}

bool ZarvoFX_Preset_SetTypeEx(ZARVOFX fx, int32_t output, int32_t sound, uint32_t setBits, uint32_t clearBits)
{
    // The two masks are traced in decimal, while ZarvoFX_Preset_SetType shows its mask in
    // hexadecimal: bits 0x18 appear here as 24 and there as 0x00000018.
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SetTypeEx(0x%x, %d, %d, %d, %d)", Word(fx), output, sound, setBits,
               clearBits);
    const bool ok = fx && fx->Preset_SetTypeEx(output, sound, setBits, clearBits);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_SetTypeEx(_, _, _, _, _)=%d", ok);
    return ok;
}

bool ZarvoFX_Preset_GetType(ZARVOFX fx, int32_t output, int32_t sound, uint32_t* type)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetType(0x%x, %d, %d, *)", Word(fx), output, sound);
    const bool ok = fx && fx->Preset_GetType(output, sound, type);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetType(_, _, _, %s)=%d", Shown(type).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_RegisterMem(ZARVOFX fx, const uint8_t* blob, uint32_t size, const char* name, uint32_t mode)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_RegisterMem(0x%x, *[], %u, \"%s\", %u)", Word(fx), size, OrNull(name),
               mode);
    // The blob is passed with its size and is not looked at here; the trace shows the size alone.
    return TraceResult(__func__, fx && fx->Preset_RegisterMem(blob, size, name, mode));
}

bool ZarvoFX_Preset_RegisterFile(ZARVOFX fx, const char* path, const char* name, uint32_t mode)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_RegisterFile(0x%x, \"%s\", \"%s\", %u)", Word(fx), OrNull(path),
               OrNull(name), mode);
    return TraceResult(__func__, fx && fx->Preset_RegisterFile(path, name, mode));
}

bool ZarvoFX_Preset_SaveDefault(ZARVOFX fx, const char* path)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SaveDefault(0x%x, \"%s\")", Word(fx), OrNull(path));
    // The same controller operation as ZarvoFX_Preset_RegisterFile, with the mode fixed, so a
    // caller cannot ask for kReuseRegisteredPresets this way. It is called directly and not
    // through that function, which would add a second pair of trace lines.
    return TraceResult(__func__, fx && fx->Preset_RegisterFile(path, "", kRegisterNewPresets));
}

bool ZarvoFX_Preset_SaveDefault2(ZARVOFX fx, const uint8_t* blob, uint32_t size)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_SaveDefault2(0x%x, *[], %u)", Word(fx), size);
    return TraceResult(__func__, fx && fx->Preset_RegisterMem(blob, size, "", kRegisterNewPresets));
}

bool ZarvoFX_Preset_GetDefaultParameter(ZARVOFX fx, uint32_t id, double* value, int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetDefaultParameter(0x%x, %u, *, %d, %d)", Word(fx), id, output, sound);
    const bool ok = fx && fx->Preset_GetDefaultParameter(id, value, output, sound);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetDefaultParameter(_, _, %s, _, _)=%d", Shown(value).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_GetDefaultType(ZARVOFX fx, int32_t output, int32_t sound, uint32_t* type)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetDefaultType(0x%x, %d, %d, *)", Word(fx), output, sound);
    const bool ok = fx && fx->Preset_GetDefaultType(output, sound, type);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetDefaultType(_, _, _, %s)=%d", Shown(type).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_GetFlags(ZARVOFX fx, int32_t output, int32_t sound, uint32_t* flags)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetFlags(0x%x, %d, %d, _)", Word(fx), output, sound);
    // The flags are shown in decimal, so a value of 0x10 reads as 16 in the trace.
    const bool ok = fx && fx->Preset_GetFlags(output, sound, flags);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetFlags(_, _, %s)=%d", Shown(flags).c_str(), ok);
    return ok;
}

bool ZarvoFX_MakeOwedEnds(ZARVOFX fx)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_MakeOwedEnds(0x%x)", Word(fx));
    // False has two meanings: the handle is null, or the controller answered that something is
    // still owed. A timer that repeats the call until it is true would never stop on a null
    // handle.
    return TraceResult(__func__, fx && fx->MakeOwedEnds());
}

bool ZarvoFX_Preset_GetCount(ZARVOFX fx, int32_t* outputCount)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetCount(0x%x, *, *)", Word(fx));
    // The controller's operation has a second output that this function does not offer. Null goes
    // in its place, and the result line shows NULL for it.
    const bool ok = fx && fx->Preset_GetCount(outputCount, nullptr);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetCount(_, %s, %s, _)=%d", Shown(outputCount).c_str(), kNull, ok);
    return ok;
}

bool ZarvoFX_Preset_GetName(ZARVOFX fx, char* name, int32_t output, int32_t sound)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetName(0x%x, *, %d, %d, %d, 0x%08x)", Word(fx), kPresetNameCapacity,
               output, sound, kMainPresetMask);
    // The signature has no capacity, so the caller's buffer must have room for kPresetNameCapacity
    // characters, 200 with the terminator. The mask is fixed to the main preset; for another type,
    // ZarvoFX_Preset_GetNameW takes one.
    const bool ok = fx && fx->Preset_GetName(Word(fx), name, kPresetNameCapacity, output, sound, kMainPresetMask);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetName(_, %s, _, _, _, _)=%d",
               ShownText(ok, name, kPresetNameCapacity).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_GetNameW(ZARVOFX fx, wchar_t* name, uint32_t capacity, int32_t output, int32_t sound, uint32_t type)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetNameW(0x%x, *, %d, %d, %d, %d)", Word(fx), capacity, output, sound,
               type);
    const bool ok = fx && fx->Preset_GetNameW(name, capacity, output, sound, type);
    // ShownText counts the capacity in characters, not bytes: 100 stands for a buffer of 200
    // bytes, as wchar_t has two on Windows. A caller that passed sizeof would have the search run
    // past its buffer.
    VEXO_TRACE(kTraceResult, "Preset_GetNameW(_, %s, _, _, _, _)=%d", ShownText(ok, name, capacity).c_str(), ok);
    return ok;
}

bool ZarvoFX_Preset_GetOutputName(ZARVOFX fx, char* name, uint32_t capacity, int32_t output)
{
    VEXO_TRACE(kTraceEntry, "ZarvoFX_Preset_GetOutputName(0x%x, *, %d, %d)", Word(fx), capacity, output);
    // Here a character is one byte, so the capacity is the same in both units. The name is traced
    // only after success, since a failed call may have left the buffer unwritten.
    const bool ok = fx && fx->Preset_GetOutputName(name, capacity, output);
    VEXO_TRACE(kTraceResult, "ZarvoFX_Preset_GetOutputName(_, %s, _, _)=%d", ShownText(ok, name, capacity).c_str(), ok);
    return ok;
}
