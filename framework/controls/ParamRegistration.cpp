#include "framework/controls/ParamRegistration.h"

#include "framework/algorithm/Algorithm.h"
#include "framework/controls/StaticText.h"

ZCRegisterInfo::ZCRegisterInfo() = default;
ZCRegisterInfo::ZCRegisterInfo(const ZCRegisterInfo&) = default;
ZCRegisterInfo& ZCRegisterInfo::operator=(const ZCRegisterInfo&) = default;

ZCParamRegistrationData::ZCParamRegistrationData(cALGORITHM* algorithm, unsigned long paramId)
    : m_algorithm(algorithm), m_paramId(paramId), m_updatesController(algorithm != nullptr)
{
}

ZCParamRegistrationData::ZCParamRegistrationData(const ZCParamRegistrationData&) = default;
ZCParamRegistrationData& ZCParamRegistrationData::operator=(const ZCParamRegistrationData&) = default;
ZCParamRegistrationData::~ZCParamRegistrationData() = default;

sCONTROL_PARAM* ZCParamRegistrationData::GetParam() const
{
    return m_algorithm ? m_algorithm->GetParam(m_paramId) : nullptr;
}

void ZCParamRegistrationData::SetLabelWin(ZCStaticText* text)
{
    if (text != m_labelWin)
        ShareLabelWin(std::shared_ptr<ZCStaticText>(text));
}

void ZCParamRegistrationData::ShareLabelWin(std::shared_ptr<ZCStaticText> text)
{
    m_labelWin = text.get();
    m_labelOwner = std::move(text);
    if (m_labelWin)
        m_labelWin->SetRefresh();
}

void ZCParamRegistrationData::ShareValueWin(std::shared_ptr<ZCStaticText> text)
{
    m_valueWin = text.get();
    m_valueOwner = std::move(text);
}

bool ZCParamRegistrationData::Follow()
{
    const sCONTROL_PARAM* param = GetParam();
    if (!param)
        return false;

    if (m_labelWin && param->label != m_shownLabel)
    {
        m_shownLabel = param->label;
        m_labelWin->SetText(m_shownLabel);
    }
    const double position = param->GetNormalizedState(m_algorithm->GetActiveSetup());
    return std::exchange(m_shownPosition, position) != position;
}
