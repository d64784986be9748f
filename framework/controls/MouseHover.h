// Whether the pointer is over a control.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>

class ZARVO_API ZCMouseHover
{
public:
    static constexpr long kPointerOutside = 0;
    static constexpr long kPointerInside = 1;

    ZCMouseHover();
    ZCMouseHover(const ZCMouseHover&);
    ZCMouseHover& operator=(const ZCMouseHover&);
    virtual ~ZCMouseHover();

    ZARVO_API void SetMeasureTime(bool measure) { m_measureTime = measure; }
    bool IsHovered() const { return m_hoverState != kPointerOutside; }

protected:
    void setHoverState(long state);
    bool DidHoverChange() const { return m_hoverState != m_previousHoverState; }

private:
    uint32_t m_reserved = 0;
    long m_hoverState = kPointerOutside;
    long m_previousHoverState = kPointerOutside;
    bool m_measureTime = false;
};
