#include "framework/controls/Scroller.h"

#include <cmath>

CScroller::CScroller(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kSteppable | kStepsDownwards) {}

CScroller::CScroller(const CScroller&) = default;
CScroller& CScroller::operator=(const CScroller&) = default;
CScroller::~CScroller() = default;

long CScroller::FinishCreateSelf()
{
    UpdatePointerSelf(m_leadParamIndex);
    return GetLeadParam() ? kNoErr : kErrBadDescription;
}

void CScroller::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
    graphics.GetCanvas().FillRoundRect(Offset(m_thumb, m_rect.left, m_rect.top), m_radius, m_look.text[GetState()]);
}

void CScroller::UpdatePointerSelf(unsigned long)
{
    m_thumb = MakeRect(0, std::lround(GetPosition() * Travel()), m_rect.Width(), m_rect.Width());
}

BUFFER_HEADER* CScroller::MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled)
{
    handled = true;
    return MouseDragSelf(event, 0, 0, travel);
}

BUFFER_HEADER* CScroller::MouseDragSelf(ZCEventData* event, double, double, ZURect<double>*)
{
    return ChangePosition((event->GetPosition().y - m_rect.top - m_rect.Width() / 2.0) / Travel());
}
