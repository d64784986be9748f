/*
 * Implements the meters that can be attached to a parameter, and the table that creates them by
 * name. A reading enters through SetValueFromProcess, which checks it, applies the gain, limits
 * its fall and hands the level to SetValue; that in turn raises the peak. Elapse supplies the time
 * that both the fall and the peak hold depend on, so it has to be called between readings.
 * Whatever alters the display sets a refresh mark, which stays until ClearRefresh. The clip meter
 * adds an indicator that stays lit until it is reset, and the attenuation meter narrows the range
 * of legal readings.
 */
#include "framework/params/ParamExtension.h"

#include "framework/core/Numbers.h"
#include "framework/xml/XMLElement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

using zvXML::CXMLElement;

namespace
{

// In the order of the enumerators.
constexpr const char* kOrientationNames[] = {"BottomLeft", "TopRight"};
// WriteToXML uses the enumerator as an index into these tables, so a new enumerator needs a name
// here, or the access runs past the end.
constexpr const char* kMeterTypeNames[] = {"Output", "Input", "Attenuation"};

// The position of the name becomes the enumerator: "Input" is at position 1 and gives the
// enumerator with the value 1. An unknown or empty text leaves the value as it was.
template <typename Enum>
void ReadChoice(std::string_view text, std::span<const char* const> names, Enum& value)
{
    if (const auto found = std::ranges::find(names, text); found != names.end())
        value = static_cast<Enum>(found - names.begin());
}

// The caller owns the result and must delete it. Without arguments it is a default object, which
// suits the factory table; with an existing one it is a copy.
template <typename Extension, typename... Source>
ZCParamExtension* Create(const Source&... source)
{
    return std::make_unique<Extension>(source...).release();
}

} // namespace

ZCParamExtension::Data::Data() = default;
ZCParamExtension::Data::Data(const Data&) = default;
ZCParamExtension::Data& ZCParamExtension::Data::operator=(const Data&) = default;
ZCParamExtension::Data::~Data() = default;

ZCParamExtension::ZCParamExtension() = default;
// Unlike assignment, copying takes over the data pointer, so the copy refers to the same data
// until it is given its own.
ZCParamExtension::ZCParamExtension(const ZCParamExtension&) = default;
ZCParamExtension::~ZCParamExtension() = default;

// The data stays this extension's, so assigning one to itself changes nothing.
ZCParamExtension& ZCParamExtension::operator=(const ZCParamExtension&) // NOLINT(bugprone-unhandled-self-assignment)
{
    return *this;
}

// The extension neither deletes the data nor the pointer it replaces, so the data must be kept
// alive elsewhere while it is in use.
void ZCParamExtension::SetDataPtr(Data* data)
{
    m_data = data;
}

ZCParamExtension::Data* ZCParamExtension::GetDataPtr() const
{
    return m_data;
}

ZCParamExtension::Data* ZCParamExtension::CreateData() const
{
    return nullptr;
}

ParamExtensionFactoryMap StandardParamExtensions()
{
    return {
        {"Meter", Create<ZCParamExtensionMeter>},
        {"MeterWithClip", Create<ZCParamExtensionMeterWithClip>},
        {"AttenuationMeter", Create<ZCParamExtensionAttenuationMeter>},
    };
}

ZCParamExtensionMeter::ZCParamExtensionMeter() = default;
ZCParamExtensionMeter::ZCParamExtensionMeter(const ZCParamExtensionMeter&) = default;
ZCParamExtensionMeter& ZCParamExtensionMeter::operator=(const ZCParamExtensionMeter&) = default;
ZCParamExtensionMeter::~ZCParamExtensionMeter() = default;

void ZCParamExtensionMeter::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;

    if (const CXMLElement* description = element->FindChild("Description"))
    {
        ReadChoice(description->GetAttribText("Orientation"), kOrientationNames, m_orientation);
        ReadChoice(description->GetAttribText("MeterType"), kMeterTypeNames, m_type);
    }
    if (const CXMLElement* dsp = element->FindChild("Dsp"))
    {
        for (const CXMLElement* reset : dsp->FindChildren("ReadResetVal"))
        {
            // Any type other than "Native", a missing one included, sets the DSP value.
            double& value = reset->GetAttribText("Type") == "Native" ? m_nativeReadResetValue : m_dspReadResetValue;
            // Text that is not a number keeps the earlier value, yet the meter still counts as one
            // that resets.
            value = ParseNumber(reset->GetText()).value_or(value);
            m_resetsMeterState = true;
        }
    }
}

