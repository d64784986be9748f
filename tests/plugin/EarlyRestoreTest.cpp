// A host that restores the panel's state before it first activates the panel, as hosts do on load.
#include "tests/plugin/PanelFixture.h"

#include "Platform/Vista/Shared/control/PresetTypes.h"
#include "framework/core/Memory.h"
#include "framework/gui/StandardGUI.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace
{

using EarlyRestore = PanelFixture;

constexpr ZCFourCC kSetupA{"setA"};
constexpr ZCFourCC kSetupB{"setB"};

// Each point offers the plugin less or more to work with: after creation there is no GUI yet,
// after ZP_InitGUI there is no window, and after ZP_SetWindow only the activation is still to
// come.
enum class RestorePoint
{
    AfterCreation,
    AfterInitGUI,
    AfterSetWindow
};

// Makes the panel as the example host does, and calls `restore` at one point before the first activation.
class RestoringHost
{
public:
    using Restore = std::function<void(const PluginLibrary&, PluginInstance*)>;

    // The order of the entry calls is fixed: instance, GUI, view size, window. The frame takes its
    // size from ZP_GetViewRect, so it cannot be made before the GUI exists. ZP_ActivateWindow is
    // left to the test, which can then look at the panel before and after it.
    RestoringHost(RestorePoint point, const Restore& restore)
    {
        m_instance.componentInfo.subType = ZCFourCC{"TMAA"};
        Require(m_library.ZP_CreateInstance(&m_instance) == kNoErr);
        if (point == RestorePoint::AfterCreation)
            restore(m_library, &m_instance);
        Require(m_library.ZP_CreateGUI(&m_instance) == kNoErr && m_library.ZP_InitGUI(&m_instance) == kNoErr);
        if (point == RestorePoint::AfterInitGUI)
            restore(m_library, &m_instance);

        ZURect<short> view;
        m_library.ZP_GetViewRect(&m_instance, &view);
        const HINSTANCE program = GetModuleHandleA(nullptr);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &DefWindowProcA;
        windowClass.hInstance = program;
        windowClass.lpszClassName = kClass;
        // The result is not checked, because each later host of the same process finds the class
        // already registered and can use it as it is.
        RegisterClassA(&windowClass);
        // The frame lacks WS_VISIBLE, so the panel never appears on the screen even though its
        // child window has that style.
        m_frame.Reset(CreateWindowExA(0, kClass, "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, view.right, view.bottom, nullptr,
                                      nullptr, program, nullptr));
        m_window = ZCWindow{CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 0, 0, view.right, view.bottom,
                                            m_frame.Get(), nullptr, program, nullptr)};
        // The instance keeps the address of a member of this object, which is why a host can be
        // neither copied nor assigned.
        m_instance.window = &m_window;
        m_library.ZP_SetWindow(&m_instance);
        if (point == RestorePoint::AfterSetWindow)
            restore(m_library, &m_instance);
    }

    RestoringHost(const RestoringHost&) = delete;
    RestoringHost& operator=(const RestoringHost&) = delete;
    // The body runs before the members are destroyed, so the instance is deleted while its windows
    // and the library object still exist.
    ~RestoringHost() { m_library.ZP_DeleteInstance(&m_instance); }

    const PluginLibrary& Library() const { return m_library; }
    PluginInstance* Instance() { return &m_instance; }

    long Activate() { return m_library.ZP_ActivateWindow(&m_instance); }

    // Reads the setup that is active at the time of the call, so after a change of setup the same
    // call reports the other one's value.
    double Value(uint32_t parameter)
    {
        const cALGORITHM& algorithm = *m_instance.algorithm;
        return algorithm.GetParam(parameter)->realWorld[algorithm.GetActiveSetup()];
    }

private:
    static constexpr char kClass[] = "EarlyRestoreHost";

    // Throws because the gtest ASSERT macros return from a function and cannot be used in a
    // constructor.
    static void Require(bool condition)
    {
        if (!condition)
            throw std::runtime_error{"cannot make the panel"};
    }

    PluginLibrary m_library;
    PluginInstance m_instance;
    UniqueWindow m_frame;
    ZCWindow m_window;
};

