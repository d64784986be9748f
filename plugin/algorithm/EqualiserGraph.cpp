// From the band parameters to the graph's curve, and the framework's processing hooks that concern the equaliser.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "framework/core/Numbers.h"
#include "plugin/algorithm/PanelValues.h"

#include <algorithm>
#include <cmath>

namespace
{

// A band's frequency stays just below half the sample rate.
constexpr double kMaxRelativeFrequency = 0.4999;

// The state of a gain of 0 dB.
constexpr double kFlatState = 500.0;

// What one channel set of sections needs of a processor.
constexpr unsigned long kCoefficientCount = 5 * kSectionCount + 2;
// These sizes grow with the number of sections. With 8 sections, say, a set would need 42
// coefficients, a state block of 76 and a program size of 48.
constexpr unsigned long kStateBlockSize = 10 * kSectionCount - 4;
constexpr unsigned long kProgramSizePerSet = 6 * kSectionCount;
// Matched by index to the first three entries of a processor's cycle list.
constexpr long kCyclesPerSet[] = {5 * kSectionCount * 8, 5 * kSectionCount * 8, 25 * kSectionCount};
// Marks an entry of the cycle list that holds no count and must stay as it is.
constexpr long kNoCycles = -1;

} // namespace

void CVexoAudioKaTAlg::InitEqualiser()
{
    // The equalisers of every setup are reset, not just those of the active one.
    for (auto& channelSets : m_equalisers)
    {
        for (Equaliser& equaliser : channelSets)
            equaliser.Reset(GetSampleRate());
    }

    sCONTROL_PARAM& graph = Param(PARAM_GRAPH_PEQ);
    for (const EPluginSetup setup : kSetups)
    {
        const std::span<ZCPoint<short>> points = graph.GetGraphPoints(setup);
        // Both setups pass the same two frequency arrays, and the count never exceeds
        // kGraphPointCount however many points the graph has.
        ZUInit_ZPlain_Axes(static_cast<long>(std::min(points.size(), kGraphPointCount)), points.data(), graph,
                           m_frequencyAxis.z1.data(), m_frequencyAxis.z2.data(), GetSampleRate(), kFlatState);
    }
}

// Also corrects the parameters: the frequency to its limit, and the switches' states to their values.
BandSettings CVexoAudioKaTAlg::TakeBandSettings(int band)
{
    const auto field = [&](BandField which) -> sCONTROL_PARAM& { return Param(BandParameter(band, which)); };
    const EPluginSetup setup = m_activeSetup;

    sCONTROL_PARAM& frequency = field(BandField::Frequency);
    // At 48000 Hz the limit is 23995.2 Hz, so a band set to 24000 is pulled down. This comes
    // before the settings are gathered, so that they carry the corrected frequency.
    if (const double limit = kMaxRelativeFrequency * GetSampleRate(); frequency.realWorld[setup] > limit)
        frequency.SetRealWorldAndUpdate(limit, setup);

    const int32_t on = ToWholeNumber(field(BandField::State).realWorld[setup]);
    const int32_t type = ToWholeNumber(field(BandField::Type).realWorld[setup]);
    field(BandField::State).state[setup] = on;
    field(BandField::Type).state[setup] = type;

    return {.on = on != 0,
            .type = type,
            .frequency = frequency.realWorld[setup],
            .gain = field(BandField::Gain).realWorld[setup],
            .q = field(BandField::Q).realWorld[setup],
            .frequencyState = ToWholeNumber(frequency.state[setup])};
}

// Covers the active setup only, and through TakeBandSettings may change the band's parameters as
// well.
void CVexoAudioKaTAlg::RecalcCoefficients(int channelSet, int band)
{
    m_equalisers[m_activeSetup][channelSet].SetBand(band, TakeBandSettings(band), GetSampleRate(), IsNative());
}

void CVexoAudioKaTAlg::RecalcAsShelf(int channelSet, int band, ShelfSide side)
{
    BandSettings settings = TakeBandSettings(band);
    m_equalisers[m_activeSetup][channelSet].SetShelf(band, side, settings, GetSampleRate(), IsNative());
    // The Q is read from the settings after SetShelf has had them, so this must stay behind that
    // call.
    Param(BandParameter(band, BandField::Q)).SetRealWorldAndUpdate(settings.q, m_activeSetup);
    MarkChanged(PARAM_GRAPH_PEQ);
}

void CVexoAudioKaTAlg::OnBandChanged(uint32_t bandParameter)
{
    // Channel set 0 is the one whose response the graph shows.
    RecalcCoefficients(0, BandOf(bandParameter));
    MarkChanged(PARAM_GRAPH_PEQ);
}

long CVexoAudioKaTAlg::RecalcAllCoefficients()
{
    for (int channelSet = 0; channelSet < kChannelSetCount; ++channelSet)
    {
        // Must come before the loop over the bands, or it would clear what they have just
        // contributed.
        m_equalisers[m_activeSetup][channelSet].ClearGainScale();
        for (int band = 0; band < kBandCount; ++band)
        {
            // A band that takes no part is passed over, and its parameters are not corrected
            // either.
            if (TakesPart(band))
                RecalcCoefficients(channelSet, band);
        }
    }
    MarkChanged(PARAM_GRAPH_PEQ);
    return kNoErr;
}

