// What the host, the system bar and the algorithm ask of a GUI: automation, undo and presets.
#include "framework/gui/StandardGUI.h"

#include "Platform/Common/Text.h"

#include <cmath>

// A null info is refused before its controller index is read. An index that GetControl finds no
// control for gives kErrOutOfRange, the same answer the other methods here give.
long CStandardGUI_X::GetControlAutomationInfo(ControllerAutomationInfoVer6* info)
{
    if (!info)
        return kErrBadArgument;
    cControl_X* control = GetControl(info->controller);
    return control ? control->GetControlAutomationInfo(info) : kErrOutOfRange;
}

// The index is checked before the buffer, so a bad index with a bad buffer reports kErrOutOfRange.
// The length is the full size of the buffer at name, and must be positive because it is cast to
// size_t for the copy.
long CStandardGUI_X::GetControlNameOfLength(unsigned long controller, long length, char* name)
{
    const cControl_X* control = GetControl(controller);
    if (!control)
        return kErrOutOfRange;
    if (!name || length <= 0)
        return kErrBadArgument;

    // Many parameters have no label of their own.
    const sCONTROL_PARAM* param = control->GetLeadParam();
    // The label wins, then the parameter's name, then the control's own name. A parameter named
    // "Gain" with an empty label yields "Gain"; a control without a parameter yields GetName().
    const std::string& known = param ? (param->label.empty() ? param->name : param->label) : control->GetName();
    CopyText({name, static_cast<size_t>(length)}, known);
    return kNoErr;
}

long CStandardGUI_X::SetControllerValue(unsigned long controller, double value)
{
    cControl_X* control = GetControl(controller);
    if (!control)
        return kErrOutOfRange;
    // NaN and infinities stop here, before they can reach the control or its parameter.
    if (!std::isfinite(value))
        return kErrBadArgument;
    // The lead parameter is tested here because its registration is dereferenced just below.
    if (!control->IsInteractive() || !control->GetLeadParam())
        return kErrNotSupported;
    const ZCParamRegistrationData& lead = *control->GetLeadRegistration();
    // The algorithm has a say as well: an interactive control still refuses the value if its
    // parameter is not accepted.
    if (!lead.GetAlg()->AcceptsParam(static_cast<long>(lead.GetParamID())))
        return kErrNotSupported;

    control->SetControllerValueSelf(value);
    return kNoErr;
}

long CStandardGUI_X::SetAutomationRefCons(unsigned long controller, long first, long second)
{
    cControl_X* control = GetControl(controller);
    if (!control)
        return kErrOutOfRange;
    control->SetAutomationRefCons(first, second);
    return kNoErr;
}

long CStandardGUI_X::SetControlHighlightInfo(unsigned long controller, bool highlighted, bool paintNow)
{
    cControl_X* control = GetControl(controller);
    if (!control)
        return kErrOutOfRange;
    control->SetHighlighted(highlighted);
    // DoIdle paints at once, but does nothing until the GUI is finished. Without paintNow the
    // highlight waits for a later paint.
    if (paintNow)
        DoIdle();
    return kNoErr;
}

long CStandardGUI_X::TranslateController(unsigned long controller, double value, std::string& text)
{
    cControl_X* control = GetControl(controller);
    return control ? control->TranslateController(value, text) : kErrOutOfRange;
}

// Without an algorithm, or with undo type None, m_undoManager is not set here, which is why the
// undo code tests it before each use.
void CStandardGUI_X::CreateUndoManager()
{
    if (!m_algorithm || m_algorithm->GetUndoType() == cALGORITHM::EUndoTypes::None)
        return;
    // The level is clamped before it is narrowed: 70000 becomes 65535, where the cast alone would
    // wrap it to 4464.
    const auto level = std::min<unsigned int>(m_algorithm->GetUndoLevel(), std::numeric_limits<unsigned short>::max());
    m_ownUndoManager = std::make_shared<zvUndo::ZCUndoManager>(static_cast<unsigned short>(level));
    m_undoManager = m_ownUndoManager.get();
}

// A step that is already open is kept, so a press made of several changes is measured from its
// beginning and becomes one entry.
void CStandardGUI_X::BeginUndoStep()
{
    if (m_undoManager && m_finished && !m_undoStep)
        m_undoStep.emplace("Change", *m_algorithm);
}

void CStandardGUI_X::EndUndoStep()
{
    AddUndoEventForSaveableSelectedControllers();
    RecordUndo(zvUndo::EInsertToStackType::Always, zvUndo::EUndoType::Preset);
}

// Runs a change between opening and recording a step. Before the GUI is finished the change itself
// is skipped; without an undo manager it still runs, but nothing is recorded. It goes straight to
// RecordUndo, so the names of selected controls are not added as they are in EndUndoStep.
template <typename Change>
void CStandardGUI_X::AsUndoStep(Change change)
{
    if (!m_finished)
        return;
    BeginUndoStep();
    change();
    RecordUndo(zvUndo::EInsertToStackType::Always, zvUndo::EUndoType::Preset);
}

