// A host restores its saved state before it shows the panel, and the panel connects to the effects only then. What the
// host set meanwhile is kept, and the first connection writes it over the values that the effect had.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include <algorithm>
#include <ranges>

long CVexoAudioKaTAlg::AcceptsParam(long parameter)
{
    return m_connected || parameter != PARAM_RESET;
}

// Parameters whose handler writes to the effect, or switches its mode.
bool CVexoAudioKaTAlg::ReachesEffect(uint32_t parameter)
{
    return parameter == PARAM_LABEL_SPEAKERS || MakeEffectIdMap().contains(parameter);
}

// Each setting lands in the mode that was chosen when it was made. So a newer value replaces an older one only where no
// choice of a sound mode lies between, and a choice that repeats the one before it is not kept.
void CVexoAudioKaTAlg::KeepForEffect(uint32_t parameter)
{
    const double value = ValueOf(parameter);
    const auto lastChoice = std::ranges::find(m_restoredValues | std::views::reverse, PARAM_LABEL_SPEAKERS,
                                              &std::pair<uint32_t, double>::first);
    if (parameter == PARAM_LABEL_SPEAKERS)
    {
        // The same number again chooses nothing new, also when it names no mode and is ignored.
        if (lastChoice == m_restoredValues.rend() || lastChoice->second != value)
            m_restoredValues.emplace_back(parameter, value);
    }
    else
    {
        // Of the settings since the last choice, only the newest of each parameter counts.
        const auto since = lastChoice.base();
        m_restoredValues.erase(
            std::remove_if(since, m_restoredValues.end(), [&](const auto& kept) { return kept.first == parameter; }),
            m_restoredValues.end());
        m_restoredValues.emplace_back(parameter, value);
    }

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
        ApplyParamAction(parameter, value, ChangeOrigin::Restored);
    PullTypeParameters();
}
