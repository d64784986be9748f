// The panel-wide commands of the system bar, and the broadcaster that hands them to its listeners.
#pragma once

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

#include <list>
#include <string>

// Each command does nothing unless it is overridden. A listener cannot be deleted through this base.
class ZARVO_API ZCSystemBarListener
{
public:
    ZCSystemBarListener();
    ZCSystemBarListener(const ZCSystemBarListener&);
    ZCSystemBarListener& operator=(const ZCSystemBarListener&);

    virtual void System_ExecuteAbout();
    virtual void System_ExecuteCopy();
    virtual void System_ExecuteHelp();
    virtual void System_ExecuteLoadPreset(ZCPoint<short> position);
    virtual void System_ExecuteSavePreset(ZCPoint<short> position);
    virtual void System_ExecuteNextPreset();
    virtual void System_ExecutePrevPreset();
    virtual void System_ExecutePluginSpecific(const std::string& command);
    virtual void System_ExecuteUndo(unsigned short count);
    virtual void System_ExecuteRedo(unsigned short count);
    virtual void System_ExecuteSwitch();
    virtual void System_ExecuteRenameSetup();
    virtual void System_ExecuteReset();
};

// Calls its listeners in the order of their insertion, those inserted during the broadcast included.
class ZARVO_API ZCSystemBarBroadcaster
{
public:
    ZCSystemBarBroadcaster();
    ZCSystemBarBroadcaster(const ZCSystemBarBroadcaster&);
    ZCSystemBarBroadcaster& operator=(const ZCSystemBarBroadcaster&);
    ~ZCSystemBarBroadcaster();

    virtual void Broadcast_ExecuteAbout();
    virtual void Broadcast_ExecuteCopy();
    virtual void Broadcast_ExecuteHelp();
    virtual void Broadcast_ExecuteLoadPreset(ZCPoint<short> position);
    virtual void Broadcast_ExecuteSavePreset(ZCPoint<short> position);
    virtual void Broadcast_ExecuteNextPreset();
    virtual void Broadcast_ExecutePrevPreset();
    virtual void Broadcast_ExecutePluginSpecific(const std::string& command);
    virtual void Broadcast_ExecuteUndo(unsigned short count);
    virtual void Broadcast_ExecuteRedo(unsigned short count);
    virtual void Broadcast_ExecuteSwitch();
    virtual void Broadcast_ExecuteRenameSetup();
    virtual void Broadcast_ExecuteReset();

    // The listener is not owned and is never removed, so it must outlive every broadcast. A null one is passed over.
    void insert(ZCSystemBarListener* listener);

private:
    std::list<ZCSystemBarListener*> m_listeners;
};