// The index by which a host addresses the control that sets the parameter.
unsigned long ControllerOf(PluginInstance* instance, uint32_t parameter)
{
    const std::vector<cControl_X*>& controls = instance->gui->GetControls();
    const sCONTROL_PARAM* param = instance->algorithm->GetParam(parameter);
    for (std::size_t index = 0; index < controls.size(); ++index)
    {
        // A parameter may also have controls that only display it, so the first interactive one is
        // taken. The index counts all controls, not just the matching ones.
        if (controls[index]->GetLeadParam() == param && controls[index]->IsInteractive())
            return static_cast<unsigned long>(index);
    }
    throw std::runtime_error{"no control sets the parameter"};
}

// While it lives, answers No to every message box of this thread, and keeps their texts.
class BoxAnswerer
{
public:
    // A timer without a window is served by whichever message loop the thread is running. A
    // message box runs such a loop while it blocks its caller, so Look gets its turn just when a
    // box is open.
    BoxAnswerer() : m_timer{SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Look)} { current = this; }
    BoxAnswerer(const BoxAnswerer&) = delete;
    ~BoxAnswerer()
    {
        KillTimer(nullptr, m_timer);
        current = nullptr;
    }

    std::size_t Count() const { return m_boxes.size(); }
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    static constexpr int kTextId = 0xFFFF;

    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD)
    {
        // Walks the top-level windows of the system's dialog class, each search starting after the
        // previous find, until none is left.
        for (HWND box = nullptr; (box = FindWindowExA(nullptr, box, "#32770", nullptr));)
        {
            // The thread check leaves the boxes of other programs alone. The timer may fire again
            // before a box has closed; insert reports true only the first time, so each box is
            // counted and answered once.
            if (IsWindowVisible(box) && GetWindowThreadProcessId(box, nullptr) == GetCurrentThreadId() &&
                current->m_boxes.insert(box).second)
            {
                char text[400] = {};
                GetDlgItemTextA(box, kTextId, text, sizeof text);
                current->m_texts.emplace_back(text);
                // The answer is posted, not sent, so that this callback returns before the box
                // acts on it.
                PostMessageA(box, WM_COMMAND, IDNO, 0);
            }
        }
    }

    // A timer callback gets no pointer to an object, so the live instance is found here. That
    // allows one BoxAnswerer at a time.
    static inline BoxAnswerer* current = nullptr;
    std::set<HWND> m_boxes;
    std::vector<std::string> m_texts;
    UINT_PTR m_timer;
};

// The bands as one panel had them, in both forms that a host keeps. Band 2's gain is the one that a new panel shows
// before it connects, and band 3's is not.
struct SavedBands
{
    std::string chunk;
    std::string setup;
};

SavedBands SaveBands(TestPanel& panel)
{
    panel.Type(PARAM_BAND_2_GAIN, "0");
    panel.Type(PARAM_BAND_3_GAIN, "-4.5");

    SavedBands saved;
    void* data = nullptr;
    unsigned long size = 0;
    // On a failure the chunk stays empty, and the tests that restore it then fail at ZP_SetChunk's
    // result or at the values.
    if (CALL_ENTRY(panel, ZP_GetChunk, 0, &data, &size, false) == kNoErr)
        saved.chunk.assign(static_cast<char*>(data), size);
    ZCMemUtils::DisposeZTPtr(data);

    // The buffer's size is asked for first, as ZP_SaveToBuffer is given only an address and no
    // length.
    long setupSize = 0;
    CALL_ENTRY(panel, ZP_GetPluginInfo, kInfoSetupBufferSize, 0, &setupSize);
    saved.setup.resize(setupSize);
    CALL_ENTRY(panel, ZP_SaveToBuffer, saved.setup.data(), kSetupA);
    return saved;
}

