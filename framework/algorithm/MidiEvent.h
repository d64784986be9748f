// A short MIDI message from the host.
#pragma once

#include "framework/core/Export.h"

#include <array>
#include <cstdint>

namespace zvMIDI
{

class ZARVO_API ZarvoMidiEvent
{
public:
    using Bytes = std::array<uint8_t, 4>;

    explicit ZarvoMidiEvent(uint32_t timeStamp = 0, uint32_t midiEventType = 0, Bytes eventData = {});
    ZarvoMidiEvent(const ZarvoMidiEvent&);
    ZarvoMidiEvent& operator=(const ZarvoMidiEvent&);
    virtual ~ZarvoMidiEvent();

    virtual uint8_t* GetEventData();
    virtual unsigned long GetEventDataLength() const;
    uint32_t GetMidiEventType() const;
    uint32_t GetTimeStamp() const;

private:
    uint32_t m_reserved1 = 0;
    uint32_t m_timeStamp;
    uint32_t m_midiEventType;
    uint32_t m_reserved2 = 0;
    Bytes m_eventData;
};

} // namespace zvMIDI
