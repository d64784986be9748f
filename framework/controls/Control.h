// The base of all controls. By itself it is a plate with an image and a caption that takes no input.
//
// A control never paints by itself: it marks its rectangle, and its GUI has it drawn. It learns of changes by comparing
// what it shows with its parameters, in Follow. All of it runs on the GUI's thread, in the GUI's coordinates.
#pragma once

#include "framework/algorithm/Algorithm.h"
#include "framework/controls/AttributeReader.h"
#include "framework/controls/EventData.h"
#include "framework/controls/MouseHover.h"
#include "framework/controls/ParamRegistration.h"
#include "framework/controls/Selectable.h"
#include "framework/controls/StaticText.h"
#include "framework/controls/TextEntry.h"
#include "framework/graphics/Window.h"

#include <optional>

class CStandardGUI_X;

// What a host needs to automate a control. A controller's value is the state of its lead parameter.
struct ControllerAutomationInfoVer6
{
    unsigned long controller = 0; // Given by the caller.
    unsigned long paramIndex = 0;
    double minimum = 0;
    double maximum = 0;
    double value = 0;
    long numStates = 0;
};

// A copy shares the GUI, the textures and the texts with its source, and is on no parameter's list of controls.
class ZARVO_API cControl_X : public CSelectable, public CDrawable, public ZCMouseHover
{
public:
    // The control flags.
    static constexpr uint32_t kTakesInput = 0x01;
    static constexpr uint32_t kClickable = 0x02;      // A click, Space or Enter runs ActivateSelf.
    static constexpr uint32_t kSteppable = 0x04;      // The wheel and the arrow keys step the value.
    static constexpr uint32_t kStepsDownwards = 0x08; // Down leads to the next state, as in a list.
    static constexpr uint32_t kChild = 0x10;          // Drawn by the control that it depends on.
    static constexpr uint32_t kShowsLabel = 0x20;     // Without a text of its own it shows its parameter's label.
    static constexpr uint32_t kShowsValue = 0x40;
    static constexpr uint32_t kNoTabStop = 0x80;

    explicit cControl_X(CStandardGUI_X* gui, uint32_t flags = 0);
    cControl_X(const cControl_X&);
    cControl_X& operator=(const cControl_X&);

    // The order of the virtual operations is part of the exported interface.
    ~cControl_X() override;
    void SetSelectionSelf() override;