TEST_F(EarlyRestore, IsInForceAfterTheActivationInTheEffectTheRegistryAndThePanel)
{
    // The block closes the first panel before any host is made. What it wrote is checked first:
    // effect parameter 57 is band 2's gain and 67 is band 3's.
    SavedBands saved;
    {
        TestPanel panel;
        saved = SaveBands(panel);
    }
    ExpectEverywhere(57, 0);
    ExpectEverywhere(67, -4.5);

    using Restore = RestoringHost::Restore;
    const std::pair<const char*, Restore> calls[] = {
        {"chunk 0",
         [&](const PluginLibrary& library, PluginInstance* instance) {
             EXPECT_EQ(library.Find<decltype(ZP_SetChunk)>("ZP_SetChunk")(instance, 0, saved.chunk.data(),
                                                                          saved.chunk.size()),
                       kNoErr);
         }},
        {"chunk by its code",
         [&](const PluginLibrary& library, PluginInstance* instance) {
             EXPECT_EQ(library.Find<decltype(ZP_SetChunk)>("ZP_SetChunk")(instance, cALGORITHM::kChunkID.code,
                                                                          saved.chunk.data(), saved.chunk.size()),
                       kNoErr);
         }},
        {"setup buffer",
         [&](const PluginLibrary& library, PluginInstance* instance) {
             EXPECT_EQ(library.Find<decltype(ZP_LoadFromBuffer)>("ZP_LoadFromBuffer")(
                           instance, reinterpret_cast<long*>(saved.setup.data()), kSetupA,
                           static_cast<long>(saved.setup.size())),
                       kNoErr);
         }},
    };
    for (const auto& [name, restore] : calls)
    {
        for (const RestorePoint point :
             {RestorePoint::AfterCreation, RestorePoint::AfterInitGUI, RestorePoint::AfterSetWindow})
        {
            SCOPED_TRACE(testing::Message() << name << " at point " << static_cast<int>(point));
            // Another client moves both gains to 6, so 0 and -4.5 can be found afterwards only if
            // the activation wrote the restored values.
            ZarvoFX_Preset_SetParameter(otherClient.Get(), 57, 6, 0, 0);
            ZarvoFX_Preset_SetParameter(otherClient.Get(), 67, 6, 0, 0);

            RestoringHost host{point, restore};
            // The restored value shows before the activation, while the effect still holds 6.
            EXPECT_EQ(host.Value(PARAM_BAND_3_GAIN), -4.5) << "the panel shows what it restored";
            ASSERT_EQ(host.Activate(), kNoErr);
            ExpectEverywhere(57, 0);
            ExpectEverywhere(67, -4.5);
            // A panel that compared the restored 0 with what it already showed would see no
            // change, skip the write and end up with the effect's 6.
            EXPECT_EQ(host.Value(PARAM_BAND_2_GAIN), 0);
            EXPECT_EQ(host.Value(PARAM_BAND_3_GAIN), -4.5);
        }
    }
}

// What one panel saved of band 2's gain: setup buffers by the gain, and a chunk of setup A with -6 and B with 4.5.
struct SavedGains
{
    // Keys are compared exactly. -6 and 4.5 have exact binary forms, so the steps can look them up
    // with the same literals.
    std::map<double, std::string> setups;
    std::string chunk;
};

SavedGains SaveGains()
{
    TestPanel panel;
    SavedGains saved;
    for (const double gain : {-6.0, 4.5})
    {
        panel.Type(PARAM_BAND_2_GAIN, testing::PrintToString(gain));
        long size = 0;
        CALL_ENTRY(panel, ZP_GetPluginInfo, kInfoSetupBufferSize, 0, &size);
        std::string& setup = saved.setups[gain];
        setup.resize(size);
        CALL_ENTRY(panel, ZP_SaveToBuffer, setup.data(), kSetupA);
    }

    panel.Type(PARAM_BAND_2_GAIN, "-6");
    CALL_ENTRY(panel, ZP_SetActiveSetupType, kSetupB);
    panel.Type(PARAM_BAND_2_GAIN, "4.5");
    // The chunk is taken with setup A active, so a test that expects setup B's gain from it has to
    // make B active itself.
    CALL_ENTRY(panel, ZP_SetActiveSetupType, kSetupA);
    void* data = nullptr;
    unsigned long size = 0;
    if (CALL_ENTRY(panel, ZP_GetChunk, 0, &data, &size, false) == kNoErr)
        saved.chunk.assign(static_cast<char*>(data), size);
    ZCMemUtils::DisposeZTPtr(data);
    return saved;
}

