/*
 * Turns mouse, wheel and key events into changes of a control's parameters. The outer handlers
 * keep the hover, press and disabled state and pass the rest to the Self methods, which lead to
 * Step, ChangePosition or a text entry. Step and ChangePosition compute a state, ChangeState drops
 * it if it rounds to the present one, and ReportState sends it to the algorithm. Changes are
 * enclosed in a gesture of Touch and Release, which m_pressed holds open from the first change of
 * a drag until the button is up.
 */
#include "framework/controls/Control.h"

#include <cmath>

namespace
{

constexpr double kFineDragFactor = 0.2;
constexpr double kStepsPerPage = 10;
constexpr long kDefaultStepsPerRange = 100;

// A sign or separator opens an entry as a digit does, so that "-3" or ".5" can be typed from its
// first character. Character 0, from keys that type nothing, does not match, as the view ends
// before the literal's terminator.
bool StartsANumber(char32_t character)
{
    return std::u32string_view(U"0123456789+-.,").find(character) != std::u32string_view::npos;
}

} // namespace

BUFFER_HEADER* cControl_X::MouseOver(ZCEventData* event, bool over, bool* handled)
{
    setHoverState(over ? kPointerInside : kPointerOutside);
    if (DidHoverChange())
        SetRefresh();
    ChangeCursor(event, over, handled);
    return MouseOverSelf(event, over, handled);
}

BUFFER_HEADER* cControl_X::MouseOverSelf(ZCEventData*, bool, bool*)
{
    return nullptr;
}

void cControl_X::ChangeCursor(ZCEventData*, bool over, bool*)
{
    if (over && m_cursor)
        ZCCursorUtilities::SetCursor(m_cursor);
    else
        ZCCursorUtilities::Reset();
}

void cControl_X::DoControlPopupMenuSelf(ZCEventData*) {}

BUFFER_HEADER* cControl_X::MouseDown(ZCEventData* event, ZURect<double>* travel, bool& handled)
{
    handled = !m_disabled;
    if (m_disabled)
        return nullptr;

    // Set before MouseDownSelf, so that a change made there leaves the gesture open for the drag
    // that may follow.
    m_pressed = true;
    m_dragPosition = GetPosition();
    SetRefresh();
    BUFFER_HEADER* buffers = MouseDownSelf(event, travel, handled);
    // With the press declined, or its release swallowed by a modal window, MouseUp cannot be
    // relied on to end the gesture, so it ends here.
    if (!handled || event->GetModalWindowOnMouseDownFlag())
    {
        m_pressed = false;
        SetRefresh();
        EndGestureUnlessPressed();
    }
    return buffers;
}

BUFFER_HEADER* cControl_X::MouseDownSelf(ZCEventData*, ZURect<double>*, bool& handled)
{
    handled = true;
    if (CanEnterText() && !m_entry)
        BeginTextEntry();
    return nullptr;
}

BUFFER_HEADER* cControl_X::MouseDrag(ZCEventData* event, double dx, double dy, ZURect<double>* travel)
{
    setHoverState(IsPointInside(event->GetPosition(), event) ? kPointerInside : kPointerOutside);
    if (DidHoverChange() && HasFlag(kClickable))
        SetRefresh();
    return m_disabled ? nullptr : MouseDragSelf(event, dx, dy, travel);
}

BUFFER_HEADER* cControl_X::MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel)
{
    if (!travel)
        return nullptr;
    // Right and up raise the value, each as a fraction of the travel, and an empty extent counts
    // for nothing instead of dividing by zero. In a travel of 200 by 100, dx = 20 and dy = -10
    // give 0.1 + 0.1 = 0.2.
    const double change =
        (travel->Width() > 0 ? dx / travel->Width() : 0) - (travel->Height() > 0 ? dy / travel->Height() : 0);
    if (change == 0)
        return nullptr;

    // The sum is kept unrounded, so that movements too small for one state still add up. It is not
    // clamped either: a pointer that overshoots the end by 0.1 must come back that far before the
    // value moves.
    m_dragPosition += event->IsShiftDown() ? change * kFineDragFactor : change;
    return ChangePosition(m_dragPosition);
}

BUFFER_HEADER* cControl_X::MouseUp(ZCEventData* event)
{
    // Released first: the action may open a message box, behind which the control is painted.
    m_pressed = false;
    SetRefresh();
    BUFFER_HEADER* buffers = MouseUpSelf(event);
    EndGestureUnlessPressed();
    return buffers;
}

BUFFER_HEADER* cControl_X::MouseUpSelf(ZCEventData* event)
{
    // Letting go outside the control calls the click off.
    const bool clicked = HasFlag(kClickable) && !m_disabled && IsPointInside(event->GetPosition(), event);
    return clicked ? ActivateSelf(event) : nullptr;
}

