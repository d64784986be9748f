// The undo step for a change of parameter values.
#pragma once

#include "framework/algorithm/SetupImage.h"
#include "framework/algorithm/Undo.h"

#include <cstdint>

class cALGORITHM;

namespace zvUndo
{

// Make it before the change: it remembers the active setup as it is then. The algorithm must outlive it.
class ZARVO_API ZCUndoCommandPreset : public Command
{
public:
    ZCUndoCommandPreset(const char* name, cALGORITHM& algorithm);
    ZCUndoCommandPreset(const ZCUndoCommandPreset&);
    ZCUndoCommandPreset& operator=(const ZCUndoCommandPreset&);
    ~ZCUndoCommandPreset() override;

    bool IsSameType(const Command* other) const override;
    bool operator==(const Command& other) const override;
    void Execute() override;
    void SetEvents(const std::set<std::string>& events) override;

    // False while the setup is still as remembered, so that the command is not worth inserting.
    bool WouldChangeAnything() const;

private:
    EPluginSetup m_setup;
    uint32_t m_reserved = 0;
    cALGORITHM* m_algorithm;
    SetupContents m_contents;
};

} // namespace zvUndo
