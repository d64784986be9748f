// A host restores its saved state before it shows the panel, and the panel connects to the effects only then. What the
// host set meanwhile is kept, and the first connection writes it over the values that the effect had.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "framework/algorithm/SetupImage.h"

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
// choice of a sound mode lies between, and a choice that repeats the one before it is not kept. The sound mode is the
// effect's and not a setup's, so its choice is kept in both setups, at its place in each.
void CVexoAudioKaTAlg::KeepForEffect(uint32_t parameter, EPluginSetup setup)
{
    const double value = Param(parameter).realWorld[setup];
    const auto lastChoiceIn = [](KeptValues& kept) {
        return std::ranges::find(kept | std::views::reverse, PARAM_LABEL_SPEAKERS, &KeptValues::value_type::first);
    };
    if (parameter == PARAM_LABEL_SPEAKERS)
    {
        // The same number again chooses nothing new, also when it names no mode and is ignored.
        for (KeptValues& kept : m_restoredValues)
        {
            if (const auto lastChoice = lastChoiceIn(kept); lastChoice == kept.rend() || lastChoice->second != value)
                kept.emplace_back(parameter, value);
        }
    }
    else
    {
        KeptValues& kept = m_restoredValues[setup];
        // Of the settings since the last choice, only the newest of each parameter counts.
        const auto since = lastChoiceIn(kept).base();
        kept.erase(std::remove_if(since, kept.end(), [&](const auto& each) { return each.first == parameter; }),
                   kept.end());
        kept.emplace_back(parameter, value);
    }

    // The leveler's two modes are one choice. Neither is in a setup's savable values, so they come here only as set in
    // the active setup.
    if (parameter == PARAM_LEVELER_NORMAL || parameter == PARAM_LEVELER_MIDNIGHT)
    {
        ShowChoice(PARAM_LEVELER_NORMAL, parameter == PARAM_LEVELER_NORMAL);
        ShowChoice(PARAM_LEVELER_MIDNIGHT, parameter == PARAM_LEVELER_MIDNIGHT);
    }
}

void CVexoAudioKaTAlg::KeepRestoredSetup(EPluginSetup setup)
{
    if (m_connected || !IsValidSetup(setup))
        return;
    for (const unsigned long parameter : GetSavableParams())
    {
        if (ReachesEffect(parameter))
            KeepForEffect(parameter, setup);
    }
}

void CVexoAudioKaTAlg::KeepRestoredChunk(std::string_view chunk)
{
    const std::optional<SetupImage> image = DecodeSetupImage(chunk);
    if (!image)
        return;
    for (const EPluginSetup setup : kSetups)
    {
        if (image->setups.size() == kNumSetups || setup == m_activeSetup)
            KeepRestoredSetup(setup);
    }
}

// Each as if it had been set just now. What the other setup kept is never written: from now on a change of the setup
// sends nothing. The caller pulls the effect's values once all are written.
void CVexoAudioKaTAlg::WriteRestoredValues()
{
    const KeptValues restored = std::move(m_restoredValues[m_activeSetup]);
    for (KeptValues& kept : m_restoredValues)
        kept.clear();
    if (restored.empty())
        return;
    for (const auto& [parameter, value] : restored)
        ApplyParamAction(parameter, value, ChangeOrigin::Restored);
    PullTypeParameters();
}

void CVexoAudioKaTAlg::CopySetupSelf(long, long to)
{
    KeepRestoredSetup(static_cast<EPluginSetup>(to));
}
