// A vertical scroll bar, with the minimum at the top. Its thumb is square and follows the pointer.
#pragma once

#include "framework/controls/Control.h"

class ZARVO_API CScroller : public cControl_X
{
public:
    explicit CScroller(CStandardGUI_X* gui);
    CScroller(const CScroller&);
    CScroller& operator=(const CScroller&);
    ~CScroller() override;

    long FinishCreateSelf() override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long registration) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;

private:
    int Travel() const { return std::max(m_rect.Height() - m_rect.Width(), 1); }

    uint32_t m_reservedWords[6] = {};
    uint8_t m_reservedByte = 0;
    uint32_t m_moreReservedWords[2] = {};
    uint8_t m_otherReservedByte = 0;
    // Within the control.
    ZURect<short> m_thumb;
};