    // Puts the control on its parameters' lists, until Dispose or its end, and lays it out. Throws DescriptionError.
    virtual long FinishCreate();
    virtual long FinishCreateSelf();
    virtual zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const;
    virtual void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm);

    // Moves by that much.
    virtual void Move(int dx, int dy);
    virtual void Resize(int width, int height);
    virtual ZURect<short> GetBounds();
    // Told where the caption lies, whenever that changes.
    virtual void GetValueRectSelf(ZURect<short> rect);

    // The lead parameter's value as text; false without a parameter.
    virtual bool GetValueWinText(std::string* text);
    virtual bool CanEnterText();
    virtual unsigned long WhichParamIndexCanEnterText();
    virtual long GetControlAutomationInfo(ControllerAutomationInfoVer6* info);
    virtual BUFFER_HEADER* SetControllerValueSelf(double state);
    virtual long TranslateController(double state, std::string& text);

    virtual bool IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData* event) const;
    virtual bool DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData* event) const;

    // Takes the disabled mode over from the parameter of that registration.
    virtual void UpdateDisabledMode(unsigned long registration);
    virtual void SetDisabled();
    virtual void ClearDisabled();

    // The focus ring, and the rectangle that it goes round.
    virtual ZURect<short>* GetSelectionBitmapRect();
    virtual void DrawDefaultSelectionLevel(CGraphicManagerAbs& graphics, const ZURect<short>& rect);
    virtual void DrawSelectionBitmap(CGraphicManagerAbs& graphics);
    virtual void DrawSelf(CGraphicManagerAbs& graphics);
    // The parameter of that registration has moved.
    virtual void UpdatePointerSelf(unsigned long registration);
    virtual void ChangeCursor(ZCEventData* event, bool over, bool* handled);
    // The right button was pressed on the control.
    virtual void DoControlPopupMenuSelf(ZCEventData* event);

    // A press may fill in the travel: a drag across its width or up its height runs through the whole scale. The deltas
    // of a drag are pixels since the last event; those of the wheel are notches.
    virtual BUFFER_HEADER* MouseOver(ZCEventData* event, bool over, bool* handled);
    virtual BUFFER_HEADER* MouseDown(ZCEventData* event, ZURect<double>* travel, bool& handled);
    virtual BUFFER_HEADER* MouseDrag(ZCEventData* event, double dx, double dy, ZURect<double>* travel);
    virtual BUFFER_HEADER* MouseUp(ZCEventData* event);
    virtual BUFFER_HEADER* MouseWheel(ZCEventData* event, double dx, double dy, ZURect<double>* travel);
    virtual BUFFER_HEADER* EnterText(const std::string& text, ETranslateTextRetType& result);
    virtual BUFFER_HEADER* Key(ZCEventData* event, bool& handled);

    virtual BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled);
    virtual BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel);
    virtual BUFFER_HEADER* MouseUpSelf(ZCEventData* event);
    virtual BUFFER_HEADER* KeySelf(ZCEventData* event, bool& handled);
    virtual BUFFER_HEADER* MouseWheelSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel);
    virtual BUFFER_HEADER* MouseOverSelf(ZCEventData* event, bool over, bool* handled);
    virtual BUFFER_HEADER* EnterTextSelf(const std::string& text, ETranslateTextRetType& result);

    // What a click does to a clickable control.
    virtual BUFFER_HEADER* ActivateSelf(ZCEventData* event);
    // For a control that shows more of a parameter than its state.
    virtual void FollowSelf();
    virtual bool IsTextCut() const;

    void SetRefresh(const ZURect<short>& area) override;
    void SetRefresh() override;
    using CDrawable::SetVisible;
    void SetVisible(const ZCRegion& region) override;

    // Needs a GUI with an algorithm. Throws DescriptionError.
    void ReadFromXML(const zvXML::CXMLElement& element, cALGORITHM* algorithm);
    // Takes the control off its parameters' lists.
    void Dispose();

    // Marks the control when it no longer shows what its parameters hold.
    void Follow();
    void Draw(CGraphicManagerAbs& graphics);
    // The area that was marked since the last call.
    ZURect<short> TakeRefreshArea();

    // Never for a control that is hidden or takes no input.
    bool IsPointInside(const ZCPoint<short>& point, ZCEventData* event) const;
    bool IsInteractive() const { return HasFlag(kTakesInput); }
    bool IsDisabled() const { return m_disabled; }
    ZARVO_API bool IsChild() const { return HasFlag(kChild); }
    bool IsEnteringText() const { return m_entry.has_value(); }
    // Drops what was typed.
    void CancelTextEntry();
    // A highlighted control wears the focus ring.
    void SetHighlighted(bool highlighted);

    const std::string& GetControlClass() const;
    const std::string& GetName() const { return m_name; }
    CStandardGUI_X* GetGUI() const { return m_gui; }
    // Null when the control shows no text.
    ZCStaticText* GetCaption() const;

    ZARVO_API std::vector<ZCParamRegistrationData>* GetParamDataVec() { return &m_params; }
    ZARVO_API unsigned long GetLeadParamIndex() const { return m_leadParamIndex; }
    // Both null for a control without a parameter.
    ZCParamRegistrationData* GetLeadRegistration();
    sCONTROL_PARAM* GetLeadParam() const;

    ZARVO_API long GetAutomationRefCon1() const { return m_automationRefCon1; }
    ZARVO_API long GetAutomationRefCon2() const { return m_automationRefCon2; }
    void SetAutomationRefCons(long first, long second);
    // The rectangle within the padding, and that of the image.
    ZARVO_API ZURect<short> GetGeneralRect1() const { return m_contentRect; }
    ZARVO_API ZURect<short> GetGeneralRect2() const { return m_imageRect; }
    ZARVO_API void ClearDependentsList() { m_dependents.clear(); }
    ZARVO_API void AddDependentPtr(cControl_X* control) { m_dependents.push_back(control); }

