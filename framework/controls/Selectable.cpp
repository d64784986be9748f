#include "framework/controls/Selectable.h"

#include "framework/controls/EventData.h"

#include <algorithm>
#include <utility>

CSelectable::CSelectable() = default;
CSelectable::CSelectable(const CSelectable&) = default;
CSelectable& CSelectable::operator=(const CSelectable&) = default;
CSelectable::~CSelectable() = default;

void CSelectable::SetSelectionSelf() {}

bool CSelectable::CanDoSelectionSelf(long level) const
{
    return level >= m_minSelection && level <= m_maxSelection;
}

bool CSelectable::IsStrictSelectSelf()
{
    return true;
}

void CSelectable::SetModeSelf() {}

bool CSelectable::CanDoModeSelf(unsigned long) const
{
    return true;
}

bool CSelectable::CanSwapSelectionsSelf(const CSelectable*) const
{
    return true;
}

bool CSelectable::SetSelection(long level)
{
    if (!CanDoSelectionSelf(level))
        return false;
    if (std::exchange(m_selection, level) != level)
        SetSelectionSelf();
    return true;
}

bool CSelectable::SetMode(unsigned long mode)
{
    if (!CanDoModeSelf(mode))
        return false;
    if (std::exchange(m_mode, mode) != mode)
        SetModeSelf();
    return true;
}

CSelectableHome::CSelectableHome() = default;
CSelectableHome::CSelectableHome(const CSelectableHome&) = default;
CSelectableHome& CSelectableHome::operator=(const CSelectableHome&) = default;
CSelectableHome::~CSelectableHome() = default;

ENeighbours CSelectableHome::DirectionFromTabModifiers(ZCEventData* event)
{
    return event && event->IsShiftDown() ? ENeighbours::Previous : ENeighbours::Next;
}

void CSelectableHome::BuildSelectableListSelf() {}

void CSelectableHome::BuildSelectableList()
{
    m_selectables.clear();
    BuildSelectableListSelf();
}

void CSelectableHome::Select(CSelectable* chosen, long level)
{
    const bool exclusive = !chosen || chosen->IsStrictSelectSelf();
    for (CSelectable* other : m_selectables)
    {
        if (!exclusive || other == chosen || !other->IsSelected())
            continue;
        if (chosen && !other->CanSwapSelectionsSelf(chosen))
            return;
        other->SetSelection(kUnselected);
    }
    if (chosen)
        chosen->SetSelection(level);
}

bool CSelectableHome::SelectNeighbour(ENeighbours direction)
{
    std::vector<CSelectable*> order = m_selectables;
    if (direction == ENeighbours::Previous)
        std::ranges::reverse(order);
    if (const auto current = std::ranges::find_if(order, &CSelectable::IsSelected); current != order.end())
        std::rotate(order.begin(), current + 1, order.end());

    const auto next =
        std::ranges::find_if(order, [](CSelectable* each) { return each->CanDoSelectionSelf(kSelectedVisibly); });
    if (next == order.end())
        return false;
    Select(*next, kSelectedVisibly);
    return true;
}
