#include "framework/controls/Button.h"

CButton_X::CButton_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kClickable) {}

CButton_X::CButton_X(const CButton_X&) = default;
CButton_X& CButton_X::operator=(const CButton_X&) = default;
CButton_X::~CButton_X() = default;

void CButton_X::SetSelectionSelf()
{
    cControl_X::SetSelectionSelf();
    m_pressed = m_pressed && IsSelected();
}

void CButton_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
}

BUFFER_HEADER* CButton_X::ActivateSelf(ZCEventData*)
{
    sCONTROL_PARAM* param = GetLeadParam();
    if (!param)
        return nullptr;

    BUFFER_HEADER* buffers = ReportState(param->scaleInfo.maxState);
    param->SetRealWorldAndUpdate(param->scaleInfo.minimum, GetLeadRegistration()->GetAlg()->GetActiveSetup());
    return buffers;
}
