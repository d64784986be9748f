// What an algorithm tells its GUI. Changed values are not among it: the GUI reads the change words.
#pragma once

#include "framework/params/ControlParam.h"

#include <list>
#include <string>

class ZARVO_API ZCAlgorithmListener
{
public:
    ZCAlgorithmListener();
    ZCAlgorithmListener(const ZCAlgorithmListener&);
    ZCAlgorithmListener& operator=(const ZCAlgorithmListener&);

    virtual void PresetLoaded();
    virtual void PresetModified(EPluginSetup setup);
    virtual void SetupTitleChanged(EPluginSetup setup, const std::string* title);
    virtual void ActiveSetupChanged(EPluginSetup setup);

    // Not virtual: a listener is never deleted through this interface.
    ~ZCAlgorithmListener() = default;
};

// A listener removes itself before it ends, and not from within a notification.
class ZARVO_API ZCAlgorithmBroadcaster
{
public:
    void insert(ZCAlgorithmListener* listener);
    void remove(ZCAlgorithmListener* listener);

    template <typename Notification, typename... Arguments>
    void Broadcast(Notification notification, Arguments... arguments) const
    {
        for (ZCAlgorithmListener* listener : m_listeners)
            (listener->*notification)(arguments...);
    }

private:
    std::list<ZCAlgorithmListener*> m_listeners;
};
