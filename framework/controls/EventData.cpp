/*
 * Builds and copies event records. A copy-constructed event loses its window message, whereas an
 * assigned one keeps the pointer.
 */
#include "framework/controls/EventData.h"

ZCEventMessage::ZCEventMessage(const tagMSG* message) : m_message(message) {}

ZCEventMessage::ZCEventMessage(const ZCEventMessage&) : m_message(nullptr) {}

ZCEventMessage& ZCEventMessage::operator=(const ZCEventMessage&) = default;
ZCEventMessage::~ZCEventMessage() = default;

ZCEventData::ZCEventData() = default;
ZCEventData::ZCEventData(const ZCEventData&) = default;
ZCEventData& ZCEventData::operator=(const ZCEventData&) = default;
ZCEventData::~ZCEventData() = default;

bool* ZCEventData::GetMouseButtonPressed()
{
    // Points into this event, so it must not be used after the event is gone.
    return m_buttons;
}
