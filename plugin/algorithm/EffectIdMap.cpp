/*
 * Builds the lookup from panel parameter to effect parameter in two passes: fixed pairs for the
 * single controls, then five computed entries for each equaliser band. The map holds ids alone, so
 * converting a value is left to whoever uses it.
 */
#include "plugin/algorithm/EffectIdMap.h"

#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "plugin/algorithm/PanelParameters.h"

#include <utility>

namespace
{

// Both leveler choices share one effect id, so an effect id does not always lead back to a single
// panel parameter.
constexpr std::pair<uint32_t, uint32_t> kEffectIds[] = {
    {PARAM_VEXOAUDIO_ACTIVE, VAAP_BYPASS_ALL},
    {PARAM_BASS_ACTIVE, VAAP_VEXO_BASS_ACTIVE},
    {PARAM_BASS_INTENSITY, VAAP_VEXO_BASS_EFFECT},
    {PARAM_TREBLE_ACTIVE, VAAP_VEXO_HF_ACTIVE},
    {PARAM_TREBLE_INTENSITY, VAAP_VEXO_HF_EFFECT},
    {PARAM_STEREO_ACTIVE, VAAP_VEXO_3D_ACTIVE},
    {PARAM_STEREO_INTENSITY, VAAP_VEXO_3D_EFFECT},
    {PARAM_VOLUME_ACTIVE, VAAP_IVOLUME_ACTIVE},
    {PARAM_DIALOG_ACTIVE, VAAP_CENTER_ACTIVE},
    {PARAM_DIALOG_INTENSITY, VAAP_CENTER_GAIN_CENTER},
    {PARAM_LEVELER_ACTIVE, VAAP_LEVELER_ACTIVE},
    {PARAM_LEVELER_NORMAL, VAAP_IVOLUME_LEVELER_SELECT},
    {PARAM_LEVELER_MIDNIGHT, VAAP_IVOLUME_LEVELER_SELECT},
    {PARAM_EQ_ACTIVE, VAAP_IPEQ_2_ACTIVE},
};

// The user's bands are those of the effect's second equaliser.
constexpr std::pair<BandField, uint32_t> kFirstBandIds[] = {
    {BandField::State, VAAP_PEQ2_BAND1_ACTIVE}, {BandField::Type, VAAP_PEQ2_BAND1_TYPE},
    {BandField::Gain, VAAP_PEQ2_BAND1_GAIN},    {BandField::Frequency, VAAP_PEQ2_BAND1_FREQ},
    {BandField::Q, VAAP_PEQ2_BAND1_Q},
};

} // namespace

EffectIdMap MakeEffectIdMap()
{
    EffectIdMap ids{std::begin(kEffectIds), std::end(kEffectIds)};
    for (int band = 0; band < kBandCount; ++band)
    {
        // The ids listed are those of the first band, and BandParameterId derives the other bands'
        // from them. As emplace keeps an entry that is already there, a fixed pair would win over
        // a computed one.
        for (const auto& [field, id] : kFirstBandIds)
            ids.emplace(BandParameter(band, field), BandParameterId(id, band));
    }
    return ids;
}
