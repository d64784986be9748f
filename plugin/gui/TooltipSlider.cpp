#include "plugin/gui/TooltipSlider.h"

#include "plugin/algorithm/PanelValues.h"
#include "plugin/algorithm/VexoAudioKaTAlg.h"
#include "plugin/gui/MyGUI.h"

namespace
{
// The room between the tooltip and the thumb, at 100 per cent, so that the tooltip never touches the thumb's ring.
constexpr double kTooltipGap = 4;
} // namespace

CTooltipSlider::CTooltipSlider(CStandardGUI_X* gui) : CSlider_X{gui}
{
    EnsureTooltip();
}

BUFFER_HEADER* CTooltipSlider::MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled)
{
    BUFFER_HEADER* const buffers = CSlider_X::MouseDownSelf(event, travel, handled);
    ShowValueTooltip();
    return buffers;
}

BUFFER_HEADER* CTooltipSlider::MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel)
{
    BUFFER_HEADER* const buffers = cControl_X::MouseDragSelf(event, dx, dy, travel);
    ShowValueTooltip();
    return buffers;
}

BUFFER_HEADER* CTooltipSlider::MouseUpSelf(ZCEventData* event)
{
    BUFFER_HEADER* const buffers = CSlider_X::MouseUpSelf(event);
    HideValueTooltip();
    return buffers;
}

// The GUI usually gets its window only after its controls are made.
bool CTooltipSlider::EnsureTooltip()
{
    const HWND owner = WindowOf(GetGUI());
    return m_tooltip.Exists() || (owner && m_tooltip.CreateTracking(owner));
}

void CTooltipSlider::ShowValueTooltip()
{
    const sCONTROL_PARAM* const parameter = GetLeadParam();
    if (!parameter || !EnsureTooltip())
        return;

    const double value = parameter->realWorld[GetGUI()->GetAlg()->GetActiveSetup()];
    const std::wstring text = std::to_wstring(ToWholeNumber(value));
    const POINT position = GetTooltipPosition();
    m_tooltip.ShowTracking(true, position.x, position.y, text.c_str());

    // The position depends on the tooltip's size, which the new text may have changed.
    if (const POINT corrected = GetTooltipPosition(); corrected.x != position.x || corrected.y != position.y)
        m_tooltip.ShowTracking(true, corrected.x, corrected.y, nullptr);
    SetDragging(true);
}

void CTooltipSlider::HideValueTooltip()
{
    m_tooltip.ShowTracking(false, 0, 0, nullptr);
    SetDragging(false);
}

// To the left of the thumb, and level with it.
POINT CTooltipSlider::GetTooltipPosition() const
{
    RECT tooltip{};
    m_tooltip.GetWindowRect(&tooltip);
    const ZURect<short> thumb = GetGUI()->GUIToWindow(GetThumbRect());
    return {thumb.left - GetTheme().Scale(kTooltipGap) - (tooltip.right - tooltip.left),
            thumb.top + thumb.Height() / 2 - (tooltip.bottom - tooltip.top) / 2};
}

void CTooltipSlider::SetDragging(bool dragging)
{
    static_cast<CVexoAudioKaTAlg*>(GetGUI()->GetAlg())->SetSliderDragging(dragging);
}
