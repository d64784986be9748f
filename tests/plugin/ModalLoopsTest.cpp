// A host whose timer makes the life-cycle calls while the panel shows a menu or a message box.
#include "tests/plugin/PanelFixture.h"

#include <utility>

namespace
{

using ModalLoops = PanelFixture;
using Texts = std::vector<std::string>;

// The calls that would take the GUI or the whole instance away, in the order of a host that replaces its GUI and quits.
constexpr std::pair<const char*, long (*)(const PluginLibrary&, PluginInstance*)> kLifeCycleCalls[] = {
    {"ZP_CreateGUI", [](const PluginLibrary& dll, PluginInstance* instance) { return dll.ZP_CreateGUI(instance); }},
    {"ZP_InitGUI", [](const PluginLibrary& dll, PluginInstance* instance) { return dll.ZP_InitGUI(instance); }},
    {"ZP_DeleteInstance",
     [](const PluginLibrary& dll, PluginInstance* instance) { return dll.ZP_DeleteInstance(instance); }},
};

// Makes each call from within the menu's or the box's loop: each is refused and leaves the instance as it was.
TestPanel::Meanwhile RefuseEachLifeCycleCall(TestPanel& panel)
{
    return [&panel] {
        PluginInstance& instance = *panel.Instance();
        const std::pair before{instance.algorithm, instance.gui};
        const std::size_t controls = panel.Param(PARAM_BASS_INTENSITY).controls.size();
        for (const auto& [name, call] : kLifeCycleCalls)
        {
            EXPECT_EQ(call(panel.Library(), &instance), kErrNotReady) << name;
            ASSERT_EQ(std::pair(instance.algorithm, instance.gui), before) << name;
            EXPECT_EQ(instance.algorithm->GetGUI(), instance.gui) << name;
            EXPECT_EQ(panel.Param(PARAM_BASS_INTENSITY).controls.size(), controls) << name;
        }
    };
}

// Once the menu or the box has gone, what the host put off works.
void ExpectTheLifeCycleCallsToWork(TestPanel& panel)
{
    for (const auto& [name, call] : kLifeCycleCalls)
        EXPECT_EQ(call(panel.Library(), panel.Instance()), kNoErr) << name;
    EXPECT_EQ(panel.Instance()->algorithm, nullptr);
}

TEST_F(ModalLoops, AMenuKeepsItsInstanceAndWhatItChoseTakesEffect)
{
    {
        TestPanel panel;
        panel.Click(PARAM_BAND_1_STATE);
        EXPECT_EQ(panel.ChooseFromMenu(PARAM_BAND_1_TYPE, 1, RefuseEachLifeCycleCall(panel)),
                  (Texts{"[Peak]", "High-pass"}));
        ExpectEverywhere(45, 1);
    }
    TestPanel panel;
    EXPECT_EQ(panel.ChooseFromMenu(PARAM_LABEL_SPEAKERS, 1, RefuseEachLifeCycleCall(panel)),
              (Texts{"[Music]", "Movies", "Voice", "Gaming"}));
    EXPECT_EQ(panel.SoundModeLabel(), "Movies");
    EXPECT_EQ(effect.Value(4, kSecondEffect), 70);
    ExpectTheLifeCycleCallsToWork(panel);
}

TEST_F(ModalLoops, AMessageBoxKeepsItsInstanceAndWhatItWasAnsweredTakesEffect)
{
    {
        TestPanel panel;
        panel.Drag(PARAM_BASS_INTENSITY, 1.0);
        EXPECT_EQ(panel.ClickAndAnswer(PARAM_RESET, IDYES, RefuseEachLifeCycleCall(panel)).text,
                  "Are you sure you want to restore factory settings?");
        EXPECT_EQ(effect.Value(4), 55);
        EXPECT_EQ(panel.Value(PARAM_BASS_INTENSITY), 55);
        ExpectTheLifeCycleCallsToWork(panel);
    }
    const ScratchRegistry registry;
    speakers.SetEffectsDisabled(true);
    TestPanel panel;
    EXPECT_EQ(panel.ClickAndAnswer(PARAM_VEXOAUDIO_ACTIVE, IDOK, RefuseEachLifeCycleCall(panel)).text,
              "Audio enhancement for this device is disabled");
    EXPECT_EQ(panel.Value(PARAM_VEXOAUDIO_ACTIVE), 1);
}

} // namespace
