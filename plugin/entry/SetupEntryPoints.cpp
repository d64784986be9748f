/*
 * Saves and restores the state of the algorithm for the host, and answers its questions about
 * chunks, setups and the plug-in. The bodies run through WithAlgorithm, which answers kErrFailed
 * without an algorithm or after an exception. Restoring takes two steps: the algorithm first reads
 * the data, and only after a success is it told to keep what was restored. Changing the active
 * setup or the undo level also reaches the GUI, if there is one.
 */
#include "plugin/entry/EntryPoints.h"

#include "framework/core/Memory.h"
#include "plugin/entry/Guards.h"

#include <cstring>

long ZP_GetNumChunks(PluginInstance* instance, unsigned long* count) noexcept
{
    if (!count)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { *count = algorithm.GetNumChunks(); });
}

long ZP_GetChunkSize(PluginInstance* instance, unsigned long* size, bool activeSetupOnly, unsigned int chunk) noexcept
{
    if (!size)
        return kErrFailed;
    // The size is zeroed inside the lambda, so without an algorithm the host's variable keeps its
    // old value.
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        *size = 0;
        return algorithm.GetChunkSize(chunk, activeSetupOnly, *size);
    });
}

long ZP_GetChunk(PluginInstance* instance, unsigned int chunk, void** data, unsigned long* size,
                 bool activeSetupOnly) noexcept
{
    if (!data || !size)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        *size = 0;
        // The chunk is built in a string first. If GetChunk throws, no block for the host has been
        // allocated yet and nothing leaks.
        std::string bytes;
        const long result = algorithm.GetChunk(chunk, bytes, activeSetupOnly);
        // An empty chunk ends here with size 0 and the algorithm's own result, which may still be
        // a success.
        if (bytes.empty())
            return result;

        *size = static_cast<unsigned long>(bytes.size());
        *data = ZCMemUtils::NewZTPtr(*size);
        if (!*data)
            return kErrOutOfMemory;
        std::memcpy(*data, bytes.data(), bytes.size());
        // The result can be an error even though a block was handed out, because only an empty
        // string skips the allocation. The host has to free the block in that case too.
        return result;
    });
}

long ZP_SetChunk(PluginInstance* instance, unsigned int chunk, char* data, unsigned long size) noexcept
{
    if (!data)
        return kErrFailed;
    return WithAlgorithm(instance, [&](CVexoAudioKaTAlg& algorithm) {
        const long result = algorithm.SetChunk(chunk, data, size);
        // A chunk that the algorithm refused must not become the one that waits for the first
        // activation.
        if (result == kNoErr)
            algorithm.KeepRestoredChunk({data, size});
        return result;
    });
}

long ZP_LoadFromBuffer(PluginInstance* instance, long* buffer, ZCFourCC setup, long size) noexcept
{
    if (!buffer)
        return kErrFailed;
    return WithAlgorithm(instance, [&](CVexoAudioKaTAlg& algorithm) {
        const long result = algorithm.LoadSetupFromBuffer(buffer, setup, size);
        // The setup kept is the one named in the call, which need not be the active one.
        // LoadSetupFromBuffer takes the code itself, KeepRestoredSetup the converted value.
        if (result == kNoErr)
            algorithm.KeepRestoredSetup(SetupFromCode(setup));
        return result;
    });
}

long ZP_SaveToBuffer(PluginInstance* instance, char* buffer, ZCFourCC setup) noexcept
{
    if (!buffer)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) { return algorithm.SaveSetupToBuffer(buffer, setup); });
}

long ZP_SetActiveSetupType(PluginInstance* instance, ZCFourCC setup) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        // The change is tried first, with or without a GUI. The GUI hears of it only if
        // ChangeActiveSetup answers true, but the host gets kNoErr either way.
        if (algorithm.ChangeActiveSetup(SetupFromCode(setup)) && instance->gui)
            instance->gui->PresetModified(kAllSetups);
    });
}

long ZP_GetActiveSetupType(PluginInstance* instance, ZCFourCC* setup) noexcept
{
    if (!setup)
        return kErrFailed;
    return WithAlgorithm(instance, [&](cALGORITHM& algorithm) {
        const EPluginSetup index = algorithm.GetActiveSetup();
        // The choice below would report every value other than kSetupA as setup B, so an invalid
        // one has to stop here.
        if (!IsValidSetup(index))
            return kErrFailed;
        *setup = index == kSetupA ? kSetupACode : kSetupBCode;
        return kNoErr;
    });
}

long ZP_GetPluginInfo(PluginInstance* instance, unsigned int selector, unsigned int index, long* value) noexcept
{
    if (!value)
        return kErrFailed;
    // The algorithm serves only as a precondition here. The function called works on the whole
    // record.
    return WithAlgorithm(instance, [&](cALGORITHM&) { return GetPluginInfo(*instance, selector, index, value); });
}

long ZP_SetPluginInfo(PluginInstance* instance, unsigned int selector, unsigned int index, long value,
                      char* text) noexcept
{
    return WithAlgorithm(instance, [&](cALGORITHM&) {
        const long result = SetPluginInfo(*instance, selector, index, value, text);

        // A GUI's history took the level when the GUI was made. It takes a new one at once, dropping its oldest steps.
        zvUndo::ZTUndoManagerType* history = instance->gui ? instance->gui->GetUndoManagerRef() : nullptr;
        // Only a level that SetPluginInfo accepted reaches the history, and only for this
        // selector.
        if (result == kNoErr && selector == kInfoUndoLevel && history)
            history->setUndoLevel(static_cast<unsigned short>(value));
        return result;
    });
}
