// Lets the host's window be dragged by the free spots of the panel. One serves the panel window, where a press on the
// drag strip falls through, and one the top-level window, which takes that press as one on its caption.
#pragma once

#include "plugin/window/CustomHitTest.h"

class CStandardGUI_X;
class CVexoAudioKaTAlg;

class CDraggableClient : public CCustomHitTest
{
public:
    // With a caption height of 0 the whole panel is the drag strip. Controls always keep the mouse.
    LRESULT HitTest(int x, int y, LRESULT fallback) override;

    // Neither is owned, and either may be null.
    void SetOwners(CStandardGUI_X* gui, CVexoAudioKaTAlg* algorithm);

private:
    CStandardGUI_X* m_gui = nullptr;
    CVexoAudioKaTAlg* m_algorithm = nullptr;
};
