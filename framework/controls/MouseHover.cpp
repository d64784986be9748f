#include "framework/controls/MouseHover.h"

ZCMouseHover::ZCMouseHover() = default;
ZCMouseHover::ZCMouseHover(const ZCMouseHover&) = default;
ZCMouseHover& ZCMouseHover::operator=(const ZCMouseHover&) = default;
ZCMouseHover::~ZCMouseHover() = default;

void ZCMouseHover::setHoverState(long state)
{
    m_previousHoverState = m_hoverState;
    m_hoverState = state;
}
