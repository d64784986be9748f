// A control's creation, its place and its parameters. Drawing is in ControlDrawing.cpp, input in ControlInput.cpp.
#include "framework/controls/Control.h"

#include "framework/gui/StandardGUI.h"

namespace
{

constexpr int kMaxStatesPerStep = 1000;

} // namespace

cControl_X::cControl_X(CStandardGUI_X* gui, uint32_t flags) : m_flags(flags), m_gui(gui) {}

cControl_X::cControl_X(const cControl_X&) = default;
cControl_X& cControl_X::operator=(const cControl_X&) = default;
cControl_X::~cControl_X() = default;

void cControl_X::ReadFromXML(const zvXML::CXMLElement& element, cALGORITHM* algorithm)
{
    const AttributeReader attributes(element, GetTheme());
    m_description = std::make_shared<zvXML::CXMLElement>(element);
    m_controlClass = element.GetName().c_str();
    m_name = attributes.Text("Name");
    m_rect = attributes.Rect("Rect");
    m_statesPerStep = attributes.Whole("Step", 0, -kMaxStatesPerStep, kMaxStatesPerStep);
    m_hideWhenDisabled = attributes.Flag("HideWhenDisabled");
    if (!attributes.Flag("TabStop", true))
        m_flags |= kNoTabStop;
    if (attributes.Has("Parameter"))
        RegisterParam(attributes, "Parameter", algorithm);

    ReadLook(attributes);
    ReadCaption(attributes);
    ReadFromXMLSelf(&element, algorithm);
}

unsigned long cControl_X::FindParam(const AttributeReader& attributes, const char* name, cALGORITHM& algorithm)
{
    const std::vector<sCONTROL_PARAM>& params = *algorithm.GetParamVector();
    const auto param = std::ranges::find(params, attributes.RequiredText(name), &sCONTROL_PARAM::name);
    if (param == params.end())
        attributes.Refuse(name);
    return static_cast<unsigned long>(param - params.begin());
}

void cControl_X::RegisterParam(const AttributeReader& attributes, const char* name, cALGORITHM* algorithm)
{
    m_params.emplace_back(algorithm, FindParam(attributes, name, *algorithm));
}

void cControl_X::ReadLook(const AttributeReader& attributes)
{
    m_look = {attributes.Colours("Fill"), attributes.Colours("Outline"), attributes.Colours("Colour", kWhite)};
    m_outlineWidth = attributes.Length("OutlineWidth", 1);
    m_radius = attributes.Length("Radius", 0);
    m_padding = attributes.Margins("Padding");
    m_font = attributes.Font("Font");

    m_image = attributes.Image("Image", "Frames", GetGraphics());
    m_imagePadding = attributes.Margins("ImagePadding");
    m_imageAlignment = attributes.Alignment("ImageAlign", ETextJustification::Centre);

    if (!attributes.Has("Cursor"))
        return;
    m_cursor = GetGraphics().FindCursor(attributes.Text("Cursor"));
    if (!m_cursor)
        attributes.Refuse("Cursor");
}

void cControl_X::ReadCaption(const AttributeReader& attributes)
{
    const bool hasOwnText = attributes.Has("Text") || attributes.Has("OnText");
    if (!hasOwnText && !HasFlag(kShowsLabel | kShowsValue))
        return;

    constexpr double kSelectionOpacity = 0.4;
    m_caption = std::make_shared<ZCSelectionTextWin>(GetGraphics());
    m_caption->SetText(attributes.Text("Text"));
    m_caption->SetFontInfo(m_font);
    m_caption->SetJustification(
        attributes.Alignment("Align", HasFlag(kShowsLabel) ? ETextJustification::Left : ETextJustification::Centre));
    m_caption->SetSelectionColor(attributes.Colour("Selection", WithOpacity(GetTheme().focus, kSelectionOpacity)));

    ZCParamRegistrationData* lead = GetLeadRegistration();
    if (lead && HasFlag(kShowsValue))
        lead->ShareValueWin(m_caption);
    else if (lead && !hasOwnText)
        lead->ShareLabelWin(m_caption);
}

void cControl_X::ReadFromXMLSelf(const zvXML::CXMLElement*, cALGORITHM*) {}

zvXML::CXMLElement* cControl_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return element;
}

zvXML::CXMLElement* cControl_X::WriteDescription(zvXML::CXMLElement* element) const
{
    if (element && m_description)
        *element = *m_description;
    return element;
}

long cControl_X::FinishCreate()
{
    m_paramLists.Begin([this, registrations = m_params] {
        for (const ZCParamRegistrationData& registration : registrations)
        {
            if (sCONTROL_PARAM* param = registration.GetParam())
                std::erase(param->controls, this);
        }
    });
    for (const ZCParamRegistrationData& registration : m_params)
    {
        if (sCONTROL_PARAM* param = registration.GetParam())
            param->controls.push_back(this);
    }

    LayOut();
    UpdateAvailability(m_disabled);
    if (const long error = FinishCreateSelf())
        return error;
    Follow();
    return kNoErr;
}

long cControl_X::FinishCreateSelf()
{
    return kNoErr;
}

void cControl_X::Dispose()
{
    m_paramLists.End();
}

void cControl_X::Move(int dx, int dy)
{
    SetDrawableRect(Offset(m_rect, dx, dy));
    LayOut();
}

void cControl_X::Resize(int width, int height)
{
    SetDrawableRect(MakeRect(m_rect.left, m_rect.top, width, height));
    Move(0, 0);
}

