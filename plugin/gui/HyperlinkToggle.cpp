/*
 * Picks the cursor from the over flag alone and ignores the other arguments.
 */
#include "plugin/gui/HyperlinkToggle.h"

void CHyperlinkToggle::ChangeCursor(ZCEventData*, bool over, bool*)
{
    if (over)
        ZCCursorUtilities::SetCursor(LoadCursorA(nullptr, IDC_HAND));
    else
        ZCCursorUtilities::Reset();
}
