#include "framework/algorithm/MidiEvent.h"

namespace zvMIDI
{

ZarvoMidiEvent::ZarvoMidiEvent(uint32_t timeStamp, uint32_t midiEventType, Bytes eventData)
    : m_timeStamp(timeStamp), m_midiEventType(midiEventType), m_eventData(eventData)
{
}

ZarvoMidiEvent::ZarvoMidiEvent(const ZarvoMidiEvent&) = default;
ZarvoMidiEvent& ZarvoMidiEvent::operator=(const ZarvoMidiEvent&) = default;
ZarvoMidiEvent::~ZarvoMidiEvent() = default;

uint8_t* ZarvoMidiEvent::GetEventData()
{
    return m_eventData.data();
}

unsigned long ZarvoMidiEvent::GetEventDataLength() const
{
    return sizeof m_eventData;
}

uint32_t ZarvoMidiEvent::GetMidiEventType() const
{
    return m_midiEventType;
}

uint32_t ZarvoMidiEvent::GetTimeStamp() const
{
    return m_timeStamp;
}

} // namespace zvMIDI
