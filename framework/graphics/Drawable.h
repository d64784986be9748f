// The base of everything that is drawn: a rectangle, its visibility and whether it is due for redrawing.
#pragma once

#include "framework/core/Export.h"
#include "framework/graphics/Rectangles.h"

class ZCRegion;

class ZARVO_API CDrawable
{
public:
    CDrawable();
    CDrawable(const CDrawable&);
    CDrawable& operator=(const CDrawable&);
    virtual ~CDrawable();

    // Marks the object when the area touches it.
    virtual void SetRefresh(const ZURect<short>& area);
    virtual void SetRefresh();
    virtual bool NeedRefresh() const;
    // Says which part of the window is on the screen. An object that comes into view is due for redrawing.
    virtual void SetVisible(const ZCRegion& region);
    // Shows or hides the object.
    virtual void SetVisible(bool visible);
    virtual void SetDrawableRect(const ZURect<short>& rect);

    ZURect<short> GetDrawableRect() const { return m_rect; }
    bool IsHidden() const;
    // Not hidden, and on the screen.
    bool IsVisible() const;
    void ClearRefresh();

private:
    bool m_needsRefresh = true;
    bool m_hidden = false;
    bool m_onScreen = true;

protected:
    ZURect<short> m_rect;
};
