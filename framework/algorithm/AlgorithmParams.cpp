// The algorithm's parameters and meters.
#include "framework/algorithm/Algorithm.h"

#include "framework/core/Numbers.h"

#include <algorithm>
#include <cmath>

unsigned long cALGORITHM::GetNumParams() const
{
    return static_cast<unsigned long>(m_params.size());
}

sCONTROL_PARAM* cALGORITHM::GetParam(unsigned long param)
{
    return param < m_params.size() ? &m_params[param] : nullptr;
}

const sCONTROL_PARAM* cALGORITHM::GetParam(unsigned long param) const
{
    return param < m_params.size() ? &m_params[param] : nullptr;
}

double cALGORITHM::GetParamState(unsigned long param) const
{
    const sCONTROL_PARAM* record = GetParam(param);
    return record ? record->state[m_activeSetup] : 0.0;
}

long cALGORITHM::GetParamNumStates(unsigned long param)
{
    const sCONTROL_PARAM* record = GetParam(param);
    return record ? record->GetNumStates() : 0;
}

ZCGraphData* cALGORITHM::GetParamGraphData(unsigned long param)
{
    const sCONTROL_PARAM* record = GetParam(param);
    return record ? record->graphData.get() : nullptr;
}

std::vector<unsigned long> cALGORITHM::GetSavableParams() const
{
    std::vector<unsigned long> indices;
    for (unsigned long index = 0; index < m_params.size(); ++index)
        if (m_params[index].IsSavable())
            indices.push_back(index);
    return indices;
}

long cALGORITHM::SetParamState(unsigned long param, double state)
{
    const sCONTROL_PARAM* record = GetParam(param);
    if (!record)
        return kErrOutOfRange;
    if (!std::isfinite(state))
        return kErrBadArgument;

    const bool outsideScale = state < record->scaleInfo.minState || state > record->scaleInfo.maxState;
    if (outsideScale && record->handlerChecksState)
        return ChangeParam(param, {state, state});
    return ChangeParam(param, record->ValueFromState(state));
}

long cALGORITHM::UpdateParamRealWorld(unsigned long param, double realWorld)
{
    const sCONTROL_PARAM* record = GetParam(param);
    if (!record)
        return kErrOutOfRange;
    return std::isfinite(realWorld) ? ChangeParam(param, record->ValueFromRealWorld(realWorld)) : kErrBadArgument;
}

BUFFER_HEADER* cALGORITHM::UpdateParamState(unsigned long param, double state)
{
    SetParamState(param, state);
    return nullptr;
}

long cALGORITHM::ChangeParam(unsigned long param, ParamValue value)
{
    if (!AcceptsParam(static_cast<long>(param)))
        return kErrNotSupported;

    // A meter's value is its level: a click on it reaches the handler, and no more.
    sCONTROL_PARAM& record = m_params[param];
    if (record.GetType() != EParamType::Meter)
        record.SetValue(value, m_activeSetup);
    const long result = HandleParamChange(static_cast<long>(param));
    if (record.IsSavable())
        m_broadcaster.Broadcast(&ZCAlgorithmListener::PresetModified, m_activeSetup);
    return result;
}

bool cALGORITHM::TakeParamChange(unsigned long param)
{
    sCONTROL_PARAM* record = GetParam(param);
    if (!record || record->updateState == kParamUnchanged)
        return false;

    if (record->GetType() == EParamType::Graph)
        UpdateGraph(static_cast<long>(param));
    if (record->GetType() == EParamType::Meter)
        record->TranslateValueString(record->GetPeakState(), record->valueString);
    else
        record->UpdateValueString(m_activeSetup);
    record->updateState = kParamUnchanged;
    return true;
}

long cALGORITHM::Touch(unsigned long param)
{
    return TellHost(kExecTouchParam, param);
}

long cALGORITHM::NotifyParamValue(unsigned long param)
{
    return TellHost(kExecParamValue, param);
}

long cALGORITHM::Release(unsigned long param)
{
    return TellHost(kExecReleaseParam, param);
}

long cALGORITHM::TellHost(long message, unsigned long param)
{
    if (!GetParam(param))
        return kErrOutOfRange;
    double state = GetParamState(param);
    return m_execCallBack ? m_execCallBack(message, m_execRefCon, &param, &state, nullptr) : kNoErr;
}

std::string& cALGORITHM::TranslateParam(unsigned long param, double state, std::string& text)
{
    if (const sCONTROL_PARAM* record = GetParam(param))
        record->TranslateValueString(state, text);
    return text;
}

ETranslateTextRetType cALGORITHM::TranslateTextToState(unsigned long param, const std::string& text, double& state)
{
    const sCONTROL_PARAM* record = GetParam(param);
    double realWorld = 0.0;
    if (!record || TranslateTextToRealWorld(param, text, realWorld) != kTextAccepted)
        return kTextRefused;
    state = record->NearestState(record->RealWorldToState(realWorld));
    return kTextAccepted;
}

ETranslateTextRetType cALGORITHM::TranslateTextToRealWorld(unsigned long param, const std::string& text,
                                                           double& realWorld) const
{
    const sCONTROL_PARAM* record = GetParam(param);
    const std::optional<double> number = ParseLeadingNumber(text);
    if (!record || !record->HasScale() || !number || !record->ValidateRealWorld(*number))
        return kTextRefused;
    realWorld = record->ValueFromState(record->RealWorldToState(*number)).realWorld;
    return kTextAccepted;
}

void cALGORITHM::UpdateMeterDisplay(unsigned long meterIndex, ZCParamExtensionMeter* meter)
{
    const ZCMeterManager::sMeter* entry = m_meterManager.GetMeter(meterIndex);
    sCONTROL_PARAM* record = entry ? GetParam(entry->paramIndex) : nullptr;
    if (!record || !meter)
        return;

    const ParamValue level = record->ValueFromRealWorld(GainToDb(meter->GetStateValue()));
    for (const EPluginSetup setup : kSetups)
        record->SetValue(level, setup);
}

long cALGORITHM::ReadVU(long meter, short reset, long fullScale)
{
    return std::lround(std::min(ReadVU(meter, reset, 1.0), 1.0) * fullScale);
}

double cALGORITHM::ReadVU(long meter, short reset, double fullScale)
{
    const ZCMeterManager::sMeter* entry = m_meterManager.GetMeter(static_cast<unsigned long>(meter));
    if (!entry)
        return 0.0;
    if (reset)
        entry->extension->ResetPeak();
    return entry->extension->GetReading() * fullScale;
}
