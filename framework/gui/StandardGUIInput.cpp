/*
 * Turns the host's mouse, wheel and key events into calls on the controls. Each Do method goes
 * through HandleEvent, which brings the controls up to date, hands a copy of the event in GUI
 * coordinates to a Modify method, and then paints. A press opens an undo step and is remembered in
 * m_pressedControl or m_selecting; moves then count as drags until a release, real or made up by
 * AbandonPress, clears both and closes the step. Hit testing, focus and the list of selectable
 * controls, at the end, serve these handlers.
 */
#include "framework/gui/StandardGUI.h"

namespace
{

ZCEventData EventAtNowhere()
{
    ZCEventData event;
    event.SetPosition({ZCEventData::kNowhere, ZCEventData::kNowhere});
    return event;
}

// Whatever the origin that was subtracted from it.
bool IsNowhere(const ZCPoint<short>& point)
{
    // Half of kNowhere is the limit, which needs kNowhere to be far below zero. Both coordinates
    // must be under it, so a point that is merely off one edge still counts as somewhere.
    return point.x < ZCEventData::kNowhere / 2 && point.y < ZCEventData::kNowhere / 2;
}

// A host that names no button means the left one.
bool IsLeftButton(ZCEventData& event)
{
    const bool* buttons = event.GetMouseButtonPressed();
    return buttons[kLeftMouseButton] || !(buttons[kMiddleMouseButton] || buttons[kRightMouseButton]);
}

} // namespace

// Rejects a null event and any event that comes before the GUI is finished. The handler works on a
// copy, so the caller's event keeps its window coordinates.
template <typename Handler>
long CStandardGUI_X::HandleEvent(ZCEventData* event, Handler handler)
{
    if (!event)
        return kErrBadArgument;
    if (!m_finished)
        return kErrNotReady;

    // The controls take the event as they would be drawn now: a parameter may have been disabled or moved meanwhile.
    FollowParameters();

    ZCEventData local;
    local = *event;
    local.SetPosition(WindowToGUI(event->GetPosition()));
    // Cleared first, so that the flag copied back tells only whether this handler opened a modal
    // window.
    local.SetModalWindowOnMouseDownFlag(false);
    handler(&local);
    event->SetModalWindowOnMouseDownFlag(local.GetModalWindowOnMouseDownFlag());

    DoIdle();
    return kNoErr;
}

long CStandardGUI_X::DoMouseDown(PluginInstance*, ZCEventData* event)
{
    return HandleEvent(event, [this](ZCEventData* local) {
        bool handled = false;
        // The toolbar has first refusal; controls see the press only if it was not handled there.
        ModifyToolBarControlsOnMouseDown(local, handled);
        if (!handled)
            ModifyControlsOnMouseDown(local, handled);
    });
}

long CStandardGUI_X::DoMouseMove(PluginInstance*, ZCEventData* event)
{
    return HandleEvent(event, [this](ZCEventData* local) {
        if (m_pressedControl || m_selecting)
            ModifyControlsOnMouseDrag(local);
        else
            ModifyControlsOnMouseHover(local);
    });
}

long CStandardGUI_X::DoMouseUp(PluginInstance*, ZCEventData* event)
{
    return HandleEvent(event, [this](ZCEventData* local) {
        ModifyToolBarControlsOnMouseUp(local);
        ModifyControlsOnMouseUp(local);
    });
}

long CStandardGUI_X::DoMouseWheel(PluginInstance*, ZCEventData* event)
{
    return HandleEvent(event, [this](ZCEventData* local) { ModifyControlsOnMouseWheel(local); });
}

long CStandardGUI_X::DoKey(PluginInstance*, ZCEventData* event, bool& handled)
{
    // Set before HandleEvent, which may return an error without running the handler.
    handled = false;
    return HandleEvent(event, [this, &handled](ZCEventData* local) { ModifyControlsOnKey(local, handled); });
}

// Sends a release that lies nowhere down the ordinary path, so capture, drag selection and the
// undo step are all wound up in one place.
void CStandardGUI_X::AbandonPress()
{
    ZCEventData nowhere = EventAtNowhere();
    ModifyControlsOnMouseUp(&nowhere);
}

