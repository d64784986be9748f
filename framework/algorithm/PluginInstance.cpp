#include "framework/algorithm/PluginInstance.h"

#include "framework/algorithm/Algorithm.h"

#include <optional>

namespace
{

std::optional<long> QueryInfo(cALGORITHM& algorithm, unsigned int selector, unsigned int index)
{
    switch (selector)
    {
    case kInfoSubType:
        return algorithm.GetAlgSubType().code;
    case kInfoNumParams:
        return algorithm.GetNumParams();
    case kInfoNumMeters:
        return algorithm.GetMeterManager().GetNumMeters();
    case kInfoParamNumStates:
        return algorithm.GetParamNumStates(index);
    case kInfoSetupBufferSize:
        return algorithm.GetSetupBufferSize();
    case kInfoStatesSize:
        return algorithm.GetStatesSize();
    case kInfoSampleRate:
        return algorithm.GetSampleRate();
    case kInfoUndoLevel:
        return algorithm.GetUndoLevel();
    default:
        return std::nullopt;
    }
}

} // namespace

long GetPluginInfo(PluginInstance& instance, unsigned int selector, unsigned int index, long* value)
{
    if (!instance.algorithm)
        return kErrNotReady;
    if (!value)
        return kErrBadArgument;
    if (selector == kInfoParamNumStates && !instance.algorithm->GetParam(index))
        return kErrOutOfRange;

    const std::optional<long> answer = QueryInfo(*instance.algorithm, selector, index);
    if (!answer)
        return kErrNotSupported;
    *value = *answer;
    return kNoErr;
}

long SetPluginInfo(PluginInstance& instance, unsigned int selector, unsigned int index, long value, char* text)
{
    if (!instance.algorithm)
        return kErrNotReady;

    switch (selector)
    {
    case kInfoUndoLevel:
        if (value < 0 || value > cALGORITHM::kMaxUndoLevel)
            return kErrOutOfRange;
        instance.algorithm->SetUndoLevel(static_cast<unsigned int>(value));
        return kNoErr;
    case kInfoSetupName:
        return text ? instance.algorithm->SetSetupName(text, static_cast<EPluginSetup>(index)) : kErrBadArgument;
    default:
        return kErrNotSupported;
    }
}
