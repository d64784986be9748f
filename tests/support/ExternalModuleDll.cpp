// Stands in for an external effect-control module, and notes every call. See TestModule.h.
#include "Platform/Common/Text.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#define MODULE_EXPORT extern "C" __declspec(dllexport)

namespace
{

struct Connection
{
    bool active = true;
    std::map<uint32_t, double> values;
} g_connection;

std::string g_calls;

bool Note(const void* connection, const std::string& call)
{
    g_calls += (connection == &g_connection ? "" : "with a wrong handle: ") + call + '\n';
    return true;
}

} // namespace

MODULE_EXPORT const char* TestModule_TakeCalls()
{
    static std::string taken;
    taken = std::exchange(g_calls, {});
    return taken.c_str();
}

MODULE_EXPORT void TestModule_SetActive(bool active)
{
    g_connection.active = active;
}

MODULE_EXPORT void* ZarvoFX_Initialize(const char* name, uint32_t flags, const char* path)
{
    Note(&g_connection, FormatText("Initialize(%s, %u, %s)", name ? name : "null", flags, path ? path : "null"));
    return name && std::string_view{name} == "refuse" ? nullptr : &g_connection;
}

MODULE_EXPORT bool ZarvoFX_Uninitialize(Connection* connection)
{
    return Note(connection, "Uninitialize()");
}

MODULE_EXPORT bool ZarvoFX_SetParameter(Connection* connection, uint32_t id, double value)
{
    connection->values[id] = value;
    return Note(connection, FormatText("SetParameter(%u, %g)", id, value));
}

#ifndef MINIMAL_MODULE

MODULE_EXPORT bool ZarvoFX_IsConnectionActive(Connection* connection)
{
    return connection->active;
}

MODULE_EXPORT bool ZarvoFX_GetParameter(Connection* connection, uint32_t id, double* value)
{
    *value = connection->values[id];
    return Note(connection, FormatText("GetParameter(%u)", id));
}

// Both report one change at once.
MODULE_EXPORT bool ZarvoFX_RegisterChangeNotification(Connection*, uint32_t, void (*callback)(uint32_t, double, void*),
                                                      void* context)
{
    callback(4, 0.5, context);
    return true;
}

MODULE_EXPORT bool ZarvoFX_Preset_RegisterChangeNotification(Connection*, void (*callback)(int32_t, int32_t, void*),
                                                             void* context)
{
    callback(1, 2, context);
    return true;
}

#endif