protected:
    bool HasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    CGraphicManagerAbs& GetGraphics() const;
    const GuiTheme& GetTheme() const;
    ControlState GetState() const;

    // The parameter that an attribute names. Both throw when there is none.
    static unsigned long FindParam(const AttributeReader& attributes, const char* name, cALGORITHM& algorithm);
    void RegisterParam(const AttributeReader& attributes, const char* name, cALGORITHM* algorithm);
    // Null for a control that was not read from one.
    const zvXML::CXMLElement* GetDescription() const { return m_description.get(); }
    // Writes the attributes and children that the control was read from.
    zvXML::CXMLElement* WriteDescription(zvXML::CXMLElement* element) const;
    // A text in the control's font, for a control that shows more than its caption.
    ZCStaticText MakeText(const std::string& text, const ZURect<short>& rect, ETextJustification justification) const;

    void DrawPlate(CGraphicManagerAbs& graphics, const ControlLook& look) const;
    void DrawFace(CGraphicManagerAbs& graphics, const ControlLook& look, bool on);

    // The lead parameter's state, and that as a fraction of its scale. Both 0 without a parameter.
    double GetLeadState() const;
    double GetPosition() const;
    // Hands a state to the algorithm, as part of the present press or as a gesture of its own.
    BUFFER_HEADER* ReportState(double state, unsigned long registration = 0);
    // These report only what is a change.
    BUFFER_HEADER* ChangeState(double state, unsigned long registration = 0);
    BUFFER_HEADER* ChangePosition(double position);
    BUFFER_HEADER* Step(double steps, bool fine);

    std::vector<ZCParamRegistrationData> m_params;
    bool m_pressed = false;
    long m_automationRefCon1 = 0;
    long m_automationRefCon2 = 0;
    // Runs on beyond the ends, so that a handle stays with a pointer that comes back.
    double m_dragPosition = 0;
    unsigned long m_leadParamIndex = 0;
    bool m_disabled = false;
    uint32_t m_reserved1[3] = {};
    bool m_highlighted = false;
    uint32_t m_reserved2[5] = {};
    std::vector<cControl_X*> m_dependents;
    std::vector<std::string> m_reserved3;
    std::string m_controlClass;
    int32_t m_statesPerStep = 0;
    bool m_hideWhenDisabled = false;
    CZVImage m_image;
    CZVImage m_reserved4;
    CZVImage m_reserved5[5];
    CZVImage m_reserved6;
    uint32_t m_reserved7 = 0;
    std::string m_name;
    std::string m_units;
    std::string m_reserved8;
    uint32_t m_flags;
    uint32_t m_reserved9[2] = {};
    bool m_inGesture = false;
    ZCPoint<short> m_reserved10;
    CStandardGUI_X* m_gui;
    uint32_t m_reserved11[2] = {};
    ZURect<short> m_contentRect;
    ZURect<short> m_imageRect;
    bool m_ringShown = false;

    ControlLook m_look;
    short m_radius = 0;
    ZCFontInfo m_font;
    std::shared_ptr<ZCSelectionTextWin> m_caption;

private:
    void ReadLook(const AttributeReader& attributes);
    void ReadCaption(const AttributeReader& attributes);
    void LayOut();
    void UpdateAvailability(bool disabled);
    void UpdateRing();
    short RingMargin() const;

    void BeginGesture();
    void EndGestureUnlessPressed();
    BUFFER_HEADER* StepKey(const ZCEventData& event, bool& handled);
    void BeginTextEntry();
    BUFFER_HEADER* TextEntryKey(const ZCEventData& event, bool& handled);
    BUFFER_HEADER* AcceptTextEntry();
    void ShowTextEntry();

    short m_outlineWidth = 1;
    ZURect<short> m_padding;
    ZURect<short> m_imagePadding;
    ETextJustification m_imageAlignment = ETextJustification::Centre;
    ZCCursorClass* m_cursor = nullptr;
    std::optional<TextEntry> m_entry;
    ZURect<short> m_refreshArea;
    std::shared_ptr<const zvXML::CXMLElement> m_description;
    Subscription m_paramLists;
};

// A text that takes no input.
class ZARVO_API CLabel_X : public cControl_X
{
public:
    explicit CLabel_X(CStandardGUI_X* gui);
};
