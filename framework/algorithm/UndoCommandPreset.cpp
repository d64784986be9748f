#include "framework/algorithm/UndoCommandPreset.h"

#include "framework/algorithm/Algorithm.h"

#include <utility>

namespace zvUndo
{

ZCUndoCommandPreset::ZCUndoCommandPreset(const char* name, cALGORITHM& algorithm)
    : Command(name, static_cast<unsigned int>(EUndoType::Preset)), m_algorithm(&algorithm),
      m_snapshot(Capture(algorithm.GetActiveSetup()))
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
    const auto* preset = dynamic_cast<const ZCUndoCommandPreset*>(&other);
    return preset && preset->m_algorithm == m_algorithm && *preset->m_snapshot == *m_snapshot;
}

void ZCUndoCommandPreset::Execute()
{
    const auto target = std::exchange(m_snapshot, Capture(m_snapshot->setup));
    m_algorithm->RestoreSetup(target->contents, target->setup);
}

bool ZCUndoCommandPreset::WouldChangeAnything() const
{
    return m_algorithm->CaptureSetup(m_snapshot->setup) != m_snapshot->contents;
}

std::shared_ptr<const ZCUndoCommandPreset::Snapshot> ZCUndoCommandPreset::Capture(EPluginSetup setup) const
{
    return std::make_shared<const Snapshot>(Snapshot{setup, m_algorithm->CaptureSetup(setup)});
}

} // namespace zvUndo
