// A small GUI in a real window, over an algorithm that notes what reaches it.
#pragma once

#include "framework/gui/StandardGUI.h"
#include "tests/support/MemoryResources.h"

#include <gtest/gtest.h>

// Eight frames of 4 x 2 pixels, in the reds 0x10, 0x20 and so on. The last is half transparent.
inline constexpr char kStripPng[] =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x10\x08\x06"
    "\x00\x00\x00\x31\xB6\xDE\xF3\x00\x00\x00\x3D\x49\x44\x41\x54\x78\xDA\x65\xC8\x41\x11\xC0\x20\x00\xC4\xC0"
    "\x93\x80\x04\x24\x54\x42\x25\x20\x01\x09\x48\xC0\x79\x7B\xCF\xCC\xE4\xB1\x79\x24\x23\xF9\x28\x1A\xB3\x21"
    "\x8F\xA7\x21\x8F\xB7\x21\x8F\xD5\x90\xC7\x6E\xC8\xE3\x34\xE4\x71\x93\x4B\x1A\x3F\x25\x44\x4D\xC9\x57\xA9"
    "\xAD\x97\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";

// The values are the positions of the parameters in the description below, counted from 0, so both
// lists have to change together. The enum is unscoped and based on long, so a value passes where
// the framework takes a long.
enum Param : long
{
    kLevel,
    kGain,
    kSwitch,
    kAction,
    kMode,
    kCurve,
    kMeter
};

// The tests' arithmetic rests on these ranges: the level goes from 0 to 100 in steps of 1, the
// gain starts at 0 between -5 and 5. The two Points of the curve are those that UpdateGraph fills.
inline constexpr char kGuiParameters[] = R"(<Parameter_List>
  <Parameter Name="LEVEL"><Label>Level</Label><Units>dB</Units><DisplayFunction>DisplayFloat0</DisplayFunction>
    <Scale><Minimum>0</Minimum><Maximum>100</Maximum><Resolution>1</Resolution><ScaleType>linear</ScaleType></Scale>
  </Parameter>
  <Parameter Name="GAIN"><DisplayFunction>DisplayFloat1</DisplayFunction><InitialValue Type="RealWorld">0</InitialValue>
    <Scale><Minimum>-5</Minimum><Maximum>5</Maximum><Resolution>0.1</Resolution><ScaleType>linear</ScaleType></Scale>
  </Parameter>
  <Parameter Name="SWITCH">
    <Scale><Minimum>0</Minimum><Maximum>1</Maximum><Resolution>2</Resolution><ScaleType>toggle</ScaleType></Scale>
  </Parameter>
  <Parameter Name="ACTION" Parent="SWITCH"><Flags><NotSavable/></Flags></Parameter>
  <Parameter Name="MODE"><Label>Mode</Label>
    <Scale><Minimum>0</Minimum><Maximum>2</Maximum><Resolution>3</Resolution><ScaleType>toggle</ScaleType></Scale>
  </Parameter>
  <Parameter Name="CURVE"><Flags><NotSavable/></Flags>
    <Scale><Minimum>10</Minimum><Maximum>100000</Maximum><Resolution>1</Resolution><ScaleType>logarithmic</ScaleType></Scale>
    <DrawClass Type="DrawLineStrip" Points="2" Red="0" Green="255" Blue="0" Thickness="1"/>
  </Parameter>
  <Parameter Name="METER"><Flags><NotSavable/></Flags><ExtensionClass Type="MeterWithClip"/>
    <Scale><Minimum>-40</Minimum><Maximum>0</Maximum><Resolution>0.1</Resolution><ScaleType>linear</ScaleType></Scale>
  </Parameter>
</Parameter_List>)";

// The curve is level, at the height of the gain.
class GuiAlgorithm : public cALGORITHM
{
public:
    explicit GuiAlgorithm(ZTResContainerType* resources) : cALGORITHM({ZCFourCC("TEST")}, resources) {}

    long HandleParamChange(long param) override
    {
        // The value is read back from the parameter, so a test compares what it became, not what
        // was asked for. onChange runs last and may mark further parameters.
        changes.emplace_back(param, Value(param));
        GetParam(kCurve)->updateState = kParamChanged;
        if (onChange)
            onChange();
        return kNoErr;
    }

    long UpdateGraph(long param) override
    {
        const auto height = static_cast<short>(GetParamState(kGain));
        // Needs room for two points, at x 0 and 1000. The cast cuts off any fraction of the gain's
        // state.
        GetParam(param)->GetGraphPoints(kSetupA)[0] = {0, height};
        GetParam(param)->GetGraphPoints(kSetupA)[1] = {1000, height};
        return kNoErr;
    }

    long RecalcAllCoefficients() override { return UpdateGraph(kCurve); }
    BUFFER_HEADER* CreateProcessBuffers() override { return nullptr; }
    long AcceptsParam(long) override { return 1; }
    void AdjustBufferSizes() override {}
    CStandardGUI_X* CreateGUI(ZTResContainerType*) override { return nullptr; }
    void ReceiveText(std::string) override {}

