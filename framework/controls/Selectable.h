// Things that can hold the keyboard focus, and the home that moves it among them.
#pragma once

#include "framework/core/Export.h"

#include <vector>

class ZCEventData;

enum class ENeighbours
{
    Next,
    Previous
};

class ZARVO_API CSelectable
{
public:
    static constexpr long kUnselected = 0;
    static constexpr long kSelected = 1;
    // Selected, and marked as such. Only the keyboard needs the mark.
    static constexpr long kSelectedVisibly = 2;

    CSelectable();
    CSelectable(const CSelectable&);
    CSelectable& operator=(const CSelectable&);
    virtual ~CSelectable();

    // Runs after the selection level changed.
    virtual void SetSelectionSelf();
    // By default, any level from the minimum to the maximum.
    virtual bool CanDoSelectionSelf(long level) const;
    // True when selecting this one unselects the others.
    virtual bool IsStrictSelectSelf();
    // Runs after the mode changed.
    virtual void SetModeSelf();
    virtual bool CanDoModeSelf(unsigned long mode) const;
    // Whether the selection may pass from this one to the other.
    virtual bool CanSwapSelectionsSelf(const CSelectable* other) const;

    ZARVO_API long GetMinSelection() const { return m_minSelection; }
    ZARVO_API long GetMaxSelection() const { return m_maxSelection; }
    long GetSelection() const { return m_selection; }
    bool IsSelected() const { return m_selection != kUnselected; }
    unsigned long GetMode() const { return m_mode; }

    // Both answer false, and change nothing, when the object cannot do it.
    bool SetSelection(long level);
    bool SetMode(unsigned long mode);

protected:
    long m_minSelection = kUnselected;
    long m_maxSelection = kSelectedVisibly;

private:
    long m_selection = kUnselected;
    unsigned long m_mode = 0;
};

class ZARVO_API CSelectableHome : public CSelectable
{
public:
    CSelectableHome();
    CSelectableHome(const CSelectableHome&);
    CSelectableHome& operator=(const CSelectableHome&);
    ~CSelectableHome() override;

    virtual ENeighbours DirectionFromTabModifiers(ZCEventData* event);
    // Fills the emptied list of selectables, in the order of the Tab key.
    virtual void BuildSelectableListSelf();

    void BuildSelectableList();
    // Null unselects all.
    void Select(CSelectable* chosen, long level = kSelected);
    // Moves on from the selected one, round the list, to the first that can be selected. False when there is none.
    bool SelectNeighbour(ENeighbours direction);

protected:
    // Not owned.
    std::vector<CSelectable*> m_selectables;
};
