#include "framework/controls/Marker.h"

#include "framework/controls/Graph.h"
#include "framework/gui/StandardGUI.h"

CMarker_X::CMarker_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kChild) {}

CMarker_X::CMarker_X(const CMarker_X&) = default;
CMarker_X& CMarker_X::operator=(const CMarker_X&) = default;
CMarker_X::~CMarker_X() = default;

void CMarker_X::SetSelectionSelf()
{
    cControl_X::SetSelectionSelf();
    if (m_home)
        m_home->UpdateMarkersFocus(this, IsSelected());
}

long CMarker_X::FinishCreateSelf()
{
    ZCGraph* graph = nullptr;
    for (cControl_X* control : m_gui->GetControls())
    {
        if (control == this)
            break;
        if (auto* candidate = dynamic_cast<ZCGraph*>(control))
            graph = candidate;
    }
    if (!graph || m_params.size() != 2)
        return kErrBadDescription;

    graph->AddDependentPtr(this);
    graph->AddMarker(this);
    CalcMarkerSize(GetGraphics());
    UpdateControlRect();
    return kNoErr;
}

zvXML::CXMLElement* CMarker_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CMarker_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm)
{
    RegisterParam(AttributeReader(*element, GetTheme()), "ValueParameter", algorithm);
}

bool CMarker_X::IsPointInsideSelf(const ZCPoint<short>& point, ZCEventData*) const
{
    return Contains(m_rect, point) && (!m_home || Contains(m_home->GetBoundsRect(), point));
}

bool CMarker_X::DoYouIntersectSelf(const ZURect<short>& rect, ZCEventData*) const
{
    return Contains(rect, CentreOf(m_rect));
}

ZURect<short>* CMarker_X::GetSelectionBitmapRect()
{
    return &m_rect;
}

void CMarker_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, IsSelected());
}

void CMarker_X::UpdatePointerSelf(unsigned long)
{
    UpdateControlRect();
}

BUFFER_HEADER* CMarker_X::MouseDownSelf(ZCEventData*, ZURect<double>*, bool& handled)
{
    handled = m_home != nullptr;
    return nullptr;
}

BUFFER_HEADER* CMarker_X::MouseDragSelf(ZCEventData* event, double, double, ZURect<double>*)
{
    if (m_home)
        m_home->UpdateMarkersPosition(this, event->GetPosition());
    return nullptr;
}

BUFFER_HEADER* CMarker_X::MouseUpSelf(ZCEventData* event)
{
    if (m_home)
        m_home->UpdateMarkersRelease(this, IsPointInside(event->GetPosition(), event));
    return nullptr;
}

BUFFER_HEADER* CMarker_X::KeySelf(ZCEventData* event, bool& handled)
{
    if (m_home)
        m_home->UpdateMarkersKey(this, event->GetKeyCode(), handled);
    return nullptr;
}

void CMarker_X::UpdateControlRect()
{
    if (!m_home)
        return;
    const ZCPoint<double> states = GetStates();
    const CanvasPoint centre = m_home->GetAxes().ToCanvas(m_home->GetBoundsRect(), states.x, states.y);
    SetDrawableRect(MakeRect(static_cast<int>(centre.x) - m_width / 2, static_cast<int>(centre.y) - m_height / 2,
                             m_width, m_height));
    Move(0, 0);
}

void CMarker_X::CalcMarkerSize(CGraphicManagerAbs&)
{
    m_width = std::max(m_rect.Width(), m_image.GetBoundRect().Width());
    m_height = std::max(m_rect.Height(), m_image.GetBoundRect().Height());
}

ZCPoint<double> CMarker_X::GetStates() const
{
    if (m_params.size() != 2)
        return {};
    return {GetLeadState(), m_params[1].GetAlg()->GetParamState(m_params[1].GetParamID())};
}

void CMarker_X::ChangeStates(double x, double y)
{
    ChangeState(x, 0);
    ChangeState(y, 1);
}

void CMarker_X::Nudge(int dx, int dy)
{
    if (m_params.size() != 2)
        return;
    const ZCPoint<double> states = GetStates();
    ChangeStates(states.x + dx * m_params[0].GetParam()->GetStateStep(),
                 states.y + dy * m_params[1].GetParam()->GetStateStep());
}
