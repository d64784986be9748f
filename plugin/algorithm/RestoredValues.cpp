// A host restores its saved state before it shows the panel, and the panel connects to the effects only then. What the
// host set meanwhile is kept, and the first connection writes it over the values that the effect had.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include <algorithm>

long CVexoAudioKaTAlg::AcceptsParam(long parameter)
{
    return m_connected || parameter != PARAM_RESET;
}

// Parameters whose handler writes to the effect, or switches its mode.
bool CVexoAudioKaTAlg::ReachesEffect(uint32_t parameter)
{
    return parameter == PARAM_LABEL_SPEAKERS || MakeEffectIdMap().contains(parameter);
}

void CVexoAudioKaTAlg::KeepForEffect(uint32_t parameter)
{
    std::erase_if(m_restoredValues, [&](const auto& kept) { return kept.first == parameter; });
    m_restoredValues.emplace_back(parameter, ValueOf(parameter));

    // The leveler's two modes are one choice.
    if (parameter == PARAM_LEVELER_NORMAL || parameter == PARAM_LEVELER_MIDNIGHT)
    {
        ShowChoice(PARAM_LEVELER_NORMAL, parameter == PARAM_LEVELER_NORMAL);
        ShowChoice(PARAM_LEVELER_MIDNIGHT, parameter == PARAM_LEVELER_MIDNIGHT);
    }
}

void CVexoAudioKaTAlg::KeepRestoredSetup()
{
    if (m_connected)
        return;
    for (const unsigned long parameter : GetSavableParams())
    {
        if (ReachesEffect(parameter))
            KeepForEffect(parameter);
    }
}

// Each as if it had been set just now. The caller pulls the effect's values once all are written.
void CVexoAudioKaTAlg::WriteRestoredValues()
{
    if (m_restoredValues.empty())
        return;
    for (const auto& [parameter, value] : std::exchange(m_restoredValues, {}))
        ApplyParamAction(parameter, value);
    PullTypeParameters();
}
