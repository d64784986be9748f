#include "framework/gui/StandardGUI.h"

void CStandardGUI_X::SetPluginWindow(ZCWindow* window)
{
    m_window = window;
}

void CStandardGUI_X::SetWindow(ZCWindow& window)
{
    SetPluginWindow(&window);
    if (m_graphics)
        m_graphics->SetWindow(&window);
    SetRefresh();
}

void CStandardGUI_X::ActivateWindow(ZCWindow& window)
{
    if (m_window != &window || !m_graphics || !m_graphics->IsInitialized())
        SetWindow(window);
}

void CStandardGUI_X::InitHatch(const ZURect<short>& hatch)
{
    MoveHatch(hatch.TopLeft());
}

void CStandardGUI_X::MoveHatch(const ZCPoint<short>& origin)
{
    const ZURect<short> vacated = GUIToWindow(m_rect);
    m_origin = origin;
    // What the GUI no longer covers is beside it now, and still shows the GUI as it was.
    SetRefresh(vacated);
    SetRefresh();
}

void CStandardGUI_X::GetViewRect(ZURect<short>* rect) const
{
    if (rect)
        *rect = GUIToWindow(m_rect);
}

void CStandardGUI_X::SetRefresh(const ZURect<short>& area)
{
    const ZURect<short> own = Intersection(Offset(area, -m_origin.x, -m_origin.y), m_rect);
    CDrawable::SetRefresh(own);
    m_dirty.Add(own);
    for (const ZURect<short>& beside : Outside(area, GUIToWindow(m_rect)))
        m_dirtyBeside.Add(beside);
}

void CStandardGUI_X::SetRefresh()
{
    CDrawable::SetRefresh();
    m_dirty.Add(m_rect);
}

void CStandardGUI_X::SetVisible(const ZCRegion& region)
{
    // The whole region moves as the window's corner does.
    ZCRegion inGui;
    inGui.SetRegion(region);
    inGui.OffsetBy(WindowToGUI(MakePoint(0, 0)));
    m_windowShown = !region.IsEmpty();
    CDrawable::SetVisible(inGui);
    for (cControl_X* control : m_controls)
        control->SetVisible(inGui);
}

void CStandardGUI_X::DoIdle()
{
    if (!m_finished)
        return;
    FollowParameters();
    Paint();
}

void CStandardGUI_X::FollowParameters()
{
    // Taking a change is what has the algorithm bring a graph up to date.
    for (unsigned long param = 0; param < m_algorithm->GetNumParams(); ++param)
        m_algorithm->TakeParamChange(param);
    for (cControl_X* control : m_controls)
        control->Follow();
}

void CStandardGUI_X::Paint()
{
    if (!m_window || !m_graphics || !m_graphics->IsInitialized() || IsHidden() || !m_windowShown)
        return;

    // A GUI that the host has moved out of its window keeps what is due until it comes back, and the window beside it
    // is painted all the same.
    if (IsVisible())
    {
        for (cControl_X* control : m_controls)
            m_dirty.Add(Intersection(control->TakeRefreshArea(), m_rect));
        for (const ZURect<short>& area : m_dirty.Take())
        {
            PaintArea(area);
            m_graphics->Present(area, m_origin);
        }
        ClearRefresh();
    }
    PaintBeside();
}

// The window's background is never erased, so nothing else paints there.
void CStandardGUI_X::PaintBeside()
{
    // Areas that were merged, or a hatch that has moved since, may reach into the GUI.
    for (const ZURect<short>& area : m_dirtyBeside.Take())
    {
        for (const ZURect<short>& beside : Outside(area, GUIToWindow(m_rect)))
            m_graphics->FillWindow(beside, m_theme.background);
    }
}

void CStandardGUI_X::PaintArea(const ZURect<short>& area)
{
    Canvas& canvas = m_graphics->GetCanvas();
    const ScopedClip clip(canvas, area);
    canvas.FillRect(area, m_theme.background);
    for (cControl_X* control : m_controls)
    {
        if (!control->IsChild())
            control->Draw(*m_graphics);
    }
    for (cControl_X* control : m_controls)
        control->DrawSelectionBitmap(*m_graphics);
    DrawSelectRect();
}

void CStandardGUI_X::DrawSelectRect()
{
    if (m_graphics)
        m_graphics->GetCanvas().FrameRoundRect(m_selectRect, 0, 1, m_theme.focus);
}

void CStandardGUI_X::EraseSelectRect()
{
    m_dirty.Add(std::exchange(m_selectRect, {}));
}

void CStandardGUI_X::UpdateSelectRect(ZCEventData* event)
{
    EraseSelectRect();
    const ZCPoint<short> pointer = event->GetPosition();
    const ZURect<short> spanned =
        Union(MakeRect(m_dragPoint.x, m_dragPoint.y, 1, 1), MakeRect(pointer.x, pointer.y, 1, 1));
    m_selectRect = Intersection(spanned, m_rect);
    m_dirty.Add(m_selectRect);
}
