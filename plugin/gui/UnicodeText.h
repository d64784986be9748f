// A static text that shows UTF-16 text.
#pragma once

#include "framework/controls/StaticText.h"

#include <string>

class CUnicodeText : public ZCStaticText
{
public:
    explicit CUnicodeText(CGraphicManagerAbs& graphics) : ZCStaticText{graphics} {}

    // A text that is too wide is cut for good: after widening the rectangle, set it again.
    void DrawText(CGraphicManagerAbs& graphics) override;

    void SetWideText(std::wstring text);
    const std::wstring& GetWideText() const { return m_wideText; }

private:
    std::wstring m_wideText;
};