CXMLElement* ZCParamExtensionMeter::WriteToXML(CXMLElement* element) const
{
    if (!element)
        return nullptr;

    CXMLElement& description = element->AddChild("Description");
    description.SetAttrib("Orientation", kOrientationNames[static_cast<int>(m_orientation)]);
    description.SetAttrib("MeterType", kMeterTypeNames[static_cast<int>(m_type)]);
    // Both values are written even if only one was read, the other with whatever it held.
    if (m_resetsMeterState)
    {
        CXMLElement& dsp = element->AddChild("Dsp");
        dsp.AddChild("ReadResetVal", FormatNumber(m_nativeReadResetValue).c_str()).SetAttrib("Type", "Native");
        dsp.AddChild("ReadResetVal", FormatNumber(m_dspReadResetValue).c_str()).SetAttrib("Type", "DSP");
    }
    if (m_hasClippingIndicator)
        element->AddChild("Clip").SetAttrib("ClipLevel", GetMeterInfo().clipLevel);
    return element;
}

// Each class needs its own version, as copying through this one would drop the members of a
// derived class.
ZCParamExtension* ZCParamExtensionMeter::CreateCopy() const
{
    return Create<ZCParamExtensionMeter>(*this);
}

ZarvoMeterInfo ZCParamExtensionMeter::GetMeterInfo() const
{
    return {.orientation = m_orientation, .type = m_type, .hasClippingIndicator = m_hasClippingIndicator};
}

void ZCParamExtensionMeter::SetValue(double level)
{
    m_needsRefresh |= level != m_level;
    m_level = level;
    // A level equal to the peak counts too, so a steady signal keeps restarting the hold time.
    if (level >= m_peak)
        SetPeakValue(level);
}

double ZCParamExtensionMeter::GetStateValue() const
{
    return m_level;
}

void ZCParamExtensionMeter::SetValueFromProcess(double reading)
{
    // An illegal reading changes nothing, not even the time since the last one, so the next legal
    // reading may fall correspondingly further.
    if (!IsLegalValue(reading))
        return;

    // Stored before SetValue is called, because the clip meter compares the reading there.
    // Smoothing works on a separate copy, which leaves the reading exact.
    m_reading = reading * m_gainMultiplier;
    double level = m_reading;
    Smooth(level);
    m_secondsSinceReading = 0.0;
    SetValue(level);
}

void ZCParamExtensionMeter::SetPeakValue(double level)
{
    m_needsRefresh |= level != m_peak;
    m_peak = level;
    m_secondsSincePeak = 0.0;
}

bool ZCParamExtensionMeter::IsLegalValue(double reading) const
{
    return std::isfinite(reading) && reading >= 0.0;
}

void ZCParamExtensionMeter::Smooth(double& level)
{
    // A rise shows at once, while a fall is limited to a fixed rate in decibels. If that rate were
    // 20, a level of 1.0 could drop by 10 dB in half a second, so a reading of 0.1 would show as
    // about 0.316. A reading of zero skips this and empties the meter immediately.
    if (level > 0.0)
        level = std::max(level, m_level * dbToGain(-kFallDbPerSecond * m_secondsSinceReading));
}

void ZCParamExtensionMeter::Elapse(double seconds)
{
    m_secondsSinceReading += seconds;
    m_secondsSincePeak += seconds;
    // An expired peak drops to the current level and starts a new hold. The level itself does not
    // move here; it falls with the next reading.
    if (m_secondsSincePeak >= kPeakHoldSeconds)
        ResetPeak();
}

double ZCParamExtensionMeter::GetReading() const
{
    return m_reading;
}

double ZCParamExtensionMeter::GetPeakValue() const
{
    return m_peak;
}

bool ZCParamExtensionMeter::IsClipped() const
{
    return m_clipped;
}

void ZCParamExtensionMeter::ResetValue()
{
    m_reading = 0.0;
    SetValue(0.0);
    // SetValue only ever raises the peak, so it has to be brought down separately. The clip
    // indicator stays as it is.
    ResetPeak();
}

void ZCParamExtensionMeter::ResetPeak()
{
    SetPeakValue(m_level);
}

