/*
 * Passes the host's window, drawing, input and controller calls on to the GUI of the instance
 * record. The functions that take pointers test them first, and nearly all then run a small lambda
 * through WithGUI, which answers kErrFailed without a GUI or when the lambda throws. A lambda that
 * returns nothing makes the host see kNoErr, so only those with a return pass a result of the GUI
 * on. The record links the calls: it supplies the window, and it receives the view rectangle and
 * the idle flag. The idle call is the one that drives the algorithm as well.
 */
#include "plugin/entry/EntryPoints.h"

#include "Platform/Common/Text.h"
#include "framework/graphics/GraphicManager.h"
#include "plugin/entry/Guards.h"

#include <algorithm>

long ZP_SetWindow(PluginInstance* instance) noexcept
{
    // WithGUI tests the record and its GUI but not the window, and the lambda dereferences the
    // window.
    if (!instance || !instance->window)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.SetWindow(*instance->window); });
}

long ZP_ActivateWindow(PluginInstance* instance) noexcept
{
    if (!instance || !instance->window)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.ActivateWindow(*instance->window); });
}

long ZP_DeactivateWindow(PluginInstance* instance) noexcept
{
    return WithGUI(instance, [](CStandardGUI_X& gui) { gui.DeactivateWindow(); });
}

long ZP_InitHatch(PluginInstance* instance, const ZURect<short>* rect) noexcept
{
    if (!rect)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.InitHatch(*rect); });
}

long ZP_MoveHatch(PluginInstance* instance, const ZCPoint<short>* point) noexcept
{
    if (!point)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.MoveHatch(*point); });
}

long ZP_GetViewRect(PluginInstance* instance, ZURect<short>* rect) noexcept
{
    if (!rect)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        // The rectangle goes to the caller and is also kept in the record, so both hold the same
        // values after a success.
        gui.GetViewRect(rect);
        instance->viewRect = *rect;
    });
}

long ZP_SetRefresh(PluginInstance* instance, const ZURect<short>* rect) noexcept
{
    if (!rect)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        // Without an initialized graphic manager the area is not remembered. The host gets
        // kErrGraphicsNotReady and has to ask again.
        if (!gui.GetGM() || !gui.GetGM()->IsInitialized())
            return kErrGraphicsNotReady;
        gui.SetRefresh(*rect);
        return kNoErr;
    });
}

long ZP_DoIdle(PluginInstance* instance) noexcept
{
    // WithGUI vouches only for the GUI, while the lambda below also uses the algorithm.
    if (!instance || !instance->algorithm)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        // The GUI takes the region in the window's coordinates and moves it to its origin itself.
        ZCRegion visible;
        WMGetVisibleRegion(instance->window, visible);
        // The new region goes in before the visibility test and the GUI's own idle work, so that
        // neither runs ahead of it.
        gui.SetVisible(visible);

        // The algorithm idles only while the GUI is visible, and before the GUI does. The GUI's
        // idle call runs in either case.
        if (gui.IsVisible())
            instance->algorithm->DoIdle(1);
        gui.DoIdle();
        // ZP_CreateInstance sets the flag to 0, so the first idle call that gets this far turns it
        // to 1. Any other value is left alone.
        if (instance->idleFlag == 0)
            instance->idleFlag = 1;
    });
}

long ZP_DoMouseDown(PluginInstance* instance, ZCEventData* event) noexcept
{
    if (!event)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseDown(instance, event); });
}

long ZP_DoMouseMove(PluginInstance* instance, ZCEventData* event) noexcept
{
    if (!event)
        return kErrFailed;
    // Unlike the other mouse calls this one returns nothing from the lambda, so the host gets
    // kNoErr once the GUI has handled the move.
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.DoMouseMove(instance, event); });
}

long ZP_DoMouseUp(PluginInstance* instance, ZCEventData* event) noexcept
{
    if (!event)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseUp(instance, event); });
}

long ZP_DoMouseWheel(PluginInstance* instance, ZCEventData* event) noexcept
{
    if (!event)
        return kErrFailed;
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.DoMouseWheel(instance, event); });
}

long ZP_DoKeyDown(PluginInstance* instance, ZCEventData* event, bool* handled) noexcept
{
    if (!event || !handled)
        return kErrFailed;
    // The GUI receives the host's own bool by dereference. Without a GUI the lambda does not run
    // and the bool keeps its value.
    return WithGUI(instance, [&](CStandardGUI_X& gui) { gui.DoKey(instance, event, *handled); });
}

long ZP_DoKeyUp(PluginInstance*, ZCEventData*) noexcept
{
    // Key releases are ignored. Neither argument is used, so even a null record gets kNoErr.
    return kNoErr;
}

long ZP_SetControllerValue(PluginInstance* instance, unsigned long controller, double value) noexcept
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.SetControllerValue(controller, value); });
}

long ZP_SetAutomationRefCons(PluginInstance* instance, unsigned long controller, long first, long second) noexcept
{
    return WithGUI(instance, [&](CStandardGUI_X& gui) { return gui.SetAutomationRefCons(controller, first, second); });
}

long ZP_SetControlHighlightInfo(PluginInstance* instance, unsigned long controller, bool highlighted,
                                bool paintNow) noexcept
{
    return WithGUI(instance,
                   [&](CStandardGUI_X& gui) { return gui.SetControlHighlightInfo(controller, highlighted, paintNow); });
}

long ZP_GetControlNameOfLength(PluginInstance* instance, unsigned long controller, long length, char** name) noexcept
{
    if (!name || !*name)
        return kErrFailed;
    return WithGUI(instance,
                   [&](CStandardGUI_X& gui) { return gui.GetControlNameOfLength(controller, length, *name); });
}

long ZP_TranslateController(PluginInstance* instance, unsigned long controller, double value, char* text,
                            long size) noexcept
{
    // The size must be positive before the cast below: -1 as a std::size_t would describe an
    // enormous buffer.
    if (!text || size <= 0)
        return kErrFailed;
    const std::span<char> buffer{text, static_cast<std::size_t>(size)};
    // Clearing comes before WithGUI, so the host reads an empty text even when there is no GUI or
    // the translation throws.
    std::ranges::fill(buffer, '\0');
    return WithGUI(instance, [&](CStandardGUI_X& gui) {
        std::string translation;
        const long result = gui.TranslateController(controller, value, translation);
        // The text is copied whatever the result is, so an error code can arrive together with a
        // text.
        CopyText(buffer, translation);
        return result;
    });
}