void CStandardGUI_X::DeactivateWindow()
{
    AbandonPress();
    if (cControl_X* focused = GetFocusedControl())
    {
        focused->CancelTextEntry();
        // The control keeps the focus but drops from kSelectedVisibly to kSelected. A key it
        // handles later makes it visible again.
        focused->SetSelection(kSelected);
    }
}

void CStandardGUI_X::ModifyControlsOnMouseDown(ZCEventData* event, bool& handled)
{
    if (!IsLeftButton(*event))
    {
        cControl_X* control = EnabledControlAt(event->GetPosition());
        if (control && event->GetMouseButtonPressed()[kRightMouseButton])
            control->DoControlPopupMenuSelf(event);
        return;
    }

    // A press whose release never came ends here.
    AbandonPress();
    if (m_window)
        m_window->TakeKeyboardFocus();
    // Must follow AbandonPress, which clears the flag.
    m_buttonDown = true;

    cControl_X* control = EnabledControlAt(event->GetPosition());
    Hover(control, event);
    // Opened before Select and MouseDown, so that whatever they change belongs to the step.
    BeginUndoStep();
    Select(control);

    m_dragPoint = event->GetPosition();
    m_dragTravel = {};
    if (control)
        control->MouseDown(event, &m_dragTravel, handled);

    // A modal window takes over the pointer, so the control is not kept as pressed and loses its
    // hover. The undo step then ends below at once.
    if (ZCEventData nowhere = EventAtNowhere(); event->GetModalWindowOnMouseDownFlag())
        Hover(nullptr, &nowhere);
    else if (handled)
        m_pressedControl = control;
    m_selecting = m_dragSelect && !control;

    // A release that arrives inside MouseDown finds nothing pressed yet and only clears
    // m_buttonDown, which is how it is noticed here.
    if (!m_pressedControl && !m_selecting)
        EndUndoStep();
    else if (!m_buttonDown)
        AbandonPress(); // The press opened a message box, and its release has been and gone.
    else if (m_window)
        m_window->CaptureMouse();
}

void CStandardGUI_X::ModifyControlsOnMouseDrag(ZCEventData* event)
{
    const ZCPoint<short> pointer = event->GetPosition();
    if (IsNowhere(pointer))
        return;

    // m_dragPoint stays where the press began while selecting, as the fixed corner of the
    // rectangle.
    if (m_selecting)
        UpdateSelectRect(event);
    if (m_pressedControl)
    {
        // The control gets the movement since the last event: from (10, 10) to (14, 7) is 4 and
        // -3.
        const ZCPoint<short> last = std::exchange(m_dragPoint, pointer);
        m_pressedControl->MouseDrag(event, pointer.x - last.x, pointer.y - last.y, &m_dragTravel);
    }
}

void CStandardGUI_X::ModifyControlsOnMouseUp(ZCEventData* event)
{
    if (!IsLeftButton(*event))
        return;
    m_buttonDown = false;
    if (!m_pressedControl && !m_selecting)
        return;

    // Giving up the capture sends a release of its own, and the control's action may open a message box: the press must
    // be over before either.
    cControl_X* control = std::exchange(m_pressedControl, nullptr);
    const bool wasSelecting = std::exchange(m_selecting, false);
    if (m_window)
        m_window->ReleaseMouse();

    if (wasSelecting)
        EndDragSelection(event);
    // Hover moves first to whatever is under the pointer; the pressed control gets its MouseUp
    // even if the pointer has left it.
    ModifyControlsOnMouseHover(event);
    if (control)
        control->MouseUp(event);
    // Comes last, so that changes made by MouseUp are part of the step.
    EndUndoStep();
}

void CStandardGUI_X::EndDragSelection(ZCEventData* event)
{
    // Only the first match in list order is selected. With no match the selection stays as it is.
    const auto met = std::ranges::find_if(m_controls, [&](const cControl_X* control) {
        return control->CanDoSelectionSelf(kSelectedVisibly) && control->DoYouIntersectSelf(m_selectRect, event);
    });
    if (met != m_controls.end())
        Select(*met, kSelectedVisibly);
    EraseSelectRect();
}

void CStandardGUI_X::ModifyControlsOnMouseHover(ZCEventData* event)
{
    Hover(EnabledControlAt(event->GetPosition()), event);
}