BUFFER_HEADER* cControl_X::ActivateSelf(ZCEventData*)
{
    return nullptr;
}

BUFFER_HEADER* cControl_X::MouseWheel(ZCEventData* event, double dx, double dy, ZURect<double>* travel)
{
    return m_disabled ? nullptr : MouseWheelSelf(event, dx, dy, travel);
}

BUFFER_HEADER* cControl_X::MouseWheelSelf(ZCEventData* event, double dx, double dy, ZURect<double>*)
{
    if (!HasFlag(kSteppable) || m_entry)
        return nullptr;
    return Step(dx + (HasFlag(kStepsDownwards) ? -dy : dy), event->IsShiftDown());
}

BUFFER_HEADER* cControl_X::Key(ZCEventData* event, bool& handled)
{
    handled = false;
    return m_disabled ? nullptr : KeySelf(event, handled);
}

BUFFER_HEADER* cControl_X::KeySelf(ZCEventData* event, bool& handled)
{
    const bool enter = event->GetKeyCode() == ZEKeyCode::Enter;
    const bool space = event->GetCharacter() == U' ';
    handled = true;

    // Held down, these would flip a switch back and forth, or start a program again and again.
    if (event->IsRepeat() && (enter || space))
        return nullptr;
    // An open entry gets the key before clicking and stepping are considered, so that a space or
    // an arrow does not activate or step the control.
    if (m_entry)
        return TextEntryKey(*event, handled);

    // Enter opens the entry with the present text, while a number character is also passed on to
    // it. If no entry could be opened, TextEntryKey reports that character as unhandled.
    if (CanEnterText() && (enter || StartsANumber(event->GetCharacter())))
    {
        BeginTextEntry();
        return enter ? nullptr : TextEntryKey(*event, handled);
    }
    if (HasFlag(kClickable) && (enter || space))
        return ActivateSelf(event);

    handled = HasFlag(kSteppable);
    return handled ? StepKey(*event, handled) : nullptr;
}

BUFFER_HEADER* cControl_X::StepKey(const ZCEventData& event, bool& handled)
{
    // Reverses the vertical and page keys; Left and Right keep their direction.
    const double up = HasFlag(kStepsDownwards) ? -1 : 1;
    const bool fine = event.IsShiftDown();
    switch (event.GetKeyCode())
    {
    case ZEKeyCode::Right:
        return Step(1, fine);
    case ZEKeyCode::Left:
        return Step(-1, fine);
    case ZEKeyCode::Up:
        return Step(up, fine);
    case ZEKeyCode::Down:
        return Step(-up, fine);
    case ZEKeyCode::PageUp:
        return Step(up * kStepsPerPage, fine);
    case ZEKeyCode::PageDown:
        return Step(-up * kStepsPerPage, fine);
    case ZEKeyCode::Home:
        return ChangePosition(0);
    case ZEKeyCode::End:
        return ChangePosition(1);
    default:
        handled = false;
        return nullptr;
    }
}

BUFFER_HEADER* cControl_X::Step(double steps, bool fine)
{
    const sCONTROL_PARAM* param = GetLeadParam();
    if (!param || param->GetNumStates() < 2)
        return nullptr;

    // Zero asks for about a hundredth of the range, but at least one state: 1000 states give 10
    // per step, and 20 give 1. A negative m_statesPerStep turns the direction round.
    const long usual =
        m_statesPerStep != 0 ? m_statesPerStep : std::max(param->GetNumStates() / kDefaultStepsPerRange, 1L);
    // A fine step is one state and keeps the sign of the usual one, so Shift with a page key moves
    // ten states.
    const double states = steps * (fine ? std::copysign(1.0, usual) : usual);
    return ChangeState(param->NearestState(GetLeadState()) + states * param->GetStateStep());
}

BUFFER_HEADER* cControl_X::ChangePosition(double position)
{
    const sCONTROL_PARAM* param = GetLeadParam();
    if (!param || param->GetNumStates() < 2)
        return nullptr;
    return ChangeState(std::lerp(param->scaleInfo.minState, param->scaleInfo.maxState, std::clamp(position, 0.0, 1.0)));
}

BUFFER_HEADER* cControl_X::ChangeState(double state, unsigned long registration)
{
    const sCONTROL_PARAM* param = registration < m_params.size() ? m_params[registration].GetParam() : nullptr;
    if (!param)
        return nullptr;

    const double present = param->state[m_params[registration].GetAlg()->GetActiveSetup()];
    // Both sides are rounded before they are compared, so that a drag within one state sends
    // nothing. With whole states, 5.3 is dropped when the present state is 5.
    return param->NearestState(state) == param->NearestState(present) ? nullptr : ReportState(state, registration);
}

