#include "framework/controls/Control.h"

#include "framework/gui/StandardGUI.h"

namespace
{

// At 100 per cent.
constexpr double kRingMargin = 3;
constexpr double kRingThickness = 1.5;

} // namespace

void cControl_X::SetRefresh(const ZURect<short>& area)
{
    CDrawable::SetRefresh(area);
    m_refreshArea = Union(m_refreshArea, Intersection(area, m_rect));
}

void cControl_X::SetRefresh()
{
    CDrawable::SetRefresh();
    m_refreshArea = Union(m_refreshArea, Inflate(m_rect, m_ringShown ? RingMargin() : 0));
}

ZURect<short> cControl_X::TakeRefreshArea()
{
    ClearRefresh();
    return std::exchange(m_refreshArea, {});
}

void cControl_X::SetVisible(const ZCRegion& region)
{
    CDrawable::SetVisible(region);
    if (!IsVisible())
        setHoverState(kPointerOutside);
}

void cControl_X::SetSelectionSelf()
{
    if (!IsSelected())
        AcceptTextEntry();
    UpdateRing();
}

void cControl_X::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    UpdateRing();
}

void cControl_X::UpdateRing()
{
    const bool shown = m_highlighted || GetSelection() == kSelectedVisibly;
    if (shown == m_ringShown)
        return;

    // The ring's margin is repainted when it goes, too.
    m_ringShown = true;
    SetRefresh();
    m_ringShown = shown;
}

short cControl_X::RingMargin() const
{
    return m_gui ? GetTheme().Scale(kRingMargin) : short{0};
}

ControlState cControl_X::GetState() const
{
    if (m_disabled)
        return ControlState::Disabled;
    // A button that the pointer has left looks released, because releasing it there does nothing.
    if (m_entry || (m_pressed && (IsHovered() || !HasFlag(kClickable))))
        return ControlState::Pressed;
    return IsHovered() ? ControlState::Hover : ControlState::Normal;
}

void cControl_X::Draw(CGraphicManagerAbs& graphics)
{
    const ScopedClip clip(graphics.GetCanvas(), m_rect);
    if (!IsHidden() && !graphics.GetCanvas().GetClip().IsEmpty())
        DrawSelf(graphics);
}

void cControl_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
}

void cControl_X::DrawPlate(CGraphicManagerAbs& graphics, const ControlLook& look) const
{
    graphics.GetCanvas().FillRoundRect(m_rect, m_radius, look.fill[GetState()]);
    graphics.GetCanvas().FrameRoundRect(m_rect, m_radius, m_outlineWidth, look.outline[GetState()]);
}

void cControl_X::DrawFace(CGraphicManagerAbs& graphics, const ControlLook& look, bool on)
{
    DrawPlate(graphics, look);
    DrawStateFrame(graphics, m_image, m_imageRect.TopLeft(), GetState(), on);
    if (ZCStaticText* caption = GetCaption())
    {
        caption->SetTextColor(look.text[GetState()]);
        caption->DrawText(graphics);
    }
}

ZURect<short>* cControl_X::GetSelectionBitmapRect()
{
    return &m_rect;
}

void cControl_X::DrawSelectionBitmap(CGraphicManagerAbs& graphics)
{
    if (m_ringShown && !IsHidden())
        DrawDefaultSelectionLevel(graphics, *GetSelectionBitmapRect());
}

void cControl_X::DrawDefaultSelectionLevel(CGraphicManagerAbs& graphics, const ZURect<short>& rect)
{
    const ScopedClip clip(graphics.GetCanvas(), Inflate(m_rect, RingMargin()));
    const auto thickness = static_cast<float>(kRingThickness * GetTheme().Zoom());
    graphics.GetCanvas().FrameRoundRect(Inflate(rect, RingMargin()), static_cast<float>(m_radius + RingMargin()),
                                        thickness, GetTheme().focus);
}

ZCStaticText cControl_X::MakeText(const std::string& text, const ZURect<short>& rect,
                                  ETextJustification justification) const
{
    ZCStaticText result(GetGraphics());
    result.SetText(text);
    result.SetFontInfo(m_font);
    result.SetJustification(justification);
    result.SetDrawableRect(rect);
    return result;
}

bool cControl_X::IsTextCut() const
{
    return GetCaption() && GetCaption()->IsCut();
}