void CStandardGUI_X::Hover(cControl_X* control, ZCEventData* event)
{
    bool handled = false;
    // The old control is told it was left before the new one is entered. Staying on one control
    // just repeats the enter call.
    if (cControl_X* previous = std::exchange(m_hoveredControl, control); previous && previous != control)
        previous->MouseOver(event, false, &handled);

    if (control)
        control->MouseOver(event, true, &handled);
    else if (!IsNowhere(event->GetPosition()))
        ZCCursorUtilities::Reset();
}

void CStandardGUI_X::ModifyControlsOnMouseWheel(ZCEventData* event)
{
    cControl_X* control = EnabledControlAt(event->GetPosition());
    if (!control || m_pressedControl)
        return;

    // A fine wheel sends fractions of a notch.
    const int64_t turned = int64_t{m_wheelRemainder} + event->GetWheelDelta();
    const int64_t notches = turned / ZCEventData::kWheelNotch;
    m_wheelRemainder = static_cast<int32_t>(turned % ZCEventData::kWheelNotch);
    if (notches == 0)
        return;

    BeginUndoStep();
    control->MouseWheel(event, 0, static_cast<double>(notches), nullptr);
    EndUndoStep();
}

void CStandardGUI_X::ModifyControlsOnKey(ZCEventData* event, bool& handled)
{
    // EndUndoStep below would otherwise close the step of the press in progress.
    if (m_pressedControl)
        return;

    BeginUndoStep();
    if (cControl_X* focused = GetFocusedControl())
    {
        focused->Key(event, handled);
        // Tested again after Key, since handling the key may have deselected the control.
        if (handled && focused->IsSelected())
            focused->SetSelection(kSelectedVisibly);
    }
    if (!handled)
        ModifyControlsOnKeySelf(event, handled);
    EndUndoStep();
}

BUFFER_HEADER* CStandardGUI_X::ModifyControlsOnKeySelf(ZCEventData* event, bool& handled)
{
    if (event->GetKeyCode() == ZEKeyCode::Tab)
        handled = SelectNeighbour(DirectionFromTabModifiers(event));
    return nullptr;
}

void CStandardGUI_X::ModifyToolBarControlsOnMouseDown(ZCEventData* event, bool& handled)
{
    ToolbarButtonUnderMouse(event->GetPosition(), &handled);
}

void CStandardGUI_X::ModifyToolBarControlsOnMouseUp(ZCEventData*)
{
    ResetPressedToolbarButtonMember();
}

long CStandardGUI_X::ToolbarButtonUnderMouse(const ZCPoint<short>&, bool* found)
{
    if (found)
        *found = false;
    return kErrNotFound;
}

long CStandardGUI_X::InsideWhichControl(const ZCPoint<short>& point, long* controller)
{
    if (!controller)
        return kErrBadArgument;
    // Searching from the end lets the later control win where two overlap. kNoControl must be -1
    // for the countdown to stop; it is also the result for a miss or an empty list.
    for (*controller = static_cast<long>(m_controls.size()) - 1; *controller != kNoControl; --*controller)
    {
        if (m_controls[static_cast<size_t>(*controller)]->IsPointInside(point, nullptr))
            return kNoErr;
    }
    return kErrNotFound;
}

// Relies on GetControl returning null for kNoControl cast to unsigned. A disabled control still
// hides the ones beneath it, as the search does not go on.
cControl_X* CStandardGUI_X::EnabledControlAt(const ZCPoint<short>& point)
{
    long controller = kNoControl;
    InsideWhichControl(point, &controller);
    cControl_X* control = GetControl(static_cast<unsigned long>(controller));
    return control && !control->IsDisabled() ? control : nullptr;
}

cControl_X* CStandardGUI_X::GetFocusedControl() const
{
    const auto found = std::ranges::find_if(m_controls, &cControl_X::IsSelected);
    return found == m_controls.end() ? nullptr : *found;
}

long CStandardGUI_X::GetNumSelectedControllers()
{
    return static_cast<long>(std::ranges::count_if(m_controls, &cControl_X::IsSelected));
}

void CStandardGUI_X::BuildSelectableList()
{
    CSelectableHome::BuildSelectableList();
}

void CStandardGUI_X::BuildSelectableListSelf()
{
    // Appends in the order of m_controls and does not clear the list itself.
    std::ranges::copy_if(m_controls, std::back_inserter(m_selectables), &cControl_X::IsInteractive);
}
