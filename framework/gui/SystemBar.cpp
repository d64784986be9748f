/*
 * Passes system bar commands on to a list of listeners. Each Broadcast_Execute method names the
 * matching System_Execute method and leaves the walk to the Broadcast template, which calls the
 * listeners one after another in the order they were inserted. The listeners' own versions do
 * nothing, so a command has an effect only where a listener supplies its own.
 */
#include "framework/gui/SystemBar.h"

namespace
{

// Command is a pointer to a member function, so one loop serves commands with and without
// arguments. Null entries are skipped. The list is walked in place, not copied, so a listener
// inserted during a command is still reached by that command.
template <typename Command, typename... Arguments>
void Broadcast(const std::list<ZCSystemBarListener*>& listeners, Command command, const Arguments&... arguments)
{
    for (ZCSystemBarListener* listener : listeners)
    {
        if (listener)
            (listener->*command)(arguments...);
    }
}

} // namespace

ZCSystemBarListener::ZCSystemBarListener() = default;
ZCSystemBarListener::ZCSystemBarListener(const ZCSystemBarListener&) = default;
ZCSystemBarListener& ZCSystemBarListener::operator=(const ZCSystemBarListener&) = default;

// clang-format off
void ZCSystemBarListener::System_ExecuteAbout() {}
void ZCSystemBarListener::System_ExecuteCopy() {}
void ZCSystemBarListener::System_ExecuteHelp() {}
void ZCSystemBarListener::System_ExecuteLoadPreset(ZCPoint<short>) {}
void ZCSystemBarListener::System_ExecuteSavePreset(ZCPoint<short>) {}
void ZCSystemBarListener::System_ExecuteNextPreset() {}
void ZCSystemBarListener::System_ExecutePrevPreset() {}
void ZCSystemBarListener::System_ExecutePluginSpecific(const std::string&) {}
void ZCSystemBarListener::System_ExecuteUndo(unsigned short) {}
void ZCSystemBarListener::System_ExecuteRedo(unsigned short) {}
void ZCSystemBarListener::System_ExecuteSwitch() {}
void ZCSystemBarListener::System_ExecuteRenameSetup() {}
void ZCSystemBarListener::System_ExecuteReset() {}
// clang-format on

ZCSystemBarBroadcaster::ZCSystemBarBroadcaster() = default;
// Copies the pointers and not the listeners, so both broadcasters then address the same objects.
ZCSystemBarBroadcaster::ZCSystemBarBroadcaster(const ZCSystemBarBroadcaster&) = default;
ZCSystemBarBroadcaster& ZCSystemBarBroadcaster::operator=(const ZCSystemBarBroadcaster&) = default;
// The listeners are not deleted here. Whoever owns them must keep them alive for as long as
// commands may be broadcast.
ZCSystemBarBroadcaster::~ZCSystemBarBroadcaster() = default;

void ZCSystemBarBroadcaster::insert(ZCSystemBarListener* listener)
{
    // Nothing is checked: a listener inserted twice gets each command twice, and a null is stored
    // but passed over later.
    m_listeners.push_back(listener);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteAbout()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteAbout);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteCopy()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteCopy);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteHelp()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteHelp);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteLoadPreset(ZCPoint<short> position)
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteLoadPreset, position);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteSavePreset(ZCPoint<short> position)
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteSavePreset, position);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteNextPreset()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteNextPreset);
}

void ZCSystemBarBroadcaster::Broadcast_ExecutePrevPreset()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecutePrevPreset);
}

// The listeners all receive a reference to the caller's string, which must outlive the call.
void ZCSystemBarBroadcaster::Broadcast_ExecutePluginSpecific(const std::string& command)
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecutePluginSpecific, command);
}

// The count is not shared out: with 3 and two listeners, each is asked to undo 3 steps.
void ZCSystemBarBroadcaster::Broadcast_ExecuteUndo(unsigned short count)
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteUndo, count);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteRedo(unsigned short count)
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteRedo, count);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteSwitch()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteSwitch);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteRenameSetup()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteRenameSetup);
}

void ZCSystemBarBroadcaster::Broadcast_ExecuteReset()
{
    Broadcast(m_listeners, &ZCSystemBarListener::System_ExecuteReset);
}
