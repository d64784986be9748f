// Turns the messages of a host's window into events for a callback, which hands them to the plug-in.
#pragma once

#include "framework/controls/EventData.h"

class ZARVO_API ZCDispatcherAbs
{
public:
    // Gets the owner, the event and the user data; answers whether it used the event.
    using Callback = bool (*)(void* owner, ZEEventTypes type, ZCEventData* event, void* userData);

    ZCDispatcherAbs();
    ZCDispatcherAbs(const ZCDispatcherAbs&);
    ZCDispatcherAbs& operator=(const ZCDispatcherAbs&);
    virtual ~ZCDispatcherAbs();

    virtual long InstallEventHandler(void* owner, void* userData, Callback callback);
    // True when the message is dealt with: the window procedure then returns 0 without its default handling.
    virtual bool HandleEvent(ZCEventMessage& message) = 0;
    // Tells the callback that the user went elsewhere.
    virtual bool DoMouseClickOutsideWindow() = 0;

    ZARVO_API void* GetUserData() const { return m_userData; }
    ZARVO_API Callback GetDispatcherCallBack() const { return m_callback; }
    ZARVO_API void SetOwner(void* owner) { m_owner = owner; }

protected:
    // False without a callback.
    bool Dispatch(ZEEventTypes type, ZCEventData& event);

private:
    ZCEventData m_lastEvent;
    void* m_userData = nullptr;
    Callback m_callback = nullptr;
    void* m_owner = nullptr;
    uint32_t m_reserved = 3;
};

// A pointer that leaves the window comes as a move to nowhere, and a lost mouse capture as a release there. A paint
// message is validated here; its event asks the host to have that area repainted. The window's background is never
// erased.
class ZARVO_API ZCDispatcherWIN : public ZCDispatcherAbs
{
public:
    ZCDispatcherWIN();
    ZCDispatcherWIN(const ZCDispatcherWIN&);
    ZCDispatcherWIN& operator=(const ZCDispatcherWIN&);
    ~ZCDispatcherWIN() override;

    bool HandleEvent(ZCEventMessage& message) override;
    bool DoMouseClickOutsideWindow() override;
};