    double Value(long param) { return GetParam(param)->realWorld[GetActiveSetup()]; }

    std::vector<std::pair<long, double>> changes;
    std::function<void()> onChange;
};

using Changes = decltype(GuiAlgorithm::changes);

class GuiFixture : public testing::Test
{
protected:
    GuiFixture()
    {
        // All members exist by now, and the algorithm and the GUI were given a pointer to
        // resources that were still empty. The parameters have to be added before FinishCreate.
        resources.Add("XPRM", 1, kGuiParameters);
        resources.Add("PNG", "STRIP_100", {kStripPng, sizeof kStripPng - 1});
        EXPECT_EQ(algorithm.FinishCreate(), kNoErr);
    }

    long OpenDescription(const std::string& description)
    {
        resources.Add("XGUI", 1, description);
        const long read = gui->InitDefaultGUI(&algorithm);
        // Called even after a failed read, when it has to repeat the read's error rather than hide
        // it. The window and an idle call follow in both cases, so a refused description goes
        // through them too.
        const long finished = gui->FinishCreate();
        EXPECT_TRUE(read == kNoErr || read == finished);
        gui->SetWindow(window);
        gui->DoIdle();
        return finished;
    }

    // A black panel of 200 x 200 pixels with a blue focus ring.
    static std::string Panel(const std::string& controls, const std::string& definitions = {})
    {
        return "<GUI>" + definitions + R"(<Layout Name="L" Width="200" Height="200" Focus="#0000FF">)" + controls +
               R"(</Layout><SubComponent Code="TEST" Layout="L"/></GUI>)";
    }

    void Open(const std::string& controls, const std::string& definitions = {})
    {
        EXPECT_EQ(OpenDescription(Panel(controls, definitions)), kNoErr) << gui->GetDescriptionError();
    }

    static ZCEventData At(int x, int y, bool shift = false)
    {
        ZCEventData event;
        event.SetPosition(MakePoint(x, y));
        event.SetShiftDown(shift);
        return event;
    }

    void Press(int x, int y) { Send(&CStandardGUI_X::DoMouseDown, At(x, y)); }
    void MoveTo(int x, int y, bool shift = false) { Send(&CStandardGUI_X::DoMouseMove, At(x, y, shift)); }
    void Release(int x, int y) { Send(&CStandardGUI_X::DoMouseUp, At(x, y)); }

    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }

    void Wheel(int x, int y, int delta)
    {
        ZCEventData event = At(x, y);
        event.SetWheelDelta(delta);
        Send(&CStandardGUI_X::DoMouseWheel, event);
    }

    bool Key(ZEKeyCode key, bool shift = false, char character = 0)
    {
        ZCEventData event = At(0, 0, shift);
        event.SetKeyCode(key);
        event.SetCharacter(static_cast<char32_t>(character));
        bool handled = false;
        gui->DoKey(nullptr, &event, handled);
        return handled;
    }

    void Type(std::string_view text)
    {
        for (const char character : text)
            Key(ZEKeyCode::None, false, character);
    }

    void Disable(Param param, bool disabled = true)
    {
        algorithm.GetParam(param)->UpdateDisabledMode(disabled, kSetupA);
    }
    // Controls count from 0 in the order of the description, boxes included; the one asked for
    // must have a caption.
    std::string Caption(size_t control) const { return gui->GetControls()[control]->GetCaption()->GetText(); }
    // As 0xRRGGBB.
    uint32_t Pixel(int x, int y) const { return gui->GetGM()->GetBackBuffer().At(x, y) & 0xFFFFFF; }

    uint64_t PixelsPaintedBy(const std::function<void()>& action)
    {
        // The difference of two readings is what the action painted, together with the idle call
        // that catches up on the rest. Work that was already pending counts too, so callers idle
        // beforehand.
        const uint64_t before = gui->GetGM()->GetPaintedPixels();
        action();
        gui->DoIdle();
        return gui->GetGM()->GetPaintedPixels() - before;
    }

    // The order matters: members are destroyed from last to first, so the GUI goes before the
    // window, the algorithm and the resources that it was given.
    MemoryResources resources;
    GuiAlgorithm algorithm{&resources};
    // Without a border, so the client area is the full 240 x 240 and starts at 40, 30 on the
    // screen, which the wheel test counts on. Topmost, so that pixels read from the screen are
    // this window's; SS_NOTIFY keeps a static control from being transparent to the mouse.
    UniqueWindow handle{CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 40, 30, 240,
                                        240, nullptr, nullptr, nullptr, nullptr)};
    ZCWindow window{handle.Get()};
    // Held by pointer, so a test can put in a derived GUI or end it early.
    std::unique_ptr<CStandardGUI_X> gui = std::make_unique<CStandardGUI_X>(&resources);

private:
    // The event is taken by value, as the GUI gets a pointer to it. An operation that is expected
    // to fail has to be called directly, since this demands kNoErr.
    void Send(long (CStandardGUI_X::*operation)(PluginInstance*, ZCEventData*), ZCEventData event)
    {
        EXPECT_EQ((*gui.*operation)(nullptr, &event), kNoErr);
    }
};
