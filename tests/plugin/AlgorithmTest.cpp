// What no entry point reaches, on an algorithm of the test's own.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Win32/Module.h"
#include "plugin/algorithm/PanelValues.h"
#include "plugin/gui/MyGUI.h"
#include "plugin/gui/UnicodeText.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class Algorithm : public testing::Test
{
protected:
    // Makes a connected pair of algorithm and GUI for a four-letter code. The algorithm is
    // finished before its GUI is made, and each is told of the other before the GUI is finished.
    // An ASSERT here leaves only this method, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Create(const char (&code)[5])
    {
        algorithm.reset(CVexoAudioKaTAlg::CreateAlgorithm({ZCFourCC{code}}, &resources));
        ASSERT_EQ(algorithm->FinishCreate(), kNoErr);
        gui.reset(static_cast<CMyGUI*>(algorithm->CreateGUI(&resources)));
        algorithm->SetGUI(gui.get());
        gui->InitDefaultGUI(algorithm.get());
        ASSERT_EQ(gui->FinishCreate(), kNoErr) << gui->GetDescriptionError();
    }

    // Members are destroyed in reverse order, so the GUI goes before the algorithm, and the
    // resources that both were given go last.
    ZTResContainerType resources{ThisModule()};
    std::unique_ptr<CVexoAudioKaTAlg> algorithm;
    std::unique_ptr<CMyGUI> gui;
};

TEST_F(Algorithm, ClaimsTheBuffersOfSixSections)
{
    ASSERT_NO_FATAL_FAILURE(Create("TMAA"));
    EXPECT_EQ(algorithm->GetCoefsNum(), 32);
    const BUFFER_HEADER* const states = algorithm->GetProcessBuffers();
    ASSERT_TRUE(states && states->next);
    EXPECT_EQ(states->numItems, 56);
    EXPECT_EQ(states->next->type, 100);
}

TEST_F(Algorithm, AShelfLimitsItsBandsQAndShowsInTheCurve)
{
    ASSERT_NO_FATAL_FAILURE(Create("TMAA"));
    algorithm->ResetToDefaults();
    algorithm->UpdateParamRealWorld(PARAM_BAND_3_GAIN, 3);
    // A Q of 3 lies above what a shelf allows, so the recalculation has to bring it down to the
    // square root of 2.
    algorithm->UpdateParamRealWorld(PARAM_BAND_3_Q, 3);
    algorithm->RecalcAsShelf(0, 2, ShelfSide::Above);
    algorithm->UpdateGraph(PARAM_GRAPH_PEQ);

    EXPECT_DOUBLE_EQ(algorithm->GetParam(PARAM_BAND_3_Q)->realWorld[kSetupA], std::sqrt(2.0));
    const auto curve = algorithm->GetParam(PARAM_GRAPH_PEQ)->GetGraphPoints(kSetupA);
    // The curve is flat at 500, which is 0 dB, below the shelf and reaches the full gain above it:
    // (3 + 6) * 1000 / 12 = 750.
    EXPECT_NEAR(curve.front().y, 500, 1);
    EXPECT_NEAR(curve.back().y, 750, 1);
}

TEST_F(Algorithm, LeavesTheThreadInTheApartmentThatItFound)
{
    const auto apartmentAfterUse = [&] {
        {
            const CVexoAudioKaTAlg used{{ZCFourCC{"TMAA"}}, &resources};
        }
        // CoGetApartmentType fails on a thread without COM, and type then keeps this starting
        // value. The object is already destroyed by now, so what shows is what it left behind.
        APTTYPE type = APTTYPE_CURRENT;
        APTTYPEQUALIFIER qualifier;
        CoGetApartmentType(&type, &qualifier);
        return type;
    };
    EXPECT_EQ(apartmentAfterUse(), APTTYPE_CURRENT) << "none";

    // S_OK, rather than S_FALSE, also confirms that the first use left COM uninitialised on this
    // thread.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(apartmentAfterUse(), APTTYPE_MTA);
    CoUninitialize();
}

TEST_F(Algorithm, TheLastDragClientWithASizeDecidesTheCaptionHeight)
{
    zvXML::CXMLElement part;
    part.AddChild("DragClient").SetAttrib("CaptionSize", "30");
    part.AddChild("DragClient").SetAttrib("CaptionSize", "35");
    // A size that is not a number counts as none, so the 35 before it stands.
    part.AddChild("DragClient").SetAttrib("CaptionSize", "tall");
    part.AddChild("Other").SetAttrib("CaptionSize", "99");
    CMyGUI bare{&resources};
    EXPECT_EQ(bare.GetCaptionHeight(), -1);
    bare.ReadXML_PluginSpecific(&part);
    EXPECT_EQ(bare.GetCaptionHeight(), 35);
}

TEST_F(Algorithm, AWideLabelShowsATextOfTheStringTableCutToFit)
{
    ASSERT_NO_FATAL_FAILURE(Create("TMLA"));
    cControl_X& control = *algorithm->GetParam(PARAM_LABEL_LAUNCHER_TEXT)->controls.at(0);
    algorithm->SetWideLabelFromString(PARAM_LABEL_LAUNCHER_TEXT, IDS_MODE_MUSIC, true, false);
    auto* const label = dynamic_cast<CUnicodeText*>(control.GetCaption());
    ASSERT_TRUE(label);
    // The text is still MUSIC after this call, so an id that yields no string leaves the label as
    // it was.
    algorithm->SetWideLabelFromString(PARAM_LABEL_LAUNCHER_TEXT, 999, false, true);
    label->DrawText(*gui->GetGM());
    EXPECT_EQ(label->GetWideText(), L"MUSIC");

    algorithm->SetWideLabelFromString(PARAM_LABEL_LAUNCHER_TEXT, IDS_RESET_QUESTION, false, true);
    ASSERT_EQ(control.GetCaption(), label);
    // The rectangle is too small for the whole question, and the text is shortened when it is
    // drawn, so GetWideText is read after DrawText.
    label->SetDrawableRect({0, 0, 20, 120});
    label->DrawText(*gui->GetGM());
    EXPECT_TRUE(label->GetWideText().starts_with(L"Are you") && label->GetWideText().ends_with(L"..."));
}

TEST(PanelValues, WholeNumbersDropTheirFractionAndNeverOverflow)
{
    EXPECT_EQ(ToWholeNumber(12.9), 12);
    EXPECT_EQ(ToWholeNumber(-3.7), -3);
    // Converting a double outside the range of the integer type is undefined in C++, so the limit
    // has to be applied before the cast.
    EXPECT_EQ(ToWholeNumber(1e300), INT32_MAX);
    EXPECT_EQ(ToWholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(GuiFamilies, OpenTheVariantForTheResolution)
{
    // The switch comes at exactly 120 dpi. A code that already names a variant, such as TMAA,
    // stays itself at 144.
    const std::tuple<const char*, int, const char*> cases[] = {{"TMA1", 119, "TMAA"},
                                                               {"TMA1", 120, "TMAB"},
                                                               {"TMB2", 144, "TMBF"},
                                                               {"TMAA", 144, "TMAA"},
                                                               {"TMRA", 144, "TMRA"}};
    for (const auto& [code, dpi, variant] : cases)
        EXPECT_STREQ(GetCodeForDpi(*FindGUITypeByCode(code), dpi), variant);
}

} // namespace