// One call of a host that has two setups to restore, on band 2's gain.
struct SetupStep
{
    enum
    {
        Load,       // the setup buffer with that gain into the setup
        Chunk,      // the chunk of both setups
        MakeActive, // the setup
        Set,        // the gain, in the setup that is active
        Copy        // the active setup into the other, as the system bar does
    } what;
    // Names the target for Load and MakeActive. Set does not switch to it but expects it to be
    // active already; Chunk and Copy ignore it.
    char setup;
    // Picks the saved buffer for Load and is the value for Set; the other steps ignore it.
    double gain;
};

// The saved bytes are copied, as the entry points take them to write.
void TakeStep(const PluginLibrary& library, PluginInstance* instance, const SetupStep& step, SavedGains saved)
{
    const ZCFourCC setup = step.setup == 'A' ? kSetupA : kSetupB;
    if (step.what == SetupStep::Load)
    {
        std::string& buffer = saved.setups.at(step.gain);
        EXPECT_EQ(library.Find<decltype(ZP_LoadFromBuffer)>("ZP_LoadFromBuffer")(
                      instance, reinterpret_cast<long*>(buffer.data()), setup, static_cast<long>(buffer.size())),
                  kNoErr);
    }
    else if (step.what == SetupStep::Chunk)
        EXPECT_EQ(
            library.Find<decltype(ZP_SetChunk)>("ZP_SetChunk")(instance, 0, saved.chunk.data(), saved.chunk.size()),
            kNoErr);
    else if (step.what == SetupStep::MakeActive)
        EXPECT_EQ(library.Find<decltype(ZP_SetActiveSetupType)>("ZP_SetActiveSetupType")(instance, setup), kNoErr);
    else if (step.what == SetupStep::Copy)
        instance->gui->System_ExecuteCopy();
    else
    {
        // ZP_UpdatePar takes no setup and works on the active one, so a step listed in the wrong
        // order is caught here.
        ZCFourCC active;
        library.Find<decltype(ZP_GetActiveSetupType)>("ZP_GetActiveSetupType")(instance, &active);
        EXPECT_EQ(active, setup);

        // The gain's 1000 states run from -6 to 6 dB.
        BUFFER_HEADER* buffers = nullptr;
        // A gain of 1 gives (1 + 6) * 1000 / 12 = 583.33, sent as state 583. That is 0.996 dB,
        // which the gain's scale turns back into 1.
        EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_BAND_2_GAIN, std::lround((step.gain + 6) * 1000 / 12), &buffers),
                  kNoErr);
    }
}

