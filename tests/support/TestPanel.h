// The real DLL in the example host, worked as a user would. Controls are found by the parameter that they are bound
// to, so a test knows no pixel positions. Link test_panel.
//
// Input is sent to the panel's window. Timers, paints and the effect's change events wait for WaitUntil.
#pragma once

#include "framework/controls/Control.h"
#include "plugin/algorithm/PanelParameters.h"
#include "standins/host/PanelHost.h"

#include <functional>
#include <string>
#include <vector>

// Calls any entry point on the panel's instance: CALL_ENTRY(panel, ZP_SetBypass, 1).
#define CALL_ENTRY(panel, name, ...)                                                                                   \
    (panel).Library().Find<decltype(name)>(#name)((panel).Instance() __VA_OPT__(, ) __VA_ARGS__)

// A message box that the panel showed.
struct ShownBox
{
    std::string title;
    std::string text;
};

class TestPanel
{
public:
    explicit TestPanel(const PanelOptions& options = {.guiCode = "TMAA"});

    const PluginLibrary& Library() const { return m_library; }
    PanelHost& Host() { return m_host; }
    PluginInstance* Instance() { return m_host.GetInstance(); }
    HWND Window() const { return m_host.GetPanelWindow(); }

    sCONTROL_PARAM& Param(uint32_t parameter);
    double Value(uint32_t parameter);

    // The first control of the parameter that takes input, or the first of a class. Throws when there is none.
    cControl_X& Control(uint32_t parameter, const std::string& controlClass = "");
    // In the panel's coordinates, which are the window's while the panel lies at the window's corner.
    POINT CentreOf(cControl_X& control) const;

    // The mode that the sound-mode selector names.
    std::string SoundModeLabel();

    // Sets a parameter's state as a host does.
    void Set(uint32_t parameter, long state);

    void SendMouse(UINT message, POINT point, WPARAM buttons = 0);
    void Click(uint32_t parameter);

    // Presses a slider's thumb and takes it to a fraction of its scale. Release ends the drag.
    void PressAndDrag(uint32_t parameter, double fraction);
    void Release();
    void Drag(uint32_t parameter, double fraction);

    // Types into the parameter's value field, and presses Enter.
    void Type(uint32_t parameter, const std::string& text);

    // What a host's timer does while a menu or a message box is up, before the choice or the answer.
    using Meanwhile = std::function<void()>;

    // Opens the parameter's menu and takes the item at a position. Answers the items, the checked one as "[text]".
    std::vector<std::string> ChooseFromMenu(uint32_t parameter, int position, const Meanwhile& meanwhile = {});

    // Clicks, and presses that button of a message box. Both texts are empty when none came.
    ShownBox ClickAndAnswer(uint32_t parameter, int button, const Meanwhile& meanwhile = {});

    // Serves the host until the condition holds; false when it does not within 20 seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

private:
    PluginLibrary m_library;
    PanelHost m_host;
    POINT m_pointer{};
};
