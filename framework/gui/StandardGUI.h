// The base of a plug-in's panel: it builds the controls from a GUI description (docs/gui-description.md), hands them
// the host's events, and paints what has changed at the end of each event and of each idle call.
//
// All of it runs on the thread of the host's window, and may be entered again from a menu or message box that a control
// opened, though not to rebuild or dispose of it. Results of type long are the codes of Errors.h. The algorithm must
// last until the GUI is disposed of.
#pragma once

#include "framework/algorithm/UndoCommandPreset.h"
#include "framework/controls/Control.h"
#include "framework/gui/DirtyRegion.h"
#include "framework/gui/SystemBar.h"
#include "framework/graphics/Rectangles.h"

class X_CToolbarButton;

namespace zv
{

class ZARVO_API GuiFlags_type
{
public:
    GuiFlags_type();
    GuiFlags_type(const GuiFlags_type&);
    GuiFlags_type& operator=(const GuiFlags_type&);
    ~GuiFlags_type();

    ZARVO_API std::vector<bool>& GetVec() { return m_flags; }

private:
    std::vector<bool> m_flags;
};

} // namespace zv

// A copy shares the controls, the graphic manager and the undo manager with its source, and either may be destroyed
// first. The controls answer to the source alone.
class ZARVO_API CStandardGUI_X : public ZCAlgorithmListener,
                                 public ZCSystemBarListener,
                                 public CSelectableHome,
                                 public CXMLable,
                                 public CDrawable
{
public:
    static constexpr long kNoControl = -1;

    explicit CStandardGUI_X(ZTResContainerType* resources);
    CStandardGUI_X(const CStandardGUI_X&);
    CStandardGUI_X& operator=(const CStandardGUI_X&);

    // The order of the virtual operations is part of the exported interface.
    void PresetLoaded() override;
    void PresetModified(EPluginSetup setup) override;
    void SetupTitleChanged(EPluginSetup setup, const std::string* title) override;
    void ActiveSetupChanged(EPluginSetup setup) override;

    virtual void SetPluginWindow(ZCWindow* window);
    // Completes the panel. After a failure, here or in InitDefaultGUI, the GUI has no controls.
    virtual long FinishCreate();
    // Drops the controls and leaves the algorithm and the window.
    virtual void Dispose();
    virtual void ReadXML_PluginSpecific(const zvXML::CXMLElement* element);
    // Asks the algorithm. The caller owns the control.
    virtual cControl_X* CreateSpecificControls(std::string& controlClass);

    // A controller is a position in the list of controls, and its value a state.
    virtual long GetControlAutomationInfo(ControllerAutomationInfoVer6* info);
    // The lead parameter's label, or its name when it has none. The length counts the terminator.
    virtual long GetControlNameOfLength(unsigned long controller, long length, char* name);
    virtual long SetControllerValue(unsigned long controller, double value);
    virtual long SetAutomationRefCons(unsigned long controller, long first, long second);
    virtual long SetControlHighlightInfo(unsigned long controller, bool highlighted, bool paintNow);
    virtual long TranslateController(unsigned long controller, double value, std::string& text);
    // The topmost control that takes input at a point of the GUI; kNoControl and kErrNotFound without one.
    virtual long InsideWhichControl(const ZCPoint<short>& point, long* controller);
    virtual unsigned long GetNumControllers();

    virtual void ActivateWindow(ZCWindow& window);
    // Ends a drag, drops a typed text and hides the focus ring. The GUI goes on painting.
    virtual void DeactivateWindow();
    virtual void SetWindow(ZCWindow& window);
    // Both say where in the window the GUI lies. What a move uncovers is filled with the layout's background.
    virtual void InitHatch(const ZURect<short>& hatch);
    virtual void MoveHatch(const ZCPoint<short>& origin);
    virtual void DoIdle();

    // These get their events in the GUI's coordinates.
    virtual void ModifyControlsOnMouseDown(ZCEventData* event, bool& handled);
    virtual void ModifyControlsOnMouseDrag(ZCEventData* event);
    virtual void ModifyControlsOnMouseHover(ZCEventData* event);
    virtual void ModifyControlsOnMouseUp(ZCEventData* event);
    virtual void ModifyControlsOnKey(ZCEventData* event, bool& handled);
    virtual void ModifyControlsOnMouseWheel(ZCEventData* event);
    virtual void ModifyToolBarControlsOnMouseDown(ZCEventData* event, bool& handled);
    virtual void ModifyToolBarControlsOnMouseUp(ZCEventData* event);
    // Gets the keys that the focused control leaves, and moves the focus on Tab.
    virtual BUFFER_HEADER* ModifyControlsOnKeySelf(ZCEventData* event, bool& handled);

    // These get them in the window's.
    virtual long DoMouseDown(PluginInstance* instance, ZCEventData* event);
    virtual long DoMouseMove(PluginInstance* instance, ZCEventData* event);
    virtual long DoMouseUp(PluginInstance* instance, ZCEventData* event);
    virtual long DoMouseWheel(PluginInstance* instance, ZCEventData* event);
    virtual long DoKey(PluginInstance* instance, ZCEventData* event, bool& handled);

    virtual void CreateUndoManager();
    virtual void AddUndoEventForSaveableSelectedControllers();
    // Makes one undo step of what the present gesture has changed, if anything.
    virtual void RecordUndo(zvUndo::EInsertToStackType when, zvUndo::EUndoType type);
    virtual void PresetModifiedReset(EPluginSetup setup);

    // The framework draws no toolbar: no button is ever found, and the notifications are for a GUI that has its own.
    virtual long ToolbarButtonUnderMouse(const ZCPoint<short>& point, bool* found);
    virtual void NotifyToolbar_updateIndex(const char* button);
    virtual void NotifyToolbar_update(const char* button, std::string& text);

    virtual long GetNumSelectedControllers();
    virtual void BuildSelectableList();
    // With SetDragSelect, a drag from a free spot draws a rectangle and selects the first control that it meets.
    virtual void DrawSelectRect();
    virtual void EraseSelectRect();
    virtual void UpdateSelectRect(ZCEventData* event);

    // About, Help and RenameSetup do nothing: the framework has no dialogs.
    void System_ExecuteAbout() override;
    void System_ExecuteCopy() override;
    void System_ExecuteHelp() override;
    void System_ExecuteLoadPreset(ZCPoint<short> position) override;
    void System_ExecuteSavePreset(ZCPoint<short> position) override;
    void System_ExecuteNextPreset() override;
    void System_ExecutePrevPreset() override;
    void System_ExecutePluginSpecific(const std::string& command) override;
    void System_ExecuteUndo(unsigned short count) override;
    void System_ExecuteRedo(unsigned short count) override;
    void System_ExecuteSwitch() override;
    void System_ExecuteRenameSetup() override;
    void System_ExecuteReset() override;

    ~CStandardGUI_X() override;
    void BuildSelectableListSelf() override;

    // Builds the controls of a whole description, in place of any that there were. A failure shows in FinishCreate.
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    // Writes the description that was read.
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    // The area is in the window's coordinates. It is painted by the next event or idle call, and what of it lies beside
    // the GUI is filled with the layout's background.
    void SetRefresh(const ZURect<short>& area) override;
    void SetRefresh() override;
    using CDrawable::SetVisible;
    // The region is in the window's coordinates. While it is empty nothing is painted; while the GUI lies outside it,
    // only what lies beside the GUI is.
    void SetVisible(const ZCRegion& region) override;

    // Chooses the panel that InitDefaultGUI builds; by default it is the algorithm's subtype.
    void SetSubComponent(const std::string& code) { m_subComponent = code; }
    // Reads the XGUI resource.
    long InitDefaultGUI(cALGORITHM* algorithm);
    // Says what was wrong with a description.
    const std::string& GetDescriptionError() const { return m_descriptionError; }

    // In the window's coordinates.
    void GetViewRect(ZURect<short>* rect) const;
    ZCPoint<short> GetOrigin() const { return m_origin; }
    // The GUI lies at its origin in the window. What the window's procedure sees must pass through these.
    ZCPoint<short> WindowToGUI(const ZCPoint<short>& point) const
    {
        return MakePoint(point.x - m_origin.x, point.y - m_origin.y);
    }
    ZURect<short> GUIToWindow(const ZURect<short>& rect) const { return Offset(rect, m_origin.x, m_origin.y); }
    const GuiTheme& GetTheme() const { return m_theme; }

    // In the order of painting. The others answer null when there is no such control.
    const std::vector<cControl_X*>& GetControls() const { return m_controls; }
    cControl_X* FindControl(const std::string& name) const;
    cControl_X* GetFocusedControl() const;

    ZARVO_API cALGORITHM* GetAlg() const { return m_algorithm; }
    void SetAlg(cALGORITHM* algorithm) { m_algorithm = algorithm; }
    ZARVO_API zvUndo::ZTUndoManagerType* GetUndoManagerRef() const { return m_undoManager; }
    ZARVO_API CZVImage* GetAboutImage() { return &m_aboutImage; }
    ZARVO_API void SetDragSelect(bool dragSelect) { m_dragSelect = dragSelect; }
    ZARVO_API void SetEmbededGraphicManager(bool embedded) { m_embeddedGraphicManager = embedded; }
    ZARVO_API ZTResContainerType* GetPluginResourceRef() const { return m_resources; }
    ZARVO_API X_CToolbarButton* GetPressedToolbarButton() const { return m_pressedToolbarButton; }
    ZARVO_API void ResetPressedToolbarButtonMember() { m_pressedToolbarButton = nullptr; }
    // A GUI starts with a manager of its own. One that is set is not owned, and must be set before the controls are
    // built.
    ZARVO_API CGraphicManagerAbs* GetGM() const { return m_graphics; }
    ZARVO_API void SetGM(CGraphicManagerAbs* graphics) { m_graphics = graphics; }
    ZARVO_API ZCWindow* GetPluginWindow() const { return m_window; }

private:
    struct TableEntry
    {
        std::string text;
        uint32_t reserved[5];
    };

    void Build(const zvXML::CXMLElement& description);
    void CreateGraphData();
    void AddControl(const zvXML::CXMLElement& element);
    long FinishControls();
    long Fail(long error, const std::string& reason);
    void DropControls();

    void FollowParameters();
    void Paint();
    void PaintArea(const ZURect<short>& area);
    void PaintBeside();

    template <typename Handler>
    long HandleEvent(ZCEventData* event, Handler handler);
    cControl_X* GetControl(unsigned long controller) const;
    cControl_X* EnabledControlAt(const ZCPoint<short>& point);
    void Hover(cControl_X* control, ZCEventData* event);
    // Ends a press as a release outside every control would.
    void AbandonPress();
    void EndDragSelection(ZCEventData* event);

    void BeginUndoStep();
    void EndUndoStep();
    template <typename Change>
    void AsUndoStep(Change change);

    uint16_t m_reserved1 = 0;
    std::vector<cControl_X*> m_controls;
    std::vector<uint32_t> m_reserved2;
    uint32_t m_reserved3[5] = {};
    cALGORITHM* m_algorithm = nullptr;
    bool m_selecting = false;
    bool m_finished = false;
    ZURect<short> m_selectRect;
    bool m_buttonDown = false;
    ZURect<short> m_reserved5;
    long m_error = kErrNotReady;
    std::vector<uint32_t> m_reserved6;
    int32_t m_wheelRemainder = 0;
    uint8_t m_reserved7 = 0;
    ZCPoint<short> m_origin;
    // Where the drag was last, or where the selection began.
    ZCPoint<short> m_dragPoint;
    ZURect<short> m_reserved8;
    cControl_X* m_hoveredControl = nullptr;
    cControl_X* m_pressedControl = nullptr;
    uint32_t m_reserved9 = 0;
    std::vector<uint32_t> m_reserved10;
    uint8_t m_reserved11 = 0;
    zvUndo::ZTUndoManagerType* m_undoManager = nullptr;
    uint32_t m_reserved12 = 0;
    CZVImage m_aboutImage;
    std::vector<uint32_t> m_reserved13;
    bool m_dragSelect = false;
    uint8_t m_reserved14 = 0;
    bool m_embeddedGraphicManager = false;
    ZURect<double> m_dragTravel;
    double m_reserved15[4] = {};
    uint32_t m_reserved16[5] = {};
    ZURect<short> m_reserved17[2];
    uint32_t m_reserved18 = 0;
    std::vector<uint32_t> m_reserved19;
    ZTResContainerType* m_resources;
    X_CToolbarButton* m_pressedToolbarButton = nullptr;
    CGraphicManagerAbs* m_graphics = nullptr;
    ZCWindow* m_window = nullptr;
    std::vector<TableEntry> m_reserved20[2];
    std::vector<std::string> m_reserved21;

    std::string m_subComponent;
    std::string m_descriptionError;
    std::shared_ptr<const zvXML::CXMLElement> m_description;
    GuiTheme m_theme;
    DirtyRegion m_dirty;
    // In the window's coordinates, beside the GUI.
    DirtyRegion m_dirtyBeside;
    // Whether the window shows anything, wherever the GUI lies in it.
    bool m_windowShown = true;
    std::optional<zvUndo::ZCUndoCommandPreset> m_undoStep;
    std::shared_ptr<CGraphicManagerAbs> m_ownGraphics;
    std::shared_ptr<zvUndo::ZTUndoManagerType> m_ownUndoManager;
    std::vector<std::shared_ptr<cControl_X>> m_ownedControls;
    // Takes the GUI and its controls off the algorithm's lists.
    Subscription m_attachment;
};
