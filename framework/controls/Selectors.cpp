#include "framework/controls/Selectors.h"

#include <cmath>

namespace
{

constexpr int kMaxCells = 256;

} // namespace

CRadioButton_X::CRadioButton_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput | kSteppable) {}

CRadioButton_X::CRadioButton_X(const CRadioButton_X&) = default;
CRadioButton_X& CRadioButton_X::operator=(const CRadioButton_X&) = default;
CRadioButton_X::~CRadioButton_X() = default;

long CRadioButton_X::FinishCreateSelf()
{
    UpdatePointerSelf(m_leadParamIndex);
    return GetLeadParam() ? kNoErr : kErrBadDescription;
}

zvXML::CXMLElement* CRadioButton_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CRadioButton_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    const AttributeReader attributes(*element, GetTheme());
    m_count = attributes.Whole("Count", m_count, 1, kMaxCells);
}

void CRadioButton_X::Move(int dx, int dy)
{
    cControl_X::Move(dx, dy);
    UpdatePointerSelf(m_leadParamIndex);
}

void CRadioButton_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
    graphics.GetCanvas().FillRoundRect(m_chosenCell, m_radius, m_look.text[GetState()]);
}

void CRadioButton_X::UpdatePointerSelf(unsigned long)
{
    m_chosenCell = CellOf(m_contentRect, std::lround(GetPosition() * (m_count - 1)), m_count);
}

BUFFER_HEADER* CRadioButton_X::MouseDownSelf(ZCEventData*, ZURect<double>*, bool& handled)
{
    handled = true;
    return nullptr;
}

BUFFER_HEADER* CRadioButton_X::MouseUpSelf(ZCEventData* event)
{
    if (IsDisabled() || !IsPointInside(event->GetPosition(), event))
        return nullptr;
    return ChangePosition(static_cast<double>(CellAt(m_contentRect, event->GetPosition(), m_count)) /
                          std::max(m_count - 1, 1));
}

CLRB_X::CLRB_X(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput) {}

CLRB_X::CLRB_X(const CLRB_X&) = default;
CLRB_X& CLRB_X::operator=(const CLRB_X&) = default;
CLRB_X::~CLRB_X() = default;

long CLRB_X::FinishCreateSelf()
{
    LayOutCells();
    return kNoErr;
}

zvXML::CXMLElement* CLRB_X::WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM*) const
{
    return WriteDescription(element);
}

void CLRB_X::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    const AttributeReader attributes(*element, GetTheme());
    m_channelsLinked = attributes.Flag("Linked");
}

void CLRB_X::Move(int dx, int dy)
{
    cControl_X::Move(dx, dy);
    LayOutCells();
}

void CLRB_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
    graphics.GetCanvas().FillRoundRect(m_cells[AreBothChannelsLinked() ? kBothCell : m_currentChannel], m_radius,
                                       m_look.text[GetState()]);
}

BUFFER_HEADER* CLRB_X::MouseDownSelf(ZCEventData* event, ZURect<double>*, bool& handled)
{
    const int cell = CellAt(m_contentRect, event->GetPosition(), kNumCells);
    m_channelsLinked = cell == kBothCell;
    if (cell != kBothCell)
        m_currentChannel = static_cast<int16_t>(cell);
    handled = true;
    return nullptr;
}

BUFFER_HEADER* CLRB_X::MouseDragSelf(ZCEventData*, double, double, ZURect<double>*)
{
    return nullptr;
}

void CLRB_X::LayOutCells()
{
    for (int i = 0; i < kNumCells; ++i)
        m_cells[i] = CellOf(m_contentRect, i, kNumCells);
}

X_CMultiField::X_CMultiField(CStandardGUI_X* gui) : cControl_X(gui, kTakesInput) {}

X_CMultiField::X_CMultiField(const X_CMultiField&) = default;
X_CMultiField& X_CMultiField::operator=(const X_CMultiField&) = default;
X_CMultiField::~X_CMultiField() = default;

void X_CMultiField::SetSelectionSelf()
{
    cControl_X::SetSelectionSelf();
    if (!IsSelected())
        SelectField(CountFields());
}

long X_CMultiField::FinishCreateSelf()
{
    SelectField(CountFields());
    return kNoErr;
}

void X_CMultiField::ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM*)
{
    const AttributeReader attributes(*element, GetTheme());
    m_fields.resize(static_cast<size_t>(attributes.Whole("Count", 1, 1, kMaxCells)));
}

void X_CMultiField::DrawSelf(CGraphicManagerAbs& graphics)
{
    DrawFace(graphics, m_look, false);
    const ZURect<short> chosen =
        AreAllFieldsSelected() ? m_contentRect : CellOf(m_contentRect, m_selectedField, CountFields());
    if (IsSelected())
        graphics.GetCanvas().FillRoundRect(chosen, m_radius, m_look.text[GetState()]);
}

BUFFER_HEADER* X_CMultiField::MouseDownSelf(ZCEventData* event, ZURect<double>*, bool& handled)
{
    handled = !m_fields.empty();
    if (handled)
        SelectField(CellAt(m_contentRect, event->GetPosition(), CountFields()));
    return nullptr;
}

BUFFER_HEADER* X_CMultiField::KeySelf(ZCEventData* event, bool& handled)
{
    const ZEKeyCode key = event->GetKeyCode();
    handled = key == ZEKeyCode::Left || key == ZEKeyCode::Right;
    if (handled)
        SelectField(m_selectedField + (key == ZEKeyCode::Left ? -1 : 1));
    return nullptr;
}

void X_CMultiField::SelectField(int field)
{
    m_selectedField = std::clamp(field, 0, CountFields());
    SetRefresh();
}
