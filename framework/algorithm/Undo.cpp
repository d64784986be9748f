/*
 * Keeps undo and redo as two lists of shared commands, newest first, plus a signed count of steps
 * from the clean state. Inserting a command hands it the events collected so far and empties the
 * redo list. Undo and Redo both go through Step, which moves the front command to the other list,
 * adjusts the count and then executes the command. The abstract base supplies do-nothing defaults
 * for events and the clean state, which ZCUndoManager replaces.
 */
#include "framework/algorithm/Undo.h"

#include "Platform/Common/Text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zvUndo
{

Command::Command(const char* name, unsigned int id) : m_name(OrEmpty(name)), m_id(id) {}

Command::Command(const Command&) = default;
Command& Command::operator=(const Command&) = default;
Command::~Command() = default;

void Command::SetEvents(const std::set<std::string>& events)
{
    m_events = events;
}

const std::string& Command::getName() const
{
    return m_name;
}

unsigned int& Command::getID()
{
    return m_id;
}

const std::set<std::string>& Command::getEvents() const
{
    return m_events;
}

ZCUndoManagerAbs::ZCUndoManagerAbs() = default;
ZCUndoManagerAbs::ZCUndoManagerAbs(const ZCUndoManagerAbs&) = default;
ZCUndoManagerAbs& ZCUndoManagerAbs::operator=(const ZCUndoManagerAbs&) = default;
ZCUndoManagerAbs::~ZCUndoManagerAbs() = default;

void ZCUndoManagerAbs::addEvent(const std::string&) {}

void ZCUndoManagerAbs::clearEvents() {}

// Constant here, because this base class collects no events; likewise it never reports itself
// dirty.
unsigned int ZCUndoManagerAbs::getNumPendingEvents() const
{
    return 1;
}

bool ZCUndoManagerAbs::IsDirty() const
{
    return false;
}

void ZCUndoManagerAbs::SetClean() {}

ZCUndoManager::ZCUndoManager(unsigned short level) : m_undoLevel(level) {}

ZCUndoManager::ZCUndoManager(const ZCUndoManager&) = default;
ZCUndoManager& ZCUndoManager::operator=(const ZCUndoManager&) = default;
ZCUndoManager::~ZCUndoManager() = default;

void ZCUndoManager::InsertCommand(ZTUndoCommandType* command, EInsertToStackType when)
{
    // Ownership passes at once, so a command that is not kept is deleted on return. A null command
    // returns before the pending events or the redo list are touched.
    std::shared_ptr<Command> owned{command};
    if (!owned)
        return;

    owned->SetEvents(m_pendingEvents);
    clearEvents();
    // CanUndo comes first because front() needs a non-empty list, and the type is compared before
    // the contents.
    const bool isRepeat = CanUndo() && owned->IsSameType(m_undoStack.front().get()) && *owned == *m_undoStack.front();
    const bool joinsLastStep = isRepeat && when == EInsertToStackType::UnlessSameAsLast;

    // A clean state among the forgotten steps can never be reached again: put it beyond the oldest step.
    if (m_cleanCount < 0)
        m_cleanCount = static_cast<int>(m_undoStack.size()) + 1;
    if (!joinsLastStep || m_cleanCount == 0)
        ++m_cleanCount;
    // Happens even when the command joins the last step, since the redo steps no longer follow
    // from the present state.
    m_redoStack.clear();
    if (!joinsLastStep)
        m_undoStack.push_front(std::move(owned));
    Trim();
}

void ZCUndoManager::Undo()
{
    Step(m_undoStack, m_redoStack, -1);
}

void ZCUndoManager::Redo()
{
    Step(m_redoStack, m_undoStack, 1);
}

void ZCUndoManager::Step(Stack& from, Stack& to, int direction)
{
    if (from.empty())
        return;

    // Held here, in case what the command does changes the stacks.
    const std::shared_ptr<Command> command = from.front();
    to.splice(to.begin(), from, from.begin());
    // With a clean count of 2, two undos reach 0, which is clean; a third gives -1, which is dirty
    // again.
    m_cleanCount += direction;
    Trim();
    // Runs last, so that a command which asks the manager finds the lists and the count already at
    // the new position.
    command->Execute();
}

void ZCUndoManager::Trim()
{
    // The minimum means resize can only shrink a list, never add null commands. It cuts from the
    // back, where the oldest undo steps and the furthest redo steps are.
    for (Stack* stack : {&m_undoStack, &m_redoStack})
        stack->resize(std::min<std::size_t>(stack->size(), m_undoLevel));
}

std::string ZCUndoManager::NameAt(const Stack& stack, unsigned int index)
{
    return index < stack.size() ? (*std::next(stack.begin(), static_cast<std::ptrdiff_t>(index)))->getName()
                                : std::string();
}

bool ZCUndoManager::CanUndo() const
{
    return !m_undoStack.empty();
}

bool ZCUndoManager::CanRedo() const
{
    return !m_redoStack.empty();
}

unsigned int ZCUndoManager::GetUndoStackSize() const
{
    return static_cast<unsigned int>(m_undoStack.size());
}

std::string ZCUndoManager::GetUndoCommandName(unsigned int index) const
{
    return NameAt(m_undoStack, index);
}

unsigned int ZCUndoManager::GetRedoStackSize() const
{
    return static_cast<unsigned int>(m_redoStack.size());
}

std::string ZCUndoManager::GetRedoCommandName(unsigned int index) const
{
    return NameAt(m_redoStack, index);
}

void ZCUndoManager::setUndoLevel(unsigned short level)
{
    // Takes effect at once: lowering the level from 20 to 5 drops all but the 5 nearest steps on
    // each side.
    m_undoLevel = level;
    Trim();
}

unsigned short ZCUndoManager::getUndoLevel() const
{
    return static_cast<unsigned short>(m_undoLevel);
}

void ZCUndoManager::addEvent(const std::string& name)
{
    m_pendingEvents.insert(name);
}

void ZCUndoManager::clearEvents()
{
    m_pendingEvents.clear();
}

unsigned int ZCUndoManager::getNumPendingEvents() const
{
    return static_cast<unsigned int>(m_pendingEvents.size());
}

bool ZCUndoManager::IsDirty() const
{
    return m_cleanCount != 0;
}

void ZCUndoManager::SetClean()
{
    // Moves no commands, so undoing past this point makes the manager dirty and redoing makes it
    // clean again.
    m_cleanCount = 0;
}

int ZCUndoManager::GetCleanCount() const
{
    return m_cleanCount;
}

} // namespace zvUndo
