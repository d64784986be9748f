#include "framework/graphics/Drawable.h"

#include "framework/graphics/Window.h"

#include <utility>

CDrawable::CDrawable() = default;
CDrawable::CDrawable(const CDrawable&) = default;
CDrawable& CDrawable::operator=(const CDrawable&) = default;
CDrawable::~CDrawable() = default;

void CDrawable::SetRefresh(const ZURect<short>& area)
{
    m_needsRefresh = m_needsRefresh || Intersects(area, m_rect);
}

void CDrawable::SetRefresh()
{
    m_needsRefresh = true;
}

bool CDrawable::NeedRefresh() const
{
    return m_needsRefresh;
}

void CDrawable::SetVisible(const ZCRegion& region)
{
    const bool wasOnScreen = std::exchange(m_onScreen, region.Intersects(m_rect));
    if (m_onScreen && !wasOnScreen)
        SetRefresh();
}

void CDrawable::SetVisible(bool visible)
{
    if (std::exchange(m_hidden, !visible) == visible)
        SetRefresh();
}

void CDrawable::SetDrawableRect(const ZURect<short>& rect)
{
    SetRefresh();
    m_rect = rect;
    SetRefresh();
}

bool CDrawable::IsHidden() const
{
    return m_hidden;
}

bool CDrawable::IsVisible() const
{
    return m_onScreen && !m_hidden;
}

void CDrawable::ClearRefresh()
{
    m_needsRefresh = false;
}
