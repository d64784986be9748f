// From the user's hand to the registry and the effect, and back.
#include "tests/plugin/PanelFixture.h"

#include "framework/controls/Graph.h"
#include "framework/gui/StandardGUI.h"
#include "tests/support/ReadOnlyKey.h"
#include "tests/support/Tooltips.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <tuple>
#include <utility>

namespace
{

using PanelControls = PanelFixture;
using Texts = std::vector<std::string>;

// The curve's height in decibels at the graph point nearest to a frequency.
double CurveAt(TestPanel& panel, double frequency)
{
    // The idle call lets the panel catch up with changes before the points are read.
    panel.Host().Idle();
    const auto points = panel.Param(PARAM_GRAPH_PEQ).GetGraphPoints(kSetupA);
    // The points are spaced evenly in the logarithm of frequency from 16 to 22000 Hz: 1000 Hz lies
    // at ln(62.5) / ln(1375) = 0.572 of the way. A frequency outside that range would index past
    // the points.
    const double position = std::log(frequency / 16) / std::log(22000.0 / 16);
    // Heights run from 0 to 1000 for -6 to +6 dB, so 500 is 0 dB and one step is 0.012 dB.
    return points[std::lround(position * static_cast<double>(points.size() - 1))].y * 12.0 / 1000 - 6;
}

// How far below the top of the plot the painted curve first shows in its colour; the plot's height when it shows
// nowhere.
int PaintedCurveTop(TestPanel& panel)
{
    constexpr uint32_t kCurveColour = 0xF5F55A;
    panel.Host().Idle();
    const ZURect<short> plot = dynamic_cast<ZCGraph&>(panel.Control(PARAM_GRAPH_PEQ, "Graph")).GetBoundsRect();
    const Bitmap& shown = panel.Instance()->gui->GetGM()->GetBackBuffer();
    // Rows are searched from the top, so the first match is the highest point of the curve
    // anywhere in the plot, whatever its frequency.
    for (int y = plot.top; y < plot.bottom; ++y)
    {
        for (int x = plot.left; x < plot.right; ++x)
        {
            // The top byte is no part of the colour and is masked off.
            if ((shown.At(x, y) & 0xFFFFFF) == kCurveColour)
                return y - plot.top;
        }
    }
    return plot.Height();
}

TEST_F(PanelControls, ADragReachesTheRegistryAndTheEffectAndOutlivesThePanel)
{
    {
        TestPanel panel;
        EXPECT_EQ(panel.Value(PARAM_BASS_INTENSITY), 55);

        panel.Drag(PARAM_BASS_INTENSITY, 0.8);
        ExpectEverywhere(4, 80);

        // Taking the messages empties the list, so what is read after the next step comes from
        // that step alone.
        effect.TakeMessages();
        // The control counts in thousandths of its range: 800 is the 80 that the drag has already
        // set.
        panel.Set(PARAM_BASS_INTENSITY, 800);
        EXPECT_EQ(effect.TakeMessages(), Texts{}) << "the effect has that value already";
    }
    // A second panel starts without the first one's state, so the 80 must have been stored.
    EXPECT_EQ(TestPanel{}.Value(PARAM_BASS_INTENSITY), 80);
}

TEST_F(PanelControls, EachControlWritesItsOwnEffectParameter)
{
    TestPanel panel;
    const std::pair<uint32_t, uint32_t> switches[] = {
        {PARAM_BASS_ACTIVE, 6}, {PARAM_TREBLE_ACTIVE, 9}, {PARAM_STEREO_ACTIVE, 13}, {PARAM_DIALOG_ACTIVE, 150},
        {PARAM_EQ_ACTIVE, 39},  {PARAM_BAND_1_STATE, 49}, {PARAM_BAND_5_STATE, 89}};
    for (const auto& [parameter, id] : switches)
    {
        const double before = panel.Value(parameter);
        panel.Click(parameter);
        // The expected value is the opposite of the one found, so the test does not depend on how
        // the preset sets each switch.
        ExpectEverywhere(id, 1 - before);
    }

    const std::pair<uint32_t, uint32_t> sliders[] = {
        {PARAM_TREBLE_INTENSITY, 7}, {PARAM_STEREO_INTENSITY, 10}, {PARAM_DIALOG_INTENSITY, 151}};
    for (const auto& [parameter, id] : sliders)
    {
        panel.Drag(parameter, 1.0);
        ExpectEverywhere(id, 100);
    }
}

TEST_F(PanelControls, ABandMovesTheEffectAndTheCurve)
{
    {
        TestPanel panel;
        // These four bands start switched on. Clicking them off leaves band 3 alone to shape the
        // curve, so its gain can be read off directly.
        for (const uint32_t other : {PARAM_BAND_1_STATE, PARAM_BAND_2_STATE, PARAM_BAND_4_STATE, PARAM_BAND_5_STATE})
            panel.Click(other);
        panel.Drag(PARAM_BAND_3_GAIN, 1.0);
        // A band's ids lie ten after those of the band before it: the switches of bands 1 and 5
        // are 49 and 89. Band 3 therefore has its frequency at 66, its gain at 67 and its Q at 68.
        ExpectEverywhere(67, 6);
        EXPECT_NEAR(CurveAt(panel, 1000), 6, 0.05);
        panel.Type(PARAM_BAND_3_GAIN, "3");

        // A typed value snaps to a step of its control, and nonsense changes nothing.
        panel.Type(PARAM_BAND_3_FREQ, "3000.4");
        panel.Type(PARAM_BAND_3_Q, "3");
        panel.Type(PARAM_BAND_3_Q, "-2");
        ExpectEverywhere(66, 2994);
        ExpectEverywhere(68, 3);
        EXPECT_NEAR(CurveAt(panel, 3000), 3, 0.15);
        // At a Q of 3 the peak is narrow enough to have died away at 1000 Hz, where the curve
        // stood at 6 dB before the band moved.
        EXPECT_NEAR(CurveAt(panel, 1000), 0, 0.1);

        // Band 1 was switched off above and is switched on again before its type is chosen.
        panel.Click(PARAM_BAND_1_STATE);
        EXPECT_EQ(panel.ChooseFromMenu(PARAM_BAND_1_TYPE, 1), (Texts{"[Peak]", "High-pass"}));
        ExpectEverywhere(45, 1);
    }
    TestPanel reopened;
    EXPECT_EQ(reopened.Value(PARAM_BAND_3_GAIN), 3);
    EXPECT_NEAR(CurveAt(reopened, 3000), 3, 0.15);
    // The high-pass chosen for band 1 takes the curve down here, far below band 3's narrow peak. A
    // second-order high-pass with a Q of sqrt(0.5) is 3 dB down at its corner.
    EXPECT_NEAR(CurveAt(reopened, 64), -3, 0.2);
}

TEST_F(PanelControls, TheCurveIsPaintedInItsColourWhereverABandTakesIt)
{
    TestPanel panel;
    for (const uint32_t other : {PARAM_BAND_1_STATE, PARAM_BAND_2_STATE, PARAM_BAND_4_STATE, PARAM_BAND_5_STATE})
        panel.Click(other);
    // The plot is 130 pixels high and runs from +7.5 dB down to -7.5 dB.
    panel.Drag(PARAM_BAND_3_GAIN, 1.0);
    // With 130 pixels for 15 dB, +6 dB lies 1.5 dB below the top: 1.5 * 130 / 15 = 13.
    EXPECT_NEAR(PaintedCurveTop(panel), 13, 2) << "+6 dB";
    panel.Drag(PARAM_BAND_3_GAIN, 0.0);
    // The dip itself would be at pixel 117, but the highest painted pixel belongs to the flat
    // parts on either side, and 0 dB is halfway down at 65.
    EXPECT_NEAR(PaintedCurveTop(panel), 65, 2) << "0 dB away from the band";
}

TEST_F(PanelControls, AFrequencyStaysBelowHalfTheSampleRate)
{
    TestPanel panel;
    ASSERT_EQ(CALL_ENTRY(panel, ZP_ChangeSampleRate, 32000), 0);
    panel.Type(PARAM_BAND_5_FREQ, "20000");
    // The limit is 0.4999 of the sample rate: 32000 * 0.4999 = 15996.8, just under the half at
    // 16000.
    EXPECT_DOUBLE_EQ(panel.Value(PARAM_BAND_5_FREQ), 15996.8);
}

TEST_F(PanelControls, TheMenuSwitchesTheSoundModeOfBothEffects)
{
    {
        TestPanel panel;
        EXPECT_EQ(panel.SoundModeLabel(), "Music");
        EXPECT_TRUE(panel.Control(PARAM_LEVELER_MIDNIGHT).IsDisabled());
        effect.TakeMessages();

        EXPECT_EQ(panel.ChooseFromMenu(PARAM_LABEL_SPEAKERS, 1), (Texts{"[Music]", "Movies", "Voice", "Gaming"}));
        EXPECT_EQ(panel.SoundModeLabel(), "Movies");
        EXPECT_EQ(panel.Value(PARAM_BASS_INTENSITY), 70);
        EXPECT_FALSE(panel.Control(PARAM_LEVELER_MIDNIGHT).IsDisabled()) << "this mode has its leveler on";
        EXPECT_EQ(GetRawValue(kGeneralKey, "ActiveSoundMode"), RawValue::Dword(1));
        EXPECT_EQ(effect.Value(4), 70);
        EXPECT_EQ(effect.Value(4, kSecondEffect), 70);

        const Texts messages = effect.TakeMessages();
        // The whole switch is one smoothed change: it begins once, and nothing is sent after its
        // end.
        EXPECT_EQ(std::ranges::count(messages, "smoothing begins (mode 0, value 0)"), 1);
        EXPECT_EQ(messages.back(), "smoothing ends (mode 1, value 0)");

        panel.Drag(PARAM_BASS_INTENSITY, 0.0);
        // The edit belongs to the mode now in force, so it lands under that mode's key and not
        // under the one the panel opened with.
        ExpectEverywhere(4, 0, ModeKey(0, 1));
    }
    TestPanel reopened;
    effect.TakeMessages();
    EXPECT_EQ(reopened.ChooseFromMenu(PARAM_LABEL_SPEAKERS, 1), (Texts{"Music", "[Movies]", "Voice", "Gaming"}));
    // Choosing the mode already in force sends the effect nothing, not even the start of a
    // smoothing.
    EXPECT_EQ(effect.TakeMessages(), Texts{});
}

TEST_F(PanelControls, ASoundModeThatDoesNotExistOrIsRefusedLeavesTheOneInForceShowing)
{
    ZarvoFX_Preset_SetActive(otherClient.Get(), 0, 1);
    // Mode 2 exists, but its key cannot be written, so choosing it is refused. The other two
    // numbers tried below, -1 and 4, lie on either side of the four modes, 0 to 3.
    const ReadOnlyKey refused{ModeKey(0, 2)};
    TestPanel panel;
    for (const long sound : {-1, 4, 2})
    {
        panel.Set(PARAM_LABEL_SPEAKERS, sound);
        EXPECT_EQ(panel.Value(PARAM_LABEL_SPEAKERS), 1) << sound;
        EXPECT_EQ(panel.SoundModeLabel(), "Movies") << sound;
        EXPECT_EQ(GetRawValue(kGeneralKey, "ActiveSoundMode"), RawValue::Dword(1)) << sound;
    }
}

TEST_F(PanelControls, TheOtherSetupShowsTheModeInForceAndWhatItAllows)
{
    TestPanel panel;
    // Changes the setup and checks that this alone sends the effect nothing. Messages from earlier
    // steps are dropped first, and the idle call gives the panel its chance to send any.
    const auto changeTo = [&](ZCFourCC setup) {
        effect.TakeMessages();
        CALL_ENTRY(panel, ZP_SetActiveSetupType, setup);
        panel.Host().Idle();
        EXPECT_EQ(effect.TakeMessages(), Texts{});
    };
    panel.Set(PARAM_LABEL_SPEAKERS, 1);
    changeTo(kSetupBCode);
    EXPECT_EQ(panel.Value(PARAM_LABEL_SPEAKERS), 1);
    EXPECT_EQ(panel.Value(PARAM_LEVELER_ACTIVE), 1);
    EXPECT_FALSE(panel.Control(PARAM_LEVELER_MIDNIGHT).IsDisabled());

    panel.Click(PARAM_VEXOAUDIO_ACTIVE);
    changeTo(kSetupACode);
    // On this switch 1 means bypassed, which is why the controls are disabled with it. It was
    // clicked in one setup and must show in the other.
    EXPECT_EQ(panel.Value(PARAM_VEXOAUDIO_ACTIVE), 1);
    EXPECT_TRUE(panel.Control(PARAM_BASS_INTENSITY).IsDisabled());

    panel.Click(PARAM_VEXOAUDIO_ACTIVE);
    changeTo(kSetupBCode);
    EXPECT_EQ(panel.Value(PARAM_VEXOAUDIO_ACTIVE), 0);
    EXPECT_FALSE(panel.Control(PARAM_BASS_INTENSITY).IsDisabled());
}

// Works without the fixture and makes its own keys and audio, adding no presets. Both are declared
// before the panel, so they exist when it opens and outlast it.
TEST(PanelWithoutPresets, IsDisabledAndDrawsAFlatCurve)
{
    const CleanProductKeys keys;
    ScriptedAudio audio;
    audio.AddDevice();
    TestPanel panel;
    EXPECT_TRUE(panel.Control(PARAM_BAND_1_GAIN).IsDisabled());
    EXPECT_EQ(panel.SoundModeLabel(), "");
    for (const double frequency : {16, 1000, 22000})
        EXPECT_NEAR(CurveAt(panel, frequency), 0, 0.02) << frequency;
}

TEST_F(PanelControls, TheMasterSwitchBypassesEveryModeAndKeepsTheUpperTypeBits)
{
    PutRawValue(ModeKey(1, 2), "Type", RawValue::Dword(0x108));
    {
        TestPanel panel;
        panel.Click(PARAM_VEXOAUDIO_ACTIVE);
        ExpectType(0, 0, 0x01);
        // Only the low byte gives way to the bypass bit: 0x108 becomes 0x101. The click reaches
        // this mode although the panel shows another.
        ExpectType(1, 2, 0x101);
        EXPECT_EQ(effect.Value(1), 1);
        // The bypass is kept in the type bits and not as a parameter of its own.
        EXPECT_FALSE(GetRawValue(ModeKey(0, 0), "Param1"));

        panel.Drag(PARAM_BASS_INTENSITY, 1.0);
        EXPECT_EQ(effect.Value(4), 55) << "the slider is disabled";
    }
    TestPanel reopened;
    EXPECT_EQ(reopened.Value(PARAM_VEXOAUDIO_ACTIVE), 1);
    EXPECT_TRUE(reopened.Control(PARAM_RESET).IsDisabled());
    EXPECT_FALSE(reopened.Control(PARAM_CLOSE).IsDisabled());

    reopened.Click(PARAM_VEXOAUDIO_ACTIVE);
    ExpectType(0, 0, 0x04);
    // The bits that the bypass displaced come back, even though a different panel instance
    // switched it on.
    ExpectType(1, 2, 0x108);
    EXPECT_EQ(effect.Value(1), 0);
    EXPECT_FALSE(reopened.Control(PARAM_RESET).IsDisabled());
}

// Holds the lock that every client of the main effect takes for a message, as a client suspended there would.
class HeldClientLock
{
public:
    // Returns only once the thread owns the mutex; without the wait, a test could act before the
    // lock was held.
    HeldClientLock() { WaitForSingleObject(m_held.Get(), INFINITE); }
    HeldClientLock(const HeldClientLock&) = delete;
    HeldClientLock& operator=(const HeldClientLock&) = delete;
    ~HeldClientLock()
    {
        // The thread must be let go before the join, or the join would never return. The join in
        // turn must come before the events are closed, since the thread still uses them.
        SetEvent(m_letGo.Get());
        m_thread.join();
    }

private:
    // Both events are declared before the thread. Members are initialised in that order, and the
    // thread starts using the events at once.
    UniqueHandle m_held{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle m_letGo{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    // A mutex belongs to a thread, and its owner can take it again without waiting. A thread of
    // its own makes the panel's calls on the test's thread really find it taken, and the same
    // thread has to release it.
    std::thread m_thread{[this] {
        const UniqueHandle mutex{CreateMutexA(nullptr, FALSE, "Global\\ZAVAAPO_Sync")};
        WaitForSingleObject(mutex.Get(), INFINITE);
        SetEvent(m_held.Get());
        WaitForSingleObject(m_letGo.Get(), INFINITE);
        ReleaseMutex(mutex.Get());
    }};
};

// What another client kept from the effect reaches it by the panel's timer once that client lets go, with nothing
// else done.
TEST_F(PanelControls, TheTimerSendsTheMasterSwitchThatAnotherClientKeptFromTheEffect)
{
    TestPanel panel;
    {
        // The inner block sets how long the lock is held: the registry takes the click at once,
        // while the effect stays at 0 until the block ends.
        const HeldClientLock held;
        panel.Click(PARAM_VEXOAUDIO_ACTIVE);
        ExpectType(0, 0, 0x01);
        EXPECT_EQ(effect.Value(1), 0);
    }
    EXPECT_TRUE(panel.WaitUntil([&] { return effect.Value(1) == 1.0; }));
}

TEST_F(PanelControls, TheVolumeAndLevelerSwitchesSetTheTypeBits)
{
    {
        TestPanel panel;
        panel.Click(PARAM_LEVELER_ACTIVE);
        ExpectType(0, 0, 0x08);
        ExpectEverywhere(153, 1);

        // The second click must not switch the choice off again: the two leveler modes exclude
        // each other, and one stays chosen.
        for (int click = 0; click < 2; ++click)
        {
            panel.Click(PARAM_LEVELER_MIDNIGHT);
            EXPECT_EQ(panel.Value(PARAM_LEVELER_NORMAL), 0);
            EXPECT_EQ(panel.Value(PARAM_LEVELER_MIDNIGHT), 1);
        }
        ExpectType(0, 0, 0x10);
        ExpectEverywhere(26, 1);

        panel.Click(PARAM_VOLUME_ACTIVE);
        // The volume switch has bit 0x02, set when it is off, beside the leveler's 0x10.
        ExpectType(0, 0, 0x12);
        ExpectEverywhere(20, 0);
    }
    TestPanel reopened;
    EXPECT_EQ(reopened.Value(PARAM_VOLUME_ACTIVE), 0);
    EXPECT_EQ(reopened.Value(PARAM_LEVELER_MIDNIGHT), 1);

    reopened.Click(PARAM_LEVELER_NORMAL);
    ExpectEverywhere(26, 0);
    reopened.Click(PARAM_LEVELER_ACTIVE);
    // With the leveler off its bits give way to 0x04, and the volume's 0x02 stays: 0x04 + 0x02 =
    // 0x06.
    ExpectType(0, 0, 0x06);
    EXPECT_TRUE(reopened.Control(PARAM_LEVELER_NORMAL).IsDisabled());
}

TEST_F(PanelControls, AModeWithoutTypeBitsGetsItsDefaultOnes)
{
    PutRawValue(ModeKey(2, 1), "Type", RawValue::Dword(0));
    const TestPanel panel;
    // Opening the panel is enough to write the bits, even for a mode it does not show.
    ExpectType(2, 1, 0x08);
}

TEST_F(PanelControls, ResetAsksFirstAndRevertsOnlyTheModeShown)
{
    PutRawValue(kGeneralKey, "VexoAudioGUIType", RawValue::Dword(0x02000003));
    PutRawValue(ModeKey(1, 1), "Type", RawValue::Dword(0x128));
    PutRawValue(ModeKey(1, 1), "Param4", RawValue::Double(12));
    TestPanel panel;
    panel.Drag(PARAM_BASS_INTENSITY, 1.0);
    panel.Drag(PARAM_BAND_3_GAIN, 1.0);
    panel.Click(PARAM_LEVELER_ACTIVE);
    // Kept with band 3 at +6 dB, to be compared with the curve after the reset.
    const double raised = CurveAt(panel, 1000);

    const ShownBox box = panel.ClickAndAnswer(PARAM_RESET, IDNO);
    EXPECT_EQ(box.title, "VexoVolume SD");
    EXPECT_EQ(box.text, "Are you sure you want to restore factory settings?");
    ExpectEverywhere(4, 100);
    ExpectType(1, 1, 0x128);

    panel.ClickAndAnswer(PARAM_RESET, IDYES);
    // The stored value is removed, not overwritten; the 55 below is the one the mode had before
    // the drag.
    EXPECT_FALSE(GetRawValue(ModeKey(0, 0), "Param4"));
    EXPECT_EQ(effect.Value(4), 55);
    EXPECT_EQ(panel.Value(PARAM_BASS_INTENSITY), 55);
    EXPECT_EQ(panel.Value(PARAM_LEVELER_ACTIVE), 0);
    // From +6 dB a drop of 7 puts band 3's preset gain at -1 dB. The other bands are the same in
    // both readings and cancel out.
    EXPECT_NEAR(CurveAt(panel, 1000), raised - 7, 0.05);
    ExpectType(0, 0, 0x04);
    // The other mode loses bit 0x20 of its type, 0x128 becoming 0x108, but keeps its own parameter
    // value.
    ExpectType(1, 1, 0x108);
    EXPECT_EQ(GetRawValue(ModeKey(1, 1), "Param4"), RawValue::Double(12));
}

TEST_F(PanelControls, AnUnsupportedFormatDisablesThePanelAndSaysWhy)
{
    TestPanel panel;
    const auto isDisabled = [&] { return panel.Control(PARAM_BASS_INTENSITY).IsDisabled(); };
    speakers.SetMixFormat(6, 48000, 16);
    ASSERT_TRUE(panel.WaitUntil(isDisabled));

    speakers.SetMixFormat(8, 48000, 16); // The timer has not seen this one.
    const ShownBox box = panel.ClickAndAnswer(PARAM_VEXOAUDIO_ACTIVE, IDOK);
    EXPECT_EQ(box.title, "VexoAudio 4.0");
    // The text names 8 channels and not the 6 the timer saw, so the format is read again at the
    // click.
    EXPECT_EQ(box.text, "VexoAudio supports stereo output only.\r\nThe system is currently configured to 8 channels.");
    EXPECT_EQ(panel.Value(PARAM_VEXOAUDIO_ACTIVE), 1);
    // The switch shows the bypass only because the format is unsupported; the stored type is
    // untouched.
    ExpectType(0, 0, 0x04);

    audio.SetDefault(eRender, &audio.AddDevice());
    ASSERT_TRUE(panel.WaitUntil(std::not_fn(isDisabled)));
    EXPECT_EQ(panel.Value(PARAM_VEXOAUDIO_ACTIVE), 0);
}

TEST_F(PanelControls, AnEndpointWithItsEffectsDisabledSaysSo)
{
    const ScratchRegistry registry;
    speakers.SetEffectsDisabled(true);
    TestPanel panel;
    EXPECT_EQ(panel.ClickAndAnswer(PARAM_VEXOAUDIO_ACTIVE, IDOK).text, "Audio enhancement for this device is disabled");
}

TEST_F(PanelControls, AnOutputWithoutPresetsShowsTheSpeakersModeDisabled)
{
    ZarvoFX_Preset_SetActive(otherClient.Get(), 0, 2);
    TestPanel panel;
    ZarvoFX_Preset_SetActive(otherClient.Get(), 7, 0);
    ASSERT_TRUE(panel.WaitUntil([&] { return panel.Control(PARAM_BASS_INTENSITY).IsDisabled(); }));
    // Output 7 has no presets, so the panel falls back to output 0, whose mode was set to 2 before
    // it opened.
    EXPECT_EQ(panel.SoundModeLabel(), "Voice");
    EXPECT_EQ(panel.ClickAndAnswer(PARAM_VEXOAUDIO_ACTIVE, IDOK).text,
              "VexoAudio processes internal speakers output only\r\n");

    // A host can still choose what the speakers will play next.
    panel.Set(PARAM_LABEL_SPEAKERS, 3);
    EXPECT_EQ(GetRawValue(kGeneralKey, "SoundModeOnOutput0"), RawValue::Dword(3));
    // The choice is stored for output 0 while output 7 stays the active one, and the panel shows
    // the values of the chosen mode.
    EXPECT_EQ(GetRawValue(kGeneralKey, "ActiveOutputMode"), RawValue::Dword(7));
    EXPECT_EQ(panel.Value(PARAM_STEREO_INTENSITY), 80);
}

TEST_F(PanelControls, AChangeFromOutsideShowsInThePanel)
{
    TestPanel panel;
    ZarvoFX_Preset_SetParameter(otherClient.Get(), VAAP_VEXO_HF_EFFECT, 12, 0, 0);
    EXPECT_TRUE(panel.WaitUntil([&] { return panel.Value(PARAM_TREBLE_INTENSITY) == 12; }));

    ZarvoFX_Preset_SetActive(otherClient.Get(), 1, 2);
    ASSERT_TRUE(panel.WaitUntil([&] { return panel.SoundModeLabel() == "Voice"; }));
    EXPECT_EQ(panel.Value(PARAM_BASS_INTENSITY), 5);
    EXPECT_EQ(panel.Value(PARAM_LEVELER_ACTIVE), 1);
    panel.Drag(PARAM_BASS_INTENSITY, 1.0);
    // After the outside change the panel edits the mode it now shows, output 1 and sound mode 2.
    ExpectEverywhere(4, 100, ModeKey(1, 2));

    // Bit 0x01 is the bypass, so setting it from outside disables the controls just as the master
    // switch does.
    ZarvoFX_Preset_SetType(otherClient.Get(), 1, 2, 0x01);
    EXPECT_TRUE(panel.WaitUntil([&] { return panel.Control(PARAM_BASS_INTENSITY).IsDisabled(); }));
}

TEST_F(PanelControls, OddValuesInTheRegistryLeaveThePanelUsable)
{
    // Bass intensity gets a NaN, band 3's gain and switch get huge numbers, and band 2's Q gets
    // zero. All are in place before the panel opens and has to read them.
    PutRawValue(ModeKey(0, 0), "Param4", RawValue::Double(std::numeric_limits<double>::quiet_NaN()));
    PutRawValue(ModeKey(0, 0), "Param67", RawValue::Double(1e300));
    PutRawValue(ModeKey(0, 0), "Param69", RawValue::Double(-1e300));
    PutRawValue(ModeKey(0, 0), "Param58", RawValue::Double(0));
    TestPanel panel;

    panel.Drag(PARAM_BASS_INTENSITY, 1.0);
    ExpectEverywhere(4, 100);
    panel.Type(PARAM_BAND_2_Q, "1");
    panel.Type(PARAM_BAND_3_GAIN, "0");
    // Typing sound values over the bad ones must bring the curve back. A gain of 0 makes band 3
    // flat whatever its switch was read as, so only what the other bands add at 1000 Hz is left.
    EXPECT_NEAR(CurveAt(panel, 1000), 0.2, 0.15);
}

TEST_F(PanelControls, TheHostNamesTheEndpointByIdOrBySlot)
{
    const std::string streamKey = "SOFTWARE\\Zarvo Audio\\VexoAudio\\Stream1";
    ScriptedDevice& dock = audio.AddDevice();
    PutRawValue(kGeneralKey, "Property1", {REG_BINARY, speakers.id});
    PutRawValue(streamKey, "Property1", {REG_BINARY, dock.id});
    ZarvoFX_Preset_SetActive(UniqueZarvoFX{ZarvoFX_Initialize("APORenderGFX;1")}.Get(), 0, 1);
    // Six channels on the default speakers would disable the panel. A panel that missed the dock
    // and fell back to them would thus ignore the click below.
    speakers.SetMixFormat(6, 48000, 16);

    for (const std::string& endpoint : {dock.id, std::string{"1"}})
    {
        TestPanel panel{{.guiCode = "TMAA", .endpoint = endpoint}};
        EXPECT_EQ(panel.SoundModeLabel(), "Movies");
        panel.Click(PARAM_BASS_ACTIVE);
        // Both names lead to the same stored switch: the first round, by id, turns it from on to
        // 0, and the second, by slot, turns it back to 1.
        EXPECT_EQ(GetRawValue(streamKey, "Param6"), RawValue::Double(endpoint == "1"));
    }

    // What names no endpoint gives the default one, and its format shows it: six channels disable the panel, and stereo
    // enables it, where a device that has gone would leave it disabled. Only digits alone name a slot.
    ScriptedDevice& removed = audio.AddDevice();
    audio.RemoveDevice(removed);
    const std::pair<std::string, WORD> others[] = {
        {"7", 6},        {"dock", 6}, {dock.id + std::string(260, ' '), 6},
        {removed.id, 2}, {"1 ", 6},   {"1abc", 6},
        {"1.5", 6},      {"+1", 6},   {" 1", 6},
    };
    for (const auto& [endpoint, channels] : others)
    {
        speakers.SetMixFormat(channels, 48000, 16);
        TestPanel panel{{.guiCode = "TMAA", .endpoint = endpoint}};
        // The dock was set to Movies above, so Music also shows that the panel did not take the
        // dock.
        EXPECT_EQ(panel.SoundModeLabel(), "Music") << '"' << endpoint << '"';
        EXPECT_EQ(panel.Control(PARAM_BASS_ACTIVE).IsDisabled(), channels == 6) << '"' << endpoint << '"';
    }

    // A device that is unplugged or disabled is still there, and the panel serves it: its six channels disable the
    // panel. The id of one that is not present, or of a microphone, gives the default speakers, whether the host names
    // it or its slot.
    speakers.SetMixFormat(2, 48000, 16);
    // The last field is whether the panel should serve the device, which is also whether it should
    // be disabled: only the device has six channels, and the default speakers are stereo by now.
    const std::tuple<EDataFlow, DWORD, bool> devices[] = {
        {eRender, DEVICE_STATE_ACTIVE, true},      {eRender, DEVICE_STATE_DISABLED, true},
        {eRender, DEVICE_STATE_UNPLUGGED, true},   {eRender, DEVICE_STATE_NOTPRESENT, false},
        {eCapture, DEVICE_STATE_ACTIVE, false},    {eCapture, DEVICE_STATE_DISABLED, false},
        {eCapture, DEVICE_STATE_UNPLUGGED, false}, {eCapture, DEVICE_STATE_NOTPRESENT, false},
    };
    const std::string slotKey = "SOFTWARE\\Zarvo Audio\\VexoAudio\\Stream2";
    for (const auto& [flow, state, served] : devices)
    {
        ScriptedDevice& device = audio.AddDevice(flow);
        device.SetMixFormat(6, 48000, 16);
        device.SetState(state);
        // The slot is pointed at each new device in turn, so its id and the slot number must give
        // the same result.
        PutRawValue(slotKey, "Property1", {REG_BINARY, device.id});
        for (const std::string& endpoint : {device.id, std::string{"2"}})
        {
            TestPanel panel{{.guiCode = "TMAA", .endpoint = endpoint}};
            EXPECT_EQ(panel.Control(PARAM_BASS_ACTIVE).IsDisabled(), served)
                << "flow " << flow << ", state " << state << ", named by " << endpoint;
        }
        audio.RemoveDevice(device);
    }
}

} // namespace