// A host that restores both setups, or sets a value in each, and makes one of them active before the first activation.
TEST_F(EarlyRestore, EachSetupKeepsItsOwnAndTheActivationWritesThoseOfTheSetupActiveThen)
{
    const SavedGains saved = SaveGains();

    struct Case
    {
        std::vector<SetupStep> steps;
        double shownBefore;
        double after; // The effect keeps its own 6 unless the active setup holds a gain.
    };
    // In the third case only setup A was restored, so with B active the panel shows the 0 of a new
    // panel, the activation writes nothing, and the panel then takes over the effect's 6. The
    // fifth case is its mirror image. In the last one the copy must also carry over that the gain
    // was set, or the activation would not write the 1.
    const Case cases[] = {
        {{{SetupStep::Load, 'A', -6}, {SetupStep::Load, 'B', 4.5}, {SetupStep::MakeActive, 'B', 0}}, 4.5, 4.5},
        {{{SetupStep::Load, 'B', -6}, {SetupStep::MakeActive, 'B', 0}}, -6, -6},
        {{{SetupStep::Load, 'A', -6}, {SetupStep::MakeActive, 'B', 0}}, 0, 6},
        {{{SetupStep::Set, 'A', 1},
          {SetupStep::MakeActive, 'B', 0},
          {SetupStep::Set, 'B', 2},
          {SetupStep::MakeActive, 'A', 0}},
         1,
         1},
        {{{SetupStep::MakeActive, 'B', 0}, {SetupStep::Set, 'B', 2}, {SetupStep::MakeActive, 'A', 0}}, 0, 6},
        {{{SetupStep::Chunk, 'A', 0}, {SetupStep::MakeActive, 'B', 0}}, 4.5, 4.5},
        {{{SetupStep::Set, 'A', 1}, {SetupStep::Copy, 'A', 0}, {SetupStep::MakeActive, 'B', 0}}, 1, 1},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index)
    {
        SCOPED_TRACE(testing::Message() << "case " << index + 1);
        const Case& test = cases[index];
        // The first two lines bring mode 0, 0 back and set its gain to 6, so that no case starts
        // from the result of the one before.
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(otherClient.Get(), 0, 0));
        ZarvoFX_Preset_SetParameter(otherClient.Get(), 57, 6, 0, 0);

        RestoringHost host{RestorePoint::AfterSetWindow, [&](const PluginLibrary& library, PluginInstance* instance) {
                               for (const SetupStep& step : test.steps)
                                   TakeStep(library, instance, step, saved);
                           }};
        EXPECT_EQ(host.Value(PARAM_BAND_2_GAIN), test.shownBefore);
        ASSERT_EQ(host.Activate(), kNoErr);
        ExpectEverywhere(57, test.after);
        EXPECT_EQ(host.Value(PARAM_BAND_2_GAIN), test.after);
    }
}

// The sound mode comes first, so the switches after it belong to the new mode.
TEST_F(EarlyRestore, SwitchesWaitForTheActivationAndTheFactoryResetIsRefused)
{
    const BoxAnswerer answerer;
    RestoringHost host{RestorePoint::AfterSetWindow, [](const PluginLibrary& library, PluginInstance* instance) {
                           BUFFER_HEADER* buffers = nullptr;
                           // The reset is refused outright before the activation, with an error
                           // and no question, while the switches below are accepted and kept.
                           EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_RESET, 1, &buffers), kErrNotSupported);
                           EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_LABEL_SPEAKERS, 2, &buffers), kNoErr);
                           EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_BASS_ACTIVE, 0, &buffers), kNoErr);
                           EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_BAND_2_STATE, 0, &buffers), kNoErr);
                           EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_VEXOAUDIO_ACTIVE, 1, &buffers), kNoErr);
                       }};
    EXPECT_EQ(answerer.Count(), 0u) << "no question came";
    // The same refusal has to come by the other route, where the host addresses the control
    // instead of the parameter.
    EXPECT_EQ(CALL_ENTRY(host, ZP_SetControllerValue, ControllerOf(host.Instance(), PARAM_RESET), 1.0),
              kErrNotSupported);
    // The switch was turned off above but is still on in the effect, as nothing is written before
    // the activation.
    EXPECT_EQ(effect.Value(VAAP_VEXO_BASS_ACTIVE), 1);

    ASSERT_EQ(host.Activate(), kNoErr);
    // Starting at -1 keeps a call that writes nothing from passing for mode 0.
    int32_t output = -1;
    int32_t sound = -1;
    EXPECT_TRUE(ZarvoFX_Preset_GetActive(otherClient.Get(), &output, &sound));
    EXPECT_EQ(output, 0);
    EXPECT_EQ(sound, 2);
    ExpectEverywhere(VAAP_VEXO_BASS_ACTIVE, 0, ModeKey(0, 2));
    // The offset counts from 0, so 1 means band 2.
    ExpectEverywhere(BandParameterId(VAAP_PEQ2_BAND1_ACTIVE, 1), 0, ModeKey(0, 2));
    ExpectType(0, 2, kTypeBypassed);
    ExpectType(2, 3, kTypeBypassed);
    // State 1 of PARAM_VEXOAUDIO_ACTIVE goes with VAAP_BYPASS_ALL at 1, so for this switch 1 is
    // the bypassed position.
    EXPECT_EQ(effect.Value(VAAP_BYPASS_ALL), 1);
    EXPECT_EQ(host.Value(PARAM_LABEL_SPEAKERS), 2);
    EXPECT_EQ(host.Value(PARAM_BASS_ACTIVE), 0);
    EXPECT_EQ(host.Value(PARAM_BAND_2_STATE), 0);
    EXPECT_EQ(host.Value(PARAM_VEXOAUDIO_ACTIVE), 1);

    BUFFER_HEADER* buffers = nullptr;
    // The answer is No, yet the call reports success: declining the question is not an error.
    EXPECT_EQ(host.Library().ZP_UpdatePar(host.Instance(), PARAM_RESET, 1, &buffers), kNoErr);
    EXPECT_EQ(answerer.Count(), 1u) << "once connected, the reset asks";
}