void CStandardGUI_X::AddUndoEventForSaveableSelectedControllers()
{
    for (const cControl_X* control : m_controls)
    {
        const sCONTROL_PARAM* param = control->GetLeadParam();
        if (m_undoManager && control->IsSelected() && param && param->IsSavable())
            m_undoManager->addEvent(param->name);
    }
}

// Closes the open step. One that would change nothing is dropped without an entry, yet the events
// and the step are cleared either way, so the next BeginUndoStep starts afresh.
void CStandardGUI_X::RecordUndo(zvUndo::EInsertToStackType when, zvUndo::EUndoType)
{
    if (!m_undoManager)
        return;
    if (m_undoStep && m_undoStep->WouldChangeAnything())
        m_undoManager->InsertCommand(std::make_unique<zvUndo::ZCUndoCommandPreset>(*m_undoStep).release(), when);
    m_undoManager->clearEvents();
    m_undoStep.reset();
}

// A freshly loaded preset counts as unmodified, so the undo manager's present state is marked
// clean.
void CStandardGUI_X::PresetLoaded()
{
    if (m_algorithm)
        PresetModifiedReset(m_algorithm->GetActiveSetup());
}

void CStandardGUI_X::PresetModified(EPluginSetup)
{
    NotifyToolbar_updateIndex("Preset");
}

void CStandardGUI_X::PresetModifiedReset(EPluginSetup)
{
    if (m_undoManager)
        m_undoManager->SetClean();
    NotifyToolbar_updateIndex("Preset");
}

void CStandardGUI_X::SetupTitleChanged(EPluginSetup, const std::string* title)
{
    // The toolbar call takes a non-const reference, hence the local copy. A null title is sent as
    // empty text.
    std::string text = title ? *title : "";
    NotifyToolbar_update("Setup", text);
}

void CStandardGUI_X::ActiveSetupChanged(EPluginSetup)
{
    // What is being typed was meant for the other setup.
    if (cControl_X* focused = GetFocusedControl())
        focused->CancelTextEntry();
    NotifyToolbar_updateIndex("Setup");
}

void CStandardGUI_X::NotifyToolbar_updateIndex(const char*) {}

void CStandardGUI_X::NotifyToolbar_update(const char*, std::string&) {}

void CStandardGUI_X::System_ExecuteAbout() {}

void CStandardGUI_X::System_ExecuteCopy()
{
    // Copies the active setup over the other one: with kSetupA active the target is kSetupB,
    // otherwise it is kSetupA.
    if (m_finished)
        m_algorithm->CopySetup(m_algorithm->GetActiveSetup(),
                               m_algorithm->GetActiveSetup() == kSetupA ? kSetupB : kSetupA);
}

void CStandardGUI_X::System_ExecuteHelp() {}

void CStandardGUI_X::System_ExecuteLoadPreset(ZCPoint<short> position)
{
    // If the menu call returns with nothing changed, RecordUndo adds no entry.
    AsUndoStep([&] { m_algorithm->GetPresetsManager()->LoadPresetMenu(m_algorithm, position); });
}

void CStandardGUI_X::System_ExecuteSavePreset(ZCPoint<short> position)
{
    if (m_finished)
        m_algorithm->GetPresetsManager()->SavePresetMenu(m_algorithm, position);
}

void CStandardGUI_X::System_ExecuteNextPreset()
{
    AsUndoStep([this] { m_algorithm->GetPresetsManager()->LoadPresetFromCurrentPresetSection(m_algorithm, true); });
}

void CStandardGUI_X::System_ExecutePrevPreset()
{
    AsUndoStep([this] { m_algorithm->GetPresetsManager()->LoadPresetFromCurrentPresetSection(m_algorithm, false); });
}

void CStandardGUI_X::System_ExecutePluginSpecific(const std::string& command)
{
    if (m_finished)
        m_algorithm->ActivatePluginSpecificToolBar(command);
}

void CStandardGUI_X::System_ExecuteUndo(unsigned short count)
{
    // The conditions are tested before each round, so a count of 5 with two steps available undoes
    // two and stops.
    for (; m_finished && m_undoManager && m_undoManager->CanUndo() && count > 0; --count)
        m_undoManager->Undo();
}

void CStandardGUI_X::System_ExecuteRedo(unsigned short count)
{
    for (; m_finished && m_undoManager && m_undoManager->CanRedo() && count > 0; --count)
        m_undoManager->Redo();
}

void CStandardGUI_X::System_ExecuteSwitch()
{
    if (m_finished)
        m_algorithm->ToggleActiveSetup(kAllSetups);
}

void CStandardGUI_X::System_ExecuteRenameSetup() {}

void CStandardGUI_X::System_ExecuteReset()
{
    AsUndoStep([this] { m_algorithm->ResetToDefaults(); });
}