void cControl_X::LayOut()
{
    const ZURect<short> room = Inset(m_rect, m_imagePadding);
    const ZURect<short> frame = m_image.GetBoundRect();
    m_imageRect = Offset(frame, room.left + AlignedOffset(frame.Width(), room.Width(), m_imageAlignment),
                         room.top + (room.Height() - frame.Height()) / 2);

    m_contentRect = Inset(m_rect, m_padding);
    if (ZCStaticText* caption = GetCaption())
        caption->SetDrawableRect(m_contentRect);
    GetValueRectSelf(m_contentRect);
}

ZURect<short> cControl_X::GetBounds()
{
    return m_rect;
}

void cControl_X::GetValueRectSelf(ZURect<short>) {}

bool cControl_X::IsPointInside(const ZCPoint<short>& point, ZCEventData* event) const
{
    return IsInteractive() && !IsHidden() && IsPointInsideSelf(point, event);
}

bool cControl_X::IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData*) const
{
    return Contains(m_rect, point);
}

bool cControl_X::DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData*) const
{
    return Intersects(m_rect, rect);
}

void cControl_X::Follow()
{
    for (unsigned long i = 0; i < m_params.size(); ++i)
    {
        if (!m_params[i].Follow())
            continue;
        UpdatePointerSelf(i);
        SetRefresh();
    }
    UpdateDisabledMode(m_leadParamIndex);
    FollowSelf();

    if (ZCStaticText* caption = GetCaption(); caption && caption->NeedRefresh())
    {
        caption->ClearRefresh();
        SetRefresh();
    }
}

void cControl_X::FollowSelf() {}

void cControl_X::UpdatePointerSelf(unsigned long) {}

void cControl_X::UpdateDisabledMode(unsigned long registration)
{
    const sCONTROL_PARAM* param = registration < m_params.size() ? m_params[registration].GetParam() : nullptr;
    if (!param)
        return;

    const bool disabled = param->GetDisabledMode(m_params[registration].GetAlg()->GetActiveSetup()) != 0;
    if (disabled && !m_disabled)
        SetDisabled();
    else if (!disabled && m_disabled)
        ClearDisabled();
}

void cControl_X::SetDisabled()
{
    CancelTextEntry();
    SetSelection(kUnselected);
    UpdateAvailability(true);
}

void cControl_X::ClearDisabled()
{
    UpdateAvailability(false);
}

void cControl_X::UpdateAvailability(bool disabled)
{
    m_disabled = disabled;
    if (disabled || !IsInteractive())
        m_maxSelection = kUnselected;
    else
        m_maxSelection = HasFlag(kNoTabStop) ? kSelected : kSelectedVisibly;
    if (m_hideWhenDisabled)
        SetVisible(!disabled);
    SetRefresh();
}

const std::string& cControl_X::GetControlClass() const
{
    return m_controlClass;
}

CGraphicManagerAbs& cControl_X::GetGraphics() const
{
    return *m_gui->GetGM();
}

const GuiTheme& cControl_X::GetTheme() const
{
    return m_gui->GetTheme();
}

ZCStaticText* cControl_X::GetCaption() const
{
    ZCStaticText* label = m_params.empty() ? nullptr : m_params[m_leadParamIndex].GetLabelWin();
    return label ? label : m_caption.get();
}

ZCParamRegistrationData* cControl_X::GetLeadRegistration()
{
    return m_params.empty() ? nullptr : &m_params[m_leadParamIndex];
}

sCONTROL_PARAM* cControl_X::GetLeadParam() const
{
    return m_params.empty() ? nullptr : m_params[m_leadParamIndex].GetParam();
}

double cControl_X::GetLeadState() const
{
    const sCONTROL_PARAM* param = GetLeadParam();
    return param ? param->state[m_params[m_leadParamIndex].GetAlg()->GetActiveSetup()] : 0;
}

double cControl_X::GetPosition() const
{
    const sCONTROL_PARAM* param = GetLeadParam();
    return param ? param->NormalizeState(GetLeadState()) : 0;
}

bool cControl_X::GetValueWinText(std::string* text)
{
    sCONTROL_PARAM* param = GetLeadParam();
    if (!param || !text)
        return false;
    // A meter's text is its held peak, which the algorithm keeps up to date.
    if (!param->GetMeter())
        param->UpdateValueString(GetLeadRegistration()->GetAlg()->GetActiveSetup());
    param->GetValueString(*text);
    return true;
}

long cControl_X::GetControlAutomationInfo(ControllerAutomationInfoVer6* info)
{
    const sCONTROL_PARAM* param = GetLeadParam();
    if (!info || !param)
        return info ? kErrNotSupported : kErrBadArgument;
    *info = {info->controller,
             GetLeadRegistration()->GetParamID(),
             param->scaleInfo.minState,
             param->scaleInfo.maxState,
             GetLeadState(),
             param->GetNumStates()};
    return kNoErr;
}

void cControl_X::SetAutomationRefCons(long first, long second)
{
    m_automationRefCon1 = first;
    m_automationRefCon2 = second;
}

BUFFER_HEADER* cControl_X::SetControllerValueSelf(double state)
{
    const ZCParamRegistrationData* lead = GetLeadRegistration();
    return GetLeadParam() ? lead->GetAlg()->UpdateParamState(lead->GetParamID(), state) : nullptr;
}

long cControl_X::TranslateController(double state, std::string& text)
{
    if (!GetLeadParam())
        return kErrNotSupported;
    GetLeadRegistration()->GetAlg()->TranslateParam(GetLeadRegistration()->GetParamID(), state, text);
    return kNoErr;
}

CLabel_X::CLabel_X(CStandardGUI_X* gui) : cControl_X(gui, kShowsLabel) {}
