#include "plugin/entry/EntryPoints.h"

#include "plugin/entry/Guards.h"

long ZP_UpdatePar(PluginInstance* instance, unsigned long parameter, long state, BUFFER_HEADER** buffers) noexcept
{
    if (!buffers)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        if (!algorithm.AcceptsParam(static_cast<long>(parameter)))
            return kErrNotSupported;
        *buffers = algorithm.UpdateParamState(parameter, state);
        return kNoErr;
    });
}

long ZP_GetParamState(PluginInstance* instance, unsigned long parameter, double* state) noexcept
{
    if (!state)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { *state = algorithm.GetParamState(parameter); });
}

long ZP_InitAlg(PluginInstance* instance) noexcept
{
    return WithAlgorithm(instance, [](cALGORITHM& algorithm) { algorithm.InitAlg(true); });
}

long ZP_InitAlgToHardware(PluginInstance* instance, ExecCallBack callback, long reference, long sampleRate) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        long result = algorithm.SetSampleRate(sampleRate);
        if (result == kNoErr)
            result = algorithm.SetExecCallBack(callback, reference);
        if (result == kNoErr)
            result = algorithm.InitProcessCode();
        return result == kNoErr ? algorithm.InitData() : result;
    });
}

long ZP_UpdateAlg(PluginInstance* instance) noexcept
{
    return WithAlgorithm(instance, [](cALGORITHM& algorithm) { algorithm.UpdateDSPCoefs(true); });
}

long ZP_SaveCoefsToBuffer(PluginInstance* instance, char* buffer) noexcept
{
    if (!buffer)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.GetDSPCoefs(buffer); });
}

long ZP_SaveStatesToBuffer(PluginInstance* instance, char* buffer) noexcept
{
    if (!buffer)
        return kErrFailed;
    return WithAlgorithm(
        instance, [&](cALGORITHM& algorithm) { return algorithm.GetInitialStates(buffer) != 0 ? kNoErr : kErrFailed; });
}

long ZP_GetProcessCode(PluginInstance*) noexcept
{
    return kErrNoProcessCode;
}

long ZP_InitProcessing(PluginInstance*) noexcept
{
    return kNoErr;
}

long ZP_SetProcessActive(PluginInstance* instance, long active) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.SetProcessActive(active); });
}

long ZP_LocateDSP(PluginInstance* instance, LocateInfo* info, long* chip, long* address) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        const long result = algorithm.Locate(info, chip, address);
        if (result == kNoErr)
            algorithm.SetProcessActive(1);
        return result;
    });
}

long ZP_ProcessFunctionLock(PluginInstance* instance, bool obtain) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        zvThread::ThreadMutexInited& mutex = *algorithm.GetProcessSemaphoreIDPtr();
        if (obtain)
            mutex.obtain();
        else
            mutex.release();
    });
}

long ZP_ChangeSampleRate(PluginInstance* instance, long sampleRate) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.ChangeSampleRate(sampleRate); });
}

long ZP_SetBypass(PluginInstance* instance, short bypass) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.SetBypass(bypass); });
}

long ZP_PreScan(PluginInstance* instance, char* a, long b, long c, char* d, char* e, char* f, char* g) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.PreScanData(a, b, c, d, e, f, g); });
}

long ZP_TransportChange(PluginInstance* instance, bool playing, bool recording, long position, long length) noexcept
{
    return WithAlgorithm(
        instance, [&](cALGORITHM& algorithm) { algorithm.TransportChange(playing, recording, position, length); });
}

long ZP_RetrieveNSProcessCode(PluginInstance* instance, ProcessorType processor, EOSType system, char* code) noexcept
{
    if (!code)
        return kErrFailed;
    return WithAlgorithm(
        instance, [&](cALGORITHM& algorithm) { return algorithm.RetrieveNSProcessCode(processor, system, code); });
}

long ZP_GetNSProcessSize(PluginInstance* instance, ProcessorType processor, EOSType system, long* size) noexcept
{
    if (!size)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        *size = algorithm.GetNSProcessSize(processor, system);
        return *size != 0 ? kNoErr : kErrFailed;
    });
}

long ZP_ProcessMidi(PluginInstance* instance, zvMIDI::ZarvoMidiEvent* event) noexcept
{
    if (!event)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { algorithm.MidiProcessInput(*event); });
}

long ZP_ReceiveMessage(PluginInstance* instance, char* message, ZCFourCC type) noexcept
{
    if (!message)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.ReceiveMessage(message, type); });
}

long ZP_GetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long* status) noexcept
{
    if (!status)
        return kErrFailed;
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.GetIOPortStatus(direction, port, status); });
}

long ZP_SetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long status) noexcept
{
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.SetIOPortStatus(direction, port, status); });
}

long ZP_MetersGetValue(PluginInstance* instance, unsigned long meter, double* gain, long* clipped) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        return algorithm.GetMeterManager().GetMeterValue(meter, gain, clipped);
    });
}

long ZP_MetersGetInfo(PluginInstance* instance, unsigned long meter, ZarvoMeterInfo* info) noexcept
{
    if (!info)
        return kErrFailed;
    return WithAlgorithm(instance,
                         [&](cALGORITHM& algorithm) { return algorithm.GetMeterManager().GetMeterInfo(meter, *info); });
}

long ZP_MetersResetClip(PluginInstance* instance, unsigned long meter) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.GetMeterManager().ResetClip(meter); });
}

long ZP_MetersReadFromDSP(PluginInstance* instance) noexcept
{
    return WithAlgorithm(instance, [](cALGORITHM& algorithm) { return algorithm.GetMeterManager().ReadFromDSP(); });
}
