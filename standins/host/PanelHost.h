// One instance of the panel in a window of its own: all that a host has to do. See docs/hosting.md.
#pragma once

#include "framework/graphics/Window.h"
#include "framework/gui/Dispatcher.h"
#include "standins/host/PluginLibrary.h"

#include <array>
#include <string>

struct PanelOptions
{
    std::string guiCode = "TMA1";
    std::string endpoint = {};  // An endpoint id or a slot number; empty for the default endpoint.
    ZCPoint<short> origin = {}; // Where the panel lies in its window, which grows to hold it.
    bool unicode = false;       // Makes the frame a Unicode window, as a Unicode program's are.
};

// Lives on one thread, and not longer than its library.
class PanelHost
{
public:
    // Shows the panel. Throws std::runtime_error when it cannot.
    PanelHost(const PluginLibrary& plugin, PanelOptions options);
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;
    ~PanelHost();

    // Waits that long for a message or a change of the effect, then serves what there is.
    void Serve(DWORD timeoutMs);
    void Idle();

    // Whether the user asked to close the window. Closing is left to the owner, since the request can come while an
    // entry point is showing a message box.
    bool IsCloseRequested() const { return m_closeRequested; }

    PluginInstance* GetInstance() { return &m_instance; }
    HWND GetFrameWindow() const { return m_frame.Get(); }
    HWND GetPanelWindow() const { return m_window.GetHandle(); }

private:
    PanelHost(const PluginLibrary& plugin, std::string endpoint);

    void CreatePanel(const std::string& guiCode, const ZCPoint<short>& origin);
    void CreateWindows(bool unicode);
    void ForwardChanges();

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK UnicodeWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static bool OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnFrameMessage(UINT message);
    bool OnPanelEvent(ZEEventTypes type, ZCEventData* event);

    const PluginLibrary& m_plugin;
    const std::string m_endpoint;
    PluginInstance m_instance;
    ZCWindow m_window;
    ZCDispatcherWIN m_dispatcher;
    std::array<UniqueHandle, 2> m_changeEvents;
    bool m_closeRequested = false;
    UniqueWindow m_frame;
};