BUFFER_HEADER* cControl_X::ReportState(double state, unsigned long registration)
{
    if (registration >= m_params.size() || !m_params[registration].GetParam())
        return nullptr;

    cALGORITHM* algorithm = m_params[registration].GetAlg();
    const unsigned long param = m_params[registration].GetParamID();
    // Touch has to precede the update and Release has to follow the notification, or the change
    // would fall outside its gesture.
    BeginGesture();
    BUFFER_HEADER* buffers = algorithm->UpdateParamState(param, state);
    algorithm->NotifyParamValue(param);
    EndGestureUnlessPressed();
    return buffers;
}

void cControl_X::BeginGesture()
{
    // The flag makes further calls do nothing, so a drag with fifty changes touches each parameter
    // once.
    if (std::exchange(m_inGesture, true))
        return;
    // Touches all registered parameters, not just the one that changes. The list must stay the
    // same until the release, or the calls would not pair up.
    for (const ZCParamRegistrationData& registration : m_params)
        registration.GetAlg()->Touch(registration.GetParamID());
}

void cControl_X::EndGestureUnlessPressed()
{
    // m_pressed has to be tested first: the exchange clears the flag, and a gesture cleared while
    // the button is down would never be released.
    if (m_pressed || !std::exchange(m_inGesture, false))
        return;
    for (const ZCParamRegistrationData& registration : m_params)
        registration.GetAlg()->Release(registration.GetParamID());
}

bool cControl_X::CanEnterText()
{
    return false;
}

unsigned long cControl_X::WhichParamIndexCanEnterText()
{
    return m_leadParamIndex;
}

BUFFER_HEADER* cControl_X::EnterText(const std::string& text, ETranslateTextRetType& result)
{
    // Stands unless the algorithm gives its own verdict, so a disabled control refuses the text.
    result = kTextRefused;
    return m_disabled || !GetLeadParam() ? nullptr : EnterTextSelf(text, result);
}

BUFFER_HEADER* cControl_X::EnterTextSelf(const std::string& text, ETranslateTextRetType& result)
{
    const ZCParamRegistrationData& registration = m_params.at(WhichParamIndexCanEnterText());
    cALGORITHM* algorithm = registration.GetAlg();
    double value = 0;
    result = algorithm->TranslateTextToRealWorld(registration.GetParamID(), text, value);
    if (result != kTextAccepted)
        return nullptr;

    BeginGesture();
    algorithm->UpdateParamRealWorld(registration.GetParamID(), value);
    algorithm->NotifyParamValue(registration.GetParamID());
    EndGestureUnlessPressed();
    return nullptr;
}

void cControl_X::BeginTextEntry()
{
    std::string text;
    // An entry exists only with a caption to show it in, which is why CancelTextEntry and
    // ShowTextEntry use m_caption untested.
    if (!m_caption || !GetValueWinText(&text))
        return;
    m_entry.emplace(text);
    ShowTextEntry();
}

BUFFER_HEADER* cControl_X::TextEntryKey(const ZCEventData& event, bool& handled)
{
    // Tab is left to the GUI: the text is accepted when the focus moves on.
    handled = m_entry && event.GetKeyCode() != ZEKeyCode::Tab;
    if (!handled)
        return nullptr;
    if (event.GetKeyCode() == ZEKeyCode::Enter)
        return AcceptTextEntry();

    if (event.GetKeyCode() == ZEKeyCode::Escape)
    {
        CancelTextEntry();
    }
    else
    {
        m_entry->Edit(event);
        ShowTextEntry();
    }
    return nullptr;
}

BUFFER_HEADER* cControl_X::AcceptTextEntry()
{
    if (!m_entry)
        return nullptr;

    // A text that was only looked at must not round the value, nor undo a change from elsewhere.
    const std::optional<std::string> number = m_entry->WasEdited() ? m_entry->GetNumber(m_units) : std::nullopt;
    // The number has been copied out by now, since this destroys the entry. Without a number the
    // parameter keeps its value.
    CancelTextEntry();
    ETranslateTextRetType result = kTextRefused;
    return number ? EnterText(*number, result) : nullptr;
}

void cControl_X::CancelTextEntry()
{
    if (!m_entry)
        return;
    m_entry.reset();
    m_caption->SetSelectedText(0, 0);
}

void cControl_X::ShowTextEntry()
{
    // Positions passed to the caption count from one, which leaves 0 to mean none. Caret 3 with
    // anchor 1 becomes 4 and 2; with both at 3 it becomes 4 and 0, a caret without a selection.
    const auto caret = static_cast<long>(m_entry->GetCaret() + 1);
    const auto anchor = static_cast<long>(m_entry->GetAnchor() + 1);
    m_caption->SetText(m_entry->GetText());
    m_caption->SetSelectedText(caret, anchor == caret ? 0 : anchor);
}
