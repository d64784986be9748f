#include "plugin/window/DraggableClient.h"

#include "framework/controls/Control.h"
#include "framework/gui/StandardGUI.h"

#include <algorithm>

LRESULT CDraggableClient::HitTest(int x, int y, LRESULT fallback)
{
    // The strip and the controls lie where the panel is drawn, at the GUI's origin in the window.
    const ZCPoint<short> inWindow = MakePoint(x, y);
    const ZCPoint<short> point = m_gui ? m_gui->WindowToGUI(inWindow) : inWindow;
    const auto contains = [&](const cControl_X* control) { return control->IsPointInside(point, nullptr); };
    if (m_gui && std::ranges::any_of(m_gui->GetControls(), contains))
        return fallback;

    const bool onStrip = GetCaptionHeight() == 0 || point.y < GetCaptionHeight();
    if (IsTopLevel())
        return onStrip ? HTCAPTION : HTTRANSPARENT;
    return onStrip ? HTTRANSPARENT : HTCLIENT;
}

void CDraggableClient::SetOwners(CStandardGUI_X* gui, CVexoAudioKaTAlg* algorithm)
{
    m_gui = gui;
    m_algorithm = algorithm;
}