void CVexoAudioKaTAlg::RedrawEqualiser()
{
    // The coefficients come first because the curve is computed from them. This call also marks
    // the graph as changed, and UpdateGraph then sets its record back to unchanged.
    RecalcAllCoefficients();
    UpdateGraph(PARAM_GRAPH_PEQ);
}

// Any parameter may be given: one without a record is tolerated, and only the equaliser's graph
// has points to compute.
long CVexoAudioKaTAlg::UpdateGraph(long parameter)
{
    if (sCONTROL_PARAM* const record = GetParam(parameter))
        record->updateState = kParamUnchanged;
    if (parameter == PARAM_GRAPH_PEQ)
        UpdateGraphPoints();
    return kNoErr;
}

// The curve is drawn on the scale of the gain controls.
void CVexoAudioKaTAlg::UpdateGraphPoints()
{
    const std::span<ZCPoint<short>> points = Param(PARAM_GRAPH_PEQ).GetGraphPoints(m_activeSetup);
    if (points.empty())
        return;

    // The first band's gain control lends its scale to the whole curve, so a response of 0 dB
    // lands at state 500.
    const sCONTROL_PARAM& gain = Param(PARAM_BAND_1_GAIN);
    const Response& response = m_equalisers[m_activeSetup][0].UpdateResponse(m_frequencyAxis);
    // Only y is written here; InitEqualiser set up the points beforehand. The cast drops the
    // fraction of the state.
    for (std::size_t index = 0; index < std::min(points.size(), response.size()); ++index)
        points[index].y = static_cast<short>(gain.RealWorldToState(response[index]));
}

// A typed frequency or Q snaps to the nearest step of its control.
ETranslateTextRetType CVexoAudioKaTAlg::TranslateTextToRealWorld(unsigned long parameter, const std::string& text,
                                                                 double& value) const
{
    const sCONTROL_PARAM* const record = GetParam(parameter);
    const bool snaps = record && IsBandParameter(parameter) &&
                       (FieldOf(parameter) == BandField::Frequency || FieldOf(parameter) == BandField::Q);
    if (!snaps)
        return cALGORITHM::TranslateTextToRealWorld(parameter, text, value);

    // Rounding happens in states, not in hertz or Q: a text that comes to state 412.6 gives
    // floor(413.1), and so the real-world value of state 413.
    value = record->StateToRealWorld(std::floor(record->RealWorldToState(ZUAtof(text.c_str())) + 0.5));
    // The snapped value is what gets judged, and the caller's value has been overwritten even when
    // the text is refused.
    return record->ValidateRealWorld(value) ? kTextAccepted : kTextRefused;
}

// The framework wants a chain of buffers even of an algorithm that processes no audio.
BUFFER_HEADER* CVexoAudioKaTAlg::CreateProcessBuffers()
{
    BUFFER_HEADER* external = nullptr;
    // Without a request for external buffer 0 the pointer stays null, which also skips the loop
    // below.
    if (const auto* request = GetExternalBuffer(0))
    {
        external = NewBuffer(kExternalBuffer, GetItemSize(), request->theSize, request->memSpace, request->accessCount,
                             request->cyclic);
    }
    // InitBufferItem returns how far to advance, so the items lie one behind the other in the
    // data.
    for (long index = 0, offset = 0; external && index < external->numItems; ++index)
        offset += InitBufferItem(external->data + offset);

    BUFFER_HEADER* const states = NewBuffer(kStatesBuffer, GetItemSize(), GetStatesNum(), 0, 0, 0);
    if (states)
        GetInitialStates(states->data);
    return ChainBufs(states, external);
}

// Meant to run once for each set of descriptions: the X size and the cycles are added to, so a
// second call would count the sections twice, while Y and P are simply overwritten.
void CVexoAudioKaTAlg::AdjustBufferSizes()
{
    for (CProcCodeDesc& code : m_processCodeManager.ProcCodeDescs())
    {
        code.InternalX() += kCoefficientCount * kChannelSetCount;
        code.InternalY() = kStateBlockSize * kChannelSetCount;
        code.InternalP() = kProgramSizePerSet * kChannelSetCount - 2;
        if (code.ProcessorFamily() != EProcessorFamily::DSP)
            continue;

        std::vector<long>& cycles = code.CyclesList();
        // The lists may differ in length, so the shorter one sets the bound, and entries past the
        // third keep their count.
        for (std::size_t index = 0; index < std::min(cycles.size(), std::size(kCyclesPerSet)); ++index)
        {
            // Adding to the marker of -1 would turn it into what looks like a real count.
            if (cycles[index] != kNoCycles)
                cycles[index] += kCyclesPerSet[index] * kChannelSetCount;
        }
    }
}
