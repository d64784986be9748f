// A push button. Each click reports the maximum of its parameter, which then falls back without a word.
#pragma once

#include "framework/controls/Control.h"

class ZARVO_API CButton_X : public cControl_X
{
public:
    explicit CButton_X(CStandardGUI_X* gui);
    CButton_X(const CButton_X&);
    CButton_X& operator=(const CButton_X&);
    ~CButton_X() override;

    void SetSelectionSelf() override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    BUFFER_HEADER* ActivateSelf(ZCEventData* event) override;
};