// A host that sends its saved states twice, or the sound mode again, and one that sets a switch in each of two modes.
TEST_F(EarlyRestore, EachSettingLandsInTheModeThatWasChosenWhenItWasMade)
{
    // The bass switch in one sound mode: the value planted in the effect, and the one expected
    // after the activation.
    struct Bass
    {
        double before;
        double after;
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<uint32_t, long>> states;
        Bass mode0;
        Bass mode2;
        // The default is larger than any index, so without an entry here setup A stays active
        // throughout.
        std::size_t setupBBefore = SIZE_MAX; // the state before which setup B is made active
    };
    // In the second case the first 0 arrives while mode 0 is still chosen and lands there; the 1
    // after the change of mode lands in mode 2. In the first case, choosing mode 2 again must
    // neither drop the switch nor move it into mode 0. In the third, the mode chosen in setup A
    // still decides where a switch set in setup B goes.
    const Case cases[] = {
        {"sent twice",
         {{PARAM_LABEL_SPEAKERS, 2},
          {PARAM_BASS_ACTIVE, 0},
          {PARAM_LABEL_SPEAKERS, 2},
          {PARAM_BASS_ACTIVE, 0},
          {PARAM_LABEL_SPEAKERS, 2}},
         {1, 1},
         {1, 0}},
        {"one in each mode",
         {{PARAM_BASS_ACTIVE, 0}, {PARAM_LABEL_SPEAKERS, 2}, {PARAM_BASS_ACTIVE, 1}},
         {1, 0},
         {0, 1}},
        {"the mode chosen in one setup, the switch in the other",
         {{PARAM_LABEL_SPEAKERS, 2}, {PARAM_BASS_ACTIVE, 0}},
         {1, 1},
         {1, 0},
         1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(ZarvoFX_Preset_SetActive(otherClient.Get(), 0, 0));
        ZarvoFX_Preset_SetParameter(otherClient.Get(), VAAP_VEXO_BASS_ACTIVE, test.mode0.before, 0, 0);
        ZarvoFX_Preset_SetParameter(otherClient.Get(), VAAP_VEXO_BASS_ACTIVE, test.mode2.before, 0, 2);

        RestoringHost host{RestorePoint::AfterSetWindow, [&](const PluginLibrary& library, PluginInstance* instance) {
                               BUFFER_HEADER* buffers = nullptr;
                               for (std::size_t index = 0; index < test.states.size(); ++index)
                               {
                                   if (index == test.setupBBefore)
                                       TakeStep(library, instance, {SetupStep::MakeActive, 'B', 0}, {});
                                   const auto& [parameter, state] = test.states[index];
                                   EXPECT_EQ(library.ZP_UpdatePar(instance, parameter, state, &buffers), kNoErr);
                               }
                           }};
        ASSERT_EQ(host.Activate(), kNoErr);
        int32_t output = -1;
        int32_t sound = -1;
        EXPECT_TRUE(ZarvoFX_Preset_GetActive(otherClient.Get(), &output, &sound));
        EXPECT_EQ(sound, 2);
        ExpectEverywhere(VAAP_VEXO_BASS_ACTIVE, test.mode2.after, ModeKey(0, 2));
        // Mode 2 is the active one by now, so what happened to mode 0 is read from that mode's own
        // registry key.
        EXPECT_EQ(GetRawValue(ModeKey(0, 0), "Param6"), RawValue::Double(test.mode0.after));
        EXPECT_EQ(host.Value(PARAM_LABEL_SPEAKERS), 2);
        EXPECT_EQ(host.Value(PARAM_BASS_ACTIVE), test.mode2.after);
    }
}

// What a host restores was decided before, so it asks nothing; the panel shows the device as at any open. The device
// serves a mode that has a preset and has a stereo format, so only its disabled effects keep the switch at 1.
TEST_F(EarlyRestore, ARestoredMasterSwitchShowsNoBoxAndALaterChangeDoes)
{
    // The device's switch goes into a scratch machine root, and the panel finds the product's keys there as the effect
    // left them.
    constexpr char kProductKeys[] = "SOFTWARE\\Zarvo Audio";
    UniqueKey products;
    // This handle is opened before the scratch root takes effect and so still leads to the real
    // keys. The same path opened after the next line leads into the scratch root, which makes the
    // copy possible.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKeys, 0, KEY_READ, products.Put()), ERROR_SUCCESS);
    const ScratchRegistry registry;
    UniqueKey copy;
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKeys, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, copy.Put(), nullptr),
        ERROR_SUCCESS);
    ASSERT_EQ(RegCopyTreeW(products.Get(), nullptr, copy.Get()), ERROR_SUCCESS);
    speakers.SetEffectsDisabled(true);

    using Restore = RestoringHost::Restore;
    const std::pair<const char*, Restore> restores[] = {
        {"its state",
         [](const PluginLibrary& library, PluginInstance* instance) {
             BUFFER_HEADER* buffers = nullptr;
             EXPECT_EQ(library.ZP_UpdatePar(instance, PARAM_VEXOAUDIO_ACTIVE, 0, &buffers), kNoErr);
         }},
        {"its control",
         [](const PluginLibrary& library, PluginInstance* instance) {
             EXPECT_EQ(library.Find<decltype(ZP_SetControllerValue)>("ZP_SetControllerValue")(
                           instance, ControllerOf(instance, PARAM_VEXOAUDIO_ACTIVE), 0.0),
                       kNoErr);
         }},
    };
    for (const auto& [name, restore] : restores)
    {
        SCOPED_TRACE(name);
        // A fresh one for each way of restoring, so that the count starts at zero and the boxes of
        // one pass do not show up in the next.
        const BoxAnswerer answerer;
        RestoringHost host{RestorePoint::AfterSetWindow, restore};
        ASSERT_EQ(host.Activate(), kNoErr);
        EXPECT_EQ(answerer.Count(), 0u) << "the activation showed a box";
        // The host asked for 0, but the panel shows 1, because the device's effects are disabled.
        EXPECT_EQ(host.Value(PARAM_VEXOAUDIO_ACTIVE), 1);

        EXPECT_EQ(CALL_ENTRY(host, ZP_SetControllerValue, ControllerOf(host.Instance(), PARAM_VEXOAUDIO_ACTIVE), 0.0),
                  kNoErr);
        // Comparing the whole list checks the text and also that exactly one box came.
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Audio enhancement for this device is disabled"})
            << "a change after the activation tells why the effects cannot run";
        // The refused change leaves the switch where it was.
        EXPECT_EQ(host.Value(PARAM_VEXOAUDIO_ACTIVE), 1);
    }
}

} // namespace
