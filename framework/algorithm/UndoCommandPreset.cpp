/*
 * Implements an undo step as a snapshot of one setup, taken when the command is constructed.
 * Executing it swaps the snapshot with the algorithm's present contents, so repeated execution
 * alternates between two states. The setup chosen at construction is used throughout, even if
 * another becomes active later.
 */
#include "framework/algorithm/UndoCommandPreset.h"

#include "framework/algorithm/Algorithm.h"

#include <utility>

namespace zvUndo
{

ZCUndoCommandPreset::ZCUndoCommandPreset(const char* name, cALGORITHM& algorithm)
    : Command(name, static_cast<unsigned int>(EUndoType::Preset)), m_setup(algorithm.GetActiveSetup()),
      m_algorithm(&algorithm), m_contents(algorithm.CaptureSetup(m_setup))
{
}

ZCUndoCommandPreset::ZCUndoCommandPreset(const ZCUndoCommandPreset&) = default;
ZCUndoCommandPreset& ZCUndoCommandPreset::operator=(const ZCUndoCommandPreset&) = default;
ZCUndoCommandPreset::~ZCUndoCommandPreset() = default;

bool ZCUndoCommandPreset::IsSameType(const Command* other) const
{
    return dynamic_cast<const ZCUndoCommandPreset*>(other) != nullptr;
}

bool ZCUndoCommandPreset::operator==(const Command& other) const
{
    // The cast gives null for another kind of command, which then compares unequal. Name, ID and
    // events play no part.
    const auto* preset = dynamic_cast<const ZCUndoCommandPreset*>(&other);
    return preset && preset->m_algorithm == m_algorithm && preset->m_setup == m_setup &&
           preset->m_contents == m_contents;
}

void ZCUndoCommandPreset::Execute()
{
    // The present contents are captured before the old ones are restored; the other way round, the
    // state needed for redo would be lost.
    m_algorithm->RestoreSetup(std::exchange(m_contents, m_algorithm->CaptureSetup(m_setup)), m_setup);
}

void ZCUndoCommandPreset::SetEvents(const std::set<std::string>& events)
{
    Command::SetEvents(events);
}

bool ZCUndoCommandPreset::WouldChangeAnything() const
{
    return m_algorithm->CaptureSetup(m_setup) != m_contents;
}

} // namespace zvUndo
