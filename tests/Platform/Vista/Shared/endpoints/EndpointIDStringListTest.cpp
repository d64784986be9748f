#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"

#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/endpoints/EndpointSelection.h"
#include "Platform/Vista/Shared/trace/Trace.h"
#include "tests/support/DebuggerLines.h"
#include "tests/support/ReadOnlyKey.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/ScriptedAudio.h"

#include <gtest/gtest.h>

namespace
{

using Slots = std::map<uint32_t, std::string>;

const std::string kGone = "{0.0.0.00000000}.{99999999-1111-4222-8333-444444444444}";

std::string SlotKey(uint32_t slot, const std::string& product = "VexoAudio")
{
    return "SOFTWARE\\Zarvo Audio\\" + product + (slot == 0 ? "\\General" : "\\Stream" + std::to_string(slot));
}

void Bind(const Slots& slots, const std::string& product = "VexoAudio")
{
    for (const auto& [slot, id] : slots)
        PutRawValue(SlotKey(slot, product), "Property1", {REG_BINARY, id});
}

Slots Stored(const std::string& product = "VexoAudio")
{
    Slots slots;
    for (uint32_t slot = 0; slot <= 10; ++slot)
    {
        if (const std::optional<RawValue> value = GetRawValue(SlotKey(slot, product), "Property1"))
            slots[slot] = value->bytes;
    }
    return slots;
}

class EndpointIds : public testing::Test
{
protected:
    ScratchRegistry registry;
    ScriptedAudio audio;
    const std::string a = audio.AddDevice().id;
    const std::string b = audio.AddDevice().id;
    const std::string c = audio.AddDevice().id;
};

TEST_F(EndpointIds, LoadDropsWhatIsGoneAndClosesTheGaps)
{
    std::string& longest = audio.AddDevice().id = std::string(259, 'x');
    std::string& tooLong = audio.AddDevice().id = std::string(260, 'y');
    const struct
    {
        Slots before, listed, after;
    } cases[] = {
        {{{0, kGone}, {1, b}, {2, c}}, {{0, b}, {1, c}}, {{0, b}, {1, c}}},
        {{{0, a}, {1, kGone}}, {{0, a}}, {{0, a}, {1, kGone}}},
        {{{3, a}, {9, b}, {10, c}}, {{0, a}, {1, b}}, {{0, a}, {1, b}, {10, c}}},
        {{{0, a}, {1, a}}, {{0, a}, {1, a}}, {{0, a}, {1, a}}},
        {{{1, a}, {2, a}, {3, b}}, {{0, a}, {1, a}, {2, b}}, {{0, a}, {1, a}, {2, b}}},
        {{{0, a + '\0' + "rest"}}, {{0, a}}, {{0, a + '\0' + "rest"}}},
        {{{0, longest}, {1, tooLong}, {2, ""}}, {{0, longest}}, {{0, longest}, {1, tooLong}, {2, ""}}},
    };
    for (const auto& each : cases)
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE");
        Bind(each.before);
        EXPECT_EQ(CEndpointIDStringList{EAPOType::RenderA}.Entries(), each.listed);
        EXPECT_EQ(Stored(), each.after);
    }
}

