/*
 * Joins the volume node and the mute node of a topology into one control. SetVolumePart comes
 * before any volume call, because it reads the channel count, the decibel range and the amplitude
 * bounds that the others compute with. Percentages are converted through amplitude and then take
 * the decibel methods, which are the ones that talk to the driver about levels. Mute works on its
 * own interface and needs no volume node.
 */
#include "plugin/system/VolumeDeviceTopology.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kFullPercent = 100;

// 20 dB are a factor of ten in amplitude: 0 dB gives 1.0 and -20 dB gives 0.1.
float ToAmplitude(float levelDb)
{
    return static_cast<float>(std::pow(10.0, levelDb / 20.0));
}

float ToDecibels(double amplitude)
{
    return static_cast<float>(20.0 * std::log10(amplitude));
}

std::wstring ReadName(IPart* part)
{
    UniqueCoTaskMem<wchar_t> name;
    return part && SUCCEEDED(part->GetName(name.Put())) && name ? name.Get() : L"";
}

} // namespace

bool CVolumeDeviceTopology::SetMutePart(IPart* part, IAudioMute* mute)
{
    m_mutePart = part;
    m_mute = mute;
    return mute != nullptr;
}

bool CVolumeDeviceTopology::SetVolumePart(IPart* part, IAudioVolumeLevel* level)
{
    m_volumePart = part;
    m_level = level;
    // The name comes from the volume node alone. A later volume node of the same stretch replaces
    // the earlier one together with its name and range.
    m_name = ReadName(part);

    float stepDb = 0.0f;
    // Zero channels also protect a null m_level, since the loops that use it then never run.
    if (!level || FAILED(level->GetChannelCount(&m_channelCount)))
        m_channelCount = 0;
    // The range of channel 0 stands for all channels. Without one, both ends are 0 dB and both
    // amplitudes 1.0.
    if (!level || FAILED(level->GetLevelRange(0, &m_minDb, &m_maxDb, &stepDb)))
        m_minDb = m_maxDb = 0.0f;
    m_minAmplitude = ToAmplitude(m_minDb);
    m_maxAmplitude = ToAmplitude(m_maxDb);
    return level != nullptr;
}

bool CVolumeDeviceTopology::RegisterNotification(CVolumeComNotification* sink)
{
    // This stays the answer when there is neither node. With both, the mute node's result is the
    // one returned.
    HRESULT result = E_FAIL;
    if (m_volumePart)
        result = m_volumePart->RegisterControlChangeCallback(__uuidof(IAudioVolumeLevel), sink);
    if (m_mutePart)
        result = m_mutePart->RegisterControlChangeCallback(__uuidof(IAudioMute), sink);
    return SUCCEEDED(result);
}

bool CVolumeDeviceTopology::UnregisterNotification(CVolumeComNotification* sink)
{
    HRESULT result = E_FAIL;
    if (m_volumePart)
        result = m_volumePart->UnregisterControlChangeCallback(sink);
    if (m_mutePart)
        result = m_mutePart->UnregisterControlChangeCallback(sink);
    return SUCCEEDED(result);
}

bool CVolumeDeviceTopology::SetVolumePercent(uint32_t percent, const GUID* eventContext, int /*channel*/)
{
    // With a range of -40 to 0 dB the amplitudes are 0.01 and 1.0, so 50 percent gives 0.505,
    // which is about -5.9 dB.
    const double amplitude = m_minAmplitude + (double{m_maxAmplitude} - m_minAmplitude) * percent / kFullPercent;
    // Zero skips the logarithm, which would be infinite for an amplitude of 0, and hits the lowest
    // level exactly, so that it reads back as 0.
    return SetVolumeDb(percent == 0 ? m_minDb : ToDecibels(amplitude), eventContext, kAllChannels);
}

bool CVolumeDeviceTopology::SetVolumeDb(float levelDb, const GUID* eventContext, int /*channel*/)
{
    HRESULT result = E_FAIL;
    for (UINT each = 0; each < m_channelCount; ++each)
        result = m_level->SetLevel(each, levelDb, eventContext);
    return SUCCEEDED(result);
}

int CVolumeDeviceTopology::GetVolumePercent(int channel) const
{
    const float levelDb = GetVolumeDb(channel);
    // This also catches a control without channels, for which GetVolumeDb answers m_minDb.
    if (levelDb <= m_minDb)
        return 0;
    const double range = double{m_maxAmplitude} - m_minAmplitude;
    // A node whose lowest and highest level are the same would otherwise lead to a division by
    // zero.
    if (range <= 0.0)
        return kFullPercent;
    // A level that a driver reports above its own range is full, however far above it lies.
    const double percent = (double{ToAmplitude(levelDb)} - m_minAmplitude) * kFullPercent / range;
    // The fraction is cut off: in a range of -40 to 0 dB, -6 dB comes to about 49.6 and reads as
    // 49. Comparing before the cast keeps huge values out of the int.
    return percent < kFullPercent ? static_cast<int>(percent) : kFullPercent;
}

float CVolumeDeviceTopology::GetVolumeDb(int channel) const
{
    // A channel that the node does not have selects all of them.
    const bool oneChannel = channel >= 0 && static_cast<UINT>(channel) < m_channelCount;
    const UINT first = oneChannel ? channel : 0;
    const UINT end = oneChannel ? first + 1 : m_channelCount;

    // Starting from the lowest level keeps the result from falling below the range.
    float highestDb = m_minDb;
    for (UINT each = first; each < end; ++each)
    {
        float levelDb = 0.0f;
        highestDb = std::max(highestDb, SUCCEEDED(m_level->GetLevel(each, &levelDb)) ? FiniteLevel(levelDb) : 0.0f);
    }
    return highestDb;
}

// An infinite level from the driver stands for the end of the range it points to; one that is no number counts
// for nothing.
float CVolumeDeviceTopology::FiniteLevel(float levelDb) const
{
    if (std::isnan(levelDb))
        return m_minDb;
    if (std::isinf(levelDb))
        return levelDb > 0.0f ? m_maxDb : m_minDb;
    return levelDb;
}

bool CVolumeDeviceTopology::SetMute(BOOL mute, const GUID* eventContext)
{
    return m_mute && SUCCEEDED(m_mute->SetMute(mute, eventContext));
}

BOOL CVolumeDeviceTopology::GetMute() const
{
    BOOL mute = FALSE;
    return m_mute && SUCCEEDED(m_mute->GetMute(&mute)) && mute;
}
