/*
 * Checks who frees what: that a copied menu keeps the native one alive, and that objects with
 * several bases can be deleted through a pointer to any of the listed ones. For the latter, a
 * class is wrapped in Watched, created, handed to a pointer of the base type and destroyed; the
 * wrapper's static notes then tell whether the destructor ran and which block was freed. The
 * helper templates repeat this over lists of classes and bases.
 */
#include "framework/controls/Button.h"
#include "framework/controls/DigitDisplay.h"
#include "framework/controls/IncDec.h"
#include "framework/controls/Marker.h"
#include "framework/controls/Popup.h"
#include "framework/controls/Scroller.h"
#include "framework/controls/Selectors.h"
#include "framework/controls/Slider.h"
#include "framework/controls/VuMeter.h"
#include "framework/controls/ZoomGraph.h"
#include "framework/graphics/GraphDrawings.h"
#include "framework/graphics/GraphicManagerWin.h"
#include "framework/gui/StandardGUI.h"

#include <gtest/gtest.h>

namespace
{

TEST(Menu, ACopySharesTheNativeMenuUntilTheLastOneGoes)
{
    auto source = std::make_unique<ZCMenuEx>(nullptr, true);
    source->Append("One", 1, false, false, false, false);
    source->Append("", 0, false, false, true, false);
    const auto native = static_cast<HMENU>(source->GetMenuRef());
    {
        const ZCMenuEx copy(*source);
        EXPECT_EQ(copy.GetMenuData(), source->GetMenuData());
        source.reset();
        EXPECT_EQ(static_cast<void*>(copy), native);
        // The separator counts as an item.
        EXPECT_EQ(GetMenuItemCount(native), 2);
    }
    EXPECT_FALSE(IsMenu(native));
}

// Notes its destruction, and whether the block that is freed is the whole object.
template <typename Class>
struct Watched : Class
{
    using Class::Class;
    // With override, this compiles only if the class has a virtual destructor.
    ~Watched() override { ++destroyed; }

    // Chosen through the virtual destructor, so it gets the address of the complete object even
    // when the delete went through a base that lies further in.
    static void operator delete(void* block)
    {
        freed = block;
        ::operator delete(block);
    }

    static inline int destroyed;
    static inline void* freed;
};

template <typename Class, typename... Bases, typename... Arguments>
void ExpectDeletableThrough(Arguments&&... arguments)
{
    // The null pointer just carries the type. The arguments are not forwarded, because each base
    // needs a fresh object made from the same ones.
    const auto check = [&]<typename Base>(Base*) {
        auto object = std::make_unique<Watched<Class>>(arguments...);
        // Kept as a number, since the object is gone when the addresses are compared.
        const auto whole = reinterpret_cast<uintptr_t>(object.get());
        Watched<Class>::destroyed = 0;
        // The conversion moves the pointer to the base part, which for a secondary base can have
        // another address than the whole.
        std::unique_ptr<Base>(std::move(object)).reset();
        EXPECT_EQ(Watched<Class>::destroyed, 1) << typeid(Class).name() << " as " << typeid(Base).name();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(Watched<Class>::freed), whole) << typeid(Class).name();
    };
    (check(static_cast<Bases*>(nullptr)), ...);
}

template <typename... Controls>
void ExpectDeletableAsControls()
{
    (ExpectDeletableThrough<Controls, CDrawable, ZCMouseHover>(nullptr), ...);
}

template <typename... Drawings>
void ExpectDeletableAsDrawings()
{
    (ExpectDeletableThrough<Drawings, CXMLable>(), ...);
}

TEST(Deletion, WorksThroughEverySecondaryBase)
{
    CGraphicManagerWin graphics(nullptr);
    ExpectDeletableAsControls<cControl_X, CButton_X, CToggle_X, CIncDec, CSlider_X, CVuMeter_X, CRadioButton_X,
                              CDigitDisplay_X, CScroller, CLRB_X, X_CMultiField, CPopup_X, CMarker_X, ZCGraph,
                              ZCZoomVerticesGraph>();
    ExpectDeletableThrough<ZCGraph, ZCMarkerHome>(nullptr);
    ExpectDeletableThrough<ZCZoomVerticesGraph, ZCMarkerHome>(nullptr);
    ExpectDeletableThrough<CIncDec, ZCTimer>(nullptr);
    ExpectDeletableThrough<ZCStaticText, CDrawable>(graphics);
    ExpectDeletableThrough<ZCSelectionTextWin, CDrawable>(graphics);
    ExpectDeletableAsDrawings<ZCGraphData, ZCDrawGraph_ColorRect, ZCDrawGraph_Polygon, ZCDrawGraph_LineStrip,
                              ZCDrawGraph_Text, ZCDrawGraph_ClippedTexture, ZCDrawGraph_GradientPipe,
                              ZCDrawGraph_LineSeries, ZCDrawGraph_SurroundScope>();
    ExpectDeletableThrough<CStandardGUI_X, CSelectableHome, CSelectable, CXMLable, CDrawable>(nullptr);
}

} // namespace