TEST_F(EndpointIds, ABindingThatCannotBeMovedStaysInItsSlot)
{
    const Slots before{{1, a}, {2, b}};
    for (const uint32_t lockedSlot : {0, 1})
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE");
        Bind(before);
        const ReadOnlyKey locked{SlotKey(lockedSlot)};
        const Slots expected = lockedSlot == 0 ? before : Slots{{0, b}, {1, a}};

        CEndpointIDStringList list{EAPOType::RenderA};
        EXPECT_FALSE(list.SetAt(a, 0));
        EXPECT_EQ(list.Entries(), expected);
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(EndpointIds, ARefusedRewriteOrRemovalKeepsTheBinding)
{
    Bind({{0, a}});
    const ReadOnlyKey locked{SlotKey(0)};
    CEndpointIDStringList list{EAPOType::RenderA};
    EXPECT_FALSE(list.Add(a));
    EXPECT_FALSE(list.Remove(a));
    EXPECT_EQ(list.Find(a), 0);
}

TEST_F(EndpointIds, EditsReachTheRegistry)
{
    CEndpointIDStringList list{EAPOType::RenderA};
    EXPECT_TRUE(list.Add(a) && list.Add(b) && list.Add(a));
    EXPECT_EQ(GetRawValue(SlotKey(1), "Property1"), (RawValue{REG_BINARY, b}));
    EXPECT_EQ(list.Count(), 2u);

    EXPECT_TRUE(list.Remove(a));
    EXPECT_FALSE(list.Remove(a));
    EXPECT_EQ(list.GetAt(0), "");
    EXPECT_TRUE(list.Add(c));
    EXPECT_EQ(Stored(), (Slots{{0, c}, {1, b}}));

    EXPECT_TRUE(list.SetAt(c, 9) && list.SetAt(a, 1));
    EXPECT_FALSE(list.SetAt(a, 10) || list.SetAt("", 2) || list.Add(""));
    EXPECT_EQ(Stored(), (Slots{{1, a}, {9, c}}));
    EXPECT_EQ(list.Entries(), Stored());
    EXPECT_EQ(list.Find(b), -1);

    Bind({{4, kGone}});
    list.Clear();
    EXPECT_EQ(Stored(), Slots{});
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(EndpointIds, AFullListTakesNoNewId)
{
    CEndpointIDStringList list{EAPOType::RenderA};
    for (int count = 0; count < 10; ++count)
        ASSERT_TRUE(list.Add(audio.AddDevice().id));
    const Slots before = Stored();
    EXPECT_FALSE(list.Add(a));
    EXPECT_TRUE(list.Add(list.GetAt(9)));
    EXPECT_EQ(Stored(), before);
}

TEST_F(EndpointIds, ATypeWithoutStreamsWritesNothing)
{
    for (const EAPOType kind : {EAPOType::Capture, EAPOType::VolumeCapture, EAPOType::Custom})
        EXPECT_FALSE(CEndpointIDStringList{kind}.Add(a));
    EXPECT_FALSE(KeyExists("SOFTWARE"));
    EXPECT_FALSE(GetRawValue("", "Property1"));
}

TEST_F(EndpointIds, ListsAreEqualByKindAndContents)
{
    CEndpointIDStringList list{EAPOType::RenderA};
    const CEndpointIDStringList empty{EAPOType::RenderA};
    EXPECT_TRUE(list.Equals(empty));
    EXPECT_FALSE(list.Equals(CEndpointIDStringList{EAPOType::RenderB}));
    list.Add(a);
    EXPECT_TRUE(list.Equals(list) && list.Equals(CEndpointIDStringList{EAPOType::RenderA}));
    EXPECT_FALSE(list.Equals(empty));
}

TEST_F(EndpointIds, TheCollectorNamesEveryBinding)
{
    Bind({{1, a}});
    Bind({{0, b}}, "VexoVoice");
    Bind({{0, c}}, "VexoAudio_B");
    Bind({{0, a}}, "VexoAudio_DockA");
    Bind({{0, b}, {1, c}}, "VexoVoice_Dock_A");
    const ReadOnlyKey locked{SlotKey(0)};

    std::vector<EndpointIDEntry> entries(1);
    CollectEndpointEntries(entries);
    std::vector<std::tuple<std::string, std::string, bool, uint32_t>> seen;
    for (const EndpointIDEntry& entry : entries)
        seen.emplace_back(entry.GetInitName(), entry.GetTypeKeyName(), entry.isCapture, entry.slot);
    EXPECT_EQ(seen, (decltype(seen){{"APORenderA;" + a, "VexoAudioGFX", false, 1},
                                    {"APOVVCaptureLFX;" + b, "VexoVoiceLFX", true, 0},
                                    {"APORenderDockA;" + a, "VexoAudioDockA", false, 0},
                                    {"APOVVCaptureDock;" + b, "VexoVoiceDockA", true, 0},
                                    {"APOVVCaptureDock;" + c, "VexoVoiceDockA", true, 1}}));
}

TEST(EndpointIdsWithoutCom, NothingIsListedAndNothingMoves)
{
    const ScratchRegistry registry;
    Bind({{1, kGone}});
    const CEndpointIDStringList list{EAPOType::RenderA};
    EXPECT_EQ(ChooseEndpoint(list), "");
    EXPECT_EQ(Stored(), (Slots{{1, kGone}}));
}

class VendorMarks : public testing::Test
{
protected:
    ScriptedDevice& Marked(EDataFlow flow, ScriptedProperty mark, ScriptedProperty captureMark = {})
    {
        ScriptedDevice& device = audio.AddDevice(flow);
        device.SetVendorMark(std::move(mark));
        device.SetVendorCaptureMark(std::move(captureMark));
        return device;
    }

    static void SetEffectOn(const ScriptedDevice& device, const RawValue& value)
    {
        const bool render = device.flow == eRender;
        PutRawValue(device.KeyPath() + (render ? "\\FxProperties" : "\\Properties"),
                    edition::kEffectOnGuid + std::string{render ? ",6" : ",17"}, value);
    }

    ScratchRegistry registry;
    ScriptedAudio audio;
};

TEST_F(VendorMarks, MarkedEndpointsOfTheTypesDataFlowAreBound)
{
    Marked(eRender, 1u);
    Marked(eRender, L"16");
    Marked(eRender, {});
    Marked(eRender, 16u).openStoreResult = E_FAIL;
    const ScriptedDevice& microphone = Marked(eCapture, 16u);
    const ScriptedDevice& speakers = Marked(eRender, 16u);
    const ScriptedDevice& headphones = Marked(eRender, 48u);
    ScriptedDevice& unplugged = Marked(eRender, 80u);
    unplugged.state = DEVICE_STATE_UNPLUGGED;
    Bind({{0, headphones.id}});

    for (const EAPOType kind : {EAPOType::RenderA, EAPOType::Speech, EAPOType::VoiceB})
    {
        CEndpointIDStringList list{kind};
        AddMarkedEndpoints(list);
    }
    EXPECT_EQ(Stored(), (Slots{{0, headphones.id}, {1, speakers.id}, {2, unplugged.id}}));
    EXPECT_EQ(Stored("VexoSpeech"), (Slots{{0, microphone.id}}));
    EXPECT_EQ(Stored("VexoVoice_B"), (Slots{{0, microphone.id}}));
}

TEST_F(VendorMarks, TheChoiceIsTheSwitchedOnEndpointThenTheInternalOneThenSlot0)
{
    EXPECT_EQ(ChooseEndpoint(CEndpointIDStringList{EAPOType::RenderA}), "");

    const ScriptedDevice& first = Marked(eRender, 48u);
    const ScriptedDevice& second = Marked(eRender, 1u);
    Bind({{0, first.id}, {1, second.id}});
    const CEndpointIDStringList list{EAPOType::RenderA};
    for (const RawValue& notOn : {RawValue::Dword(2), RawValue{REG_QWORD, {"\1\0\0\0\0\0\0\0", 8}}})
    {
        SetEffectOn(second, notOn);
        EXPECT_EQ(ChooseEndpoint(list), first.id);
    }

    ScriptedDevice& internal = Marked(eRender, 16u);
    internal.state = DEVICE_STATE_DISABLED;
    Marked(eRender, 16u);
    DebuggerLines lines;
    SetTraceLevel(kTraceWarning);
    EXPECT_EQ(ChooseEndpoint(list), internal.id);
    SetTraceLevel(kTraceOff);
    EXPECT_EQ(lines.Take(), std::vector{"{ZarvoFX} EndpointIDStringList(644) [1]: trace Pardo -> Internal device for "
                                        "\"Render\" APO Type is : " +
                                        internal.id + ".\n"});

    SetEffectOn(second, RawValue::Dword(1));
    EXPECT_EQ(ChooseEndpoint(list), second.id);
    SetEffectOn(first, RawValue::Dword(1));
    EXPECT_EQ(ChooseEndpoint(list), first.id);
}

TEST_F(VendorMarks, AnInternalMicrophoneNeedsBothMarks)
{
    const ScriptedDevice& external = Marked(eCapture, 16u, 16u);
    Marked(eCapture, {}, 1u);
    Marked(eRender, 16u, 1u);
    const ScriptedDevice& internal = Marked(eCapture, 80u, 2u);
    Bind({{0, external.id}}, "VexoVoice");

    const CEndpointIDStringList list{EAPOType::VoiceA};
    EXPECT_EQ(ChooseEndpoint(list), internal.id);
    SetEffectOn(external, RawValue::Dword(1));
    EXPECT_EQ(ChooseEndpoint(list), external.id);
}

} // namespace
