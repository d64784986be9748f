#include "framework/graphics/Rectangles.h"
#include "framework/gui/StandardGUI.h"
#include "tests/plugin/PanelFixture.h"

namespace
{

using Layouts = PanelFixture;

struct Variant
{
    const char* code;
    int width;
    int height;
};

// The display of the tests has 96 DPI, so a family's code opens its smallest variant.
// clang-format off
constexpr Variant kVariants[] = {
    {"TMA1", 800, 564}, {"TMAA", 800, 564}, {"TMAB", 1000, 705}, {"TMAC", 1200, 846},
    {"TMB1", 320, 344}, {"TMBA", 320, 344}, {"TMBB", 400, 430},  {"TMBC", 480, 516},
    {"TMB2", 320, 420}, {"TMBD", 320, 420}, {"TMBE", 400, 525},  {"TMBF", 480, 630},
    {"TMC1", 320, 264}, {"TMCA", 320, 264}, {"TMCB", 400, 330},  {"TMCC", 480, 396},
    {"TML1", 320, 224}, {"TMLA", 320, 224}, {"TMLB", 400, 280},  {"TMLC", 480, 336},
    {"TMRA", 500, 430},
};
// clang-format on

std::string Describe(cControl_X& control)
{
    const ZURect<short> bounds = control.GetBounds();
    return control.GetControlClass() + " at " + std::to_string(bounds.left) + "," + std::to_string(bounds.top);
}

bool Encloses(const ZURect<short>& outer, const ZURect<short>& inner)
{
    return Area(Intersection(outer, inner)) == Area(inner);
}

bool MayOverlap(cControl_X& below, cControl_X& above, TestPanel& panel)
{
    // A card carries whatever lies wholly on it, and a rule runs behind the sliders.
    if (below.GetControlClass() == "Box")
        return Encloses(below.GetBounds(), above.GetBounds()) || below.GetBounds().Height() <= 2;
    // Only one of the launcher's logos is ever shown.
    return below.GetLeadParam() == &panel.Param(PARAM_LOGO_VEXO_AUDIO) &&
           above.GetLeadParam() == &panel.Param(PARAM_LOGO_VEXO_VOLUME_SD);
}

void ExpectNoCutText(TestPanel& panel)
{
    CALL_ENTRY(panel, ZP_DoIdle);
    for (cControl_X* control : panel.Instance()->gui->GetControls())
        EXPECT_FALSE(control->IsTextCut()) << Describe(*control);
}

// Both ends of every scale, which give the longest values and every item of the band-type menus.
void ExpectNoCutValue(TestPanel& panel)
{
    for (const long state : {0, 1000})
    {
        for (uint32_t parameter = PARAM_BASS_ACTIVE; parameter < PARAM_GRAPH_PEQ; ++parameter)
        {
            if (parameter != PARAM_RESET && !panel.Param(parameter).controls.empty())
                panel.Set(parameter, state);
        }
        ExpectNoCutText(panel);
    }
}

TEST_F(Layouts, EveryCodeOpensATidyPanel)
{
    for (const Variant& variant : kVariants)
    {
        SCOPED_TRACE(variant.code);
        TestPanel panel{{.guiCode = variant.code}};
        RECT client;
        GetClientRect(panel.Window(), &client);
        EXPECT_EQ(client.right, variant.width);
        EXPECT_EQ(client.bottom, variant.height);

        const std::vector<cControl_X*>& controls = panel.Instance()->gui->GetControls();
        for (auto above = controls.begin(); above != controls.end(); ++above)
        {
            const ZURect<short> bounds = (*above)->GetBounds();
            EXPECT_TRUE(Encloses(MakeRect(0, 0, variant.width, variant.height), bounds)) << Describe(**above);
            for (auto below = controls.begin(); below != above; ++below)
            {
                EXPECT_TRUE(!Intersects((*below)->GetBounds(), bounds) || MayOverlap(**below, **above, panel))
                    << Describe(**above) << " overlaps " << Describe(**below);
            }
        }
        ExpectNoCutText(panel);
        ExpectNoCutValue(panel);

        panel.Click(PARAM_CLOSE);
        EXPECT_TRUE(panel.WaitUntil([&] { return panel.Host().IsCloseRequested(); }));
    }
}

TEST_F(Layouts, TheFullPanelHasAControlForAllThatAUserCanChange)
{
    TestPanel panel;
    for (uint32_t parameter = PARAM_MINIMIZE; parameter <= PARAM_VU_OUT_R; ++parameter)
    {
        // The graph only shows, and the inner bands have one type.
        const bool fixed = parameter == PARAM_GRAPH_PEQ || parameter == PARAM_BAND_2_TYPE ||
                           parameter == PARAM_BAND_3_TYPE || parameter == PARAM_BAND_4_TYPE;
        EXPECT_TRUE(fixed || std::ranges::any_of(panel.Param(parameter).controls, &cControl_X::IsInteractive))
            << "parameter " << parameter;
    }
}

} // namespace