void ZCParamExtensionMeter::ResetClip()
{
    // Only an indicator that was lit calls for a redraw.
    m_needsRefresh |= m_clipped;
    m_clipped = false;
}

double ZCParamExtensionMeter::GetReadResetValue(bool native) const
{
    return native ? m_nativeReadResetValue : m_dspReadResetValue;
}

bool ZCParamExtensionMeter::NeedsRefresh() const
{
    return m_needsRefresh;
}

void ZCParamExtensionMeter::SetRefresh()
{
    m_needsRefresh = true;
}

void ZCParamExtensionMeter::ClearRefresh()
{
    m_needsRefresh = false;
}

bool ZCParamExtensionMeter::HasClippingIndicator() const
{
    return m_hasClippingIndicator;
}

bool ZCParamExtensionMeter::DoesResetMeterState() const
{
    return m_resetsMeterState;
}

void ZCParamExtensionMeter::SetGainMultiplier(double multiplier)
{
    // Applies from the next reading on. Readings are checked for legality before the
    // multiplication, so the product may lie outside the legal range.
    m_gainMultiplier = multiplier;
}

unsigned long ZCParamExtensionMeter::GetStateOffset() const
{
    return m_stateOffset;
}

void ZCParamExtensionMeter::SetStateOffset(unsigned long offset)
{
    m_stateOffset = offset;
}

ZCParamExtensionMeterWithClip::ZCParamExtensionMeterWithClip()
{
    m_hasClippingIndicator = true;
}

ZCParamExtensionMeterWithClip::ZCParamExtensionMeterWithClip(const ZCParamExtensionMeterWithClip&) = default;
ZCParamExtensionMeterWithClip& ZCParamExtensionMeterWithClip::operator=(const ZCParamExtensionMeterWithClip&) = default;
ZCParamExtensionMeterWithClip::~ZCParamExtensionMeterWithClip() = default;

void ZCParamExtensionMeterWithClip::ReadFromXML(const CXMLElement* element)
{
    ZCParamExtensionMeter::ReadFromXML(element);
    if (const CXMLElement* clip = element ? element->FindChild("Clip") : nullptr)
        clip->GetAttrib("ClipLevel", m_clipLevel);
}

ZCParamExtension* ZCParamExtensionMeterWithClip::CreateCopy() const
{
    return Create<ZCParamExtensionMeterWithClip>(*this);
}

ZarvoMeterInfo ZCParamExtensionMeterWithClip::GetMeterInfo() const
{
    ZarvoMeterInfo info = ZCParamExtensionMeter::GetMeterInfo();
    info.clipLevel = m_clipLevel;
    return info;
}

void ZCParamExtensionMeterWithClip::SetValue(double level)
{
    // A level that is only on its way down from an earlier clip does not light the indicator again.
    const bool isFresh = level > m_level || m_reading >= m_clipLevel;
    // Suppose the clip level is 1.0 and the indicator was reset after a level of 1.5. A reading of
    // 0.2 that is smoothed to 1.2 does not light it, but a reading of 1.1 does.
    if (level >= m_clipLevel && isFresh && !m_clipped)
    {
        m_clipped = true;
        SetRefresh();
    }
    // Comes last because it overwrites m_level, which the test above needs as the previous level.
    ZCParamExtensionMeter::SetValue(level);
}

ZCParamExtensionAttenuationMeter::ZCParamExtensionAttenuationMeter() = default;
ZCParamExtensionAttenuationMeter::ZCParamExtensionAttenuationMeter(const ZCParamExtensionAttenuationMeter&) = default;
ZCParamExtensionAttenuationMeter& ZCParamExtensionAttenuationMeter::operator=(const ZCParamExtensionAttenuationMeter&) =
    default;
ZCParamExtensionAttenuationMeter::~ZCParamExtensionAttenuationMeter() = default;

ZCParamExtension* ZCParamExtensionAttenuationMeter::CreateCopy() const
{
    return Create<ZCParamExtensionAttenuationMeter>(*this);
}

bool ZCParamExtensionAttenuationMeter::IsLegalValue(double reading) const
{
    // A reading here is a gain factor, where 1 means no attenuation. A value that is not a number
    // fails both comparisons, and infinity fails the second.
    return reading >= 0.0 && reading <= 1.0;
}
