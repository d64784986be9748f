#include "plugin/system/SystemVolumeControl.h"

#include "tests/support/ScriptedAudio.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using Names = std::vector<std::wstring>;
using Levels = std::vector<float>;

struct Listener final : CVolumeNotification
{
    void OnVolumeChange() override { ++changes; }
    int changes = 0;
};

ScriptedPart VolumeNode(const wchar_t* name, float levelDb = 0.0f)
{
    return {.name = name, .volume = ScriptedPart::Volume{.levelsDb = {levelDb, levelDb}}};
}

class SystemVolume : public testing::Test
{
protected:
    bool Walk()
    {
        ComPtr<IMMDeviceEnumerator> enumerator;
        ComPtr<IMMDevice> found;
        CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&enumerator));
        enumerator->GetDefaultAudioEndpoint(eRender, eMultimedia, &found);
        return CollectTopologyControls(*found.Get(), controls);
    }

    Names ControlNames() const
    {
        Names names;
        for (const auto& control : controls)
            names.push_back(control->GetName());
        return names;
    }

    ScriptedAudio audio;
    ScriptedDevice& device = audio.AddDevice();
    ScriptedEndpointVolume& endpoint = *device.volume;
    ScriptedPart& jack = device.jack.emplace(ScriptedPart{.connector = Physical_External});
    ControlList controls;
    Listener listener;
    CSystemVolumeControl volume;
};

TEST_F(SystemVolume, SpeakersIsTheEndpointsOwnVolume)
{
    device.jack.reset();
    endpoint.master = {0.125f, -31.5f};
    endpoint.mute = true;
    volume.Build(nullptr, VolumePartKind::Speakers);
    EXPECT_EQ(volume.GetVolumePercent(kAllChannels), 13);
    EXPECT_EQ(volume.GetVolumeDb(), -31.5f);
    EXPECT_TRUE(volume.GetMute());

    EXPECT_TRUE(volume.SetVolumePercent(25, 1) && volume.SetVolumeDb(-6.0f, 0) && volume.SetMute(FALSE));
    EXPECT_EQ((Levels{endpoint.master.scalar, endpoint.channels[0].db, endpoint.channels[1].scalar}),
              (Levels{0.125f, -6.0f, 0.25f}));
    EXPECT_EQ(volume.GetVolumePercent(1), 25);
    EXPECT_FALSE(endpoint.mute);

    EXPECT_TRUE(volume.SetVolumePercent(50, 2));
    EXPECT_FALSE(volume.SetVolumePercent(101, kAllChannels));
    EXPECT_EQ(endpoint.master.scalar, 0.5f);
    EXPECT_EQ(volume.GetVolumePercent(-2), 50);
}

TEST_F(SystemVolume, WithoutADeviceOrItsVolumeTheLevelIsNeutral)
{
    endpoint.master.db = -20.0f;
    volume.Build("unknown", VolumePartKind::Speakers);
    volume.Build("", VolumePartKind::Front);
    EXPECT_FALSE(volume.SetVolumePercent(1, 0) || volume.SetVolumeDb(-1.0f, 0) || volume.SetMute(TRUE));
    EXPECT_TRUE(volume.GetVolumeDb() == 0.0f && !volume.GetMute() && volume.GetVolumePercent(0) == 0);

    ScriptedDevice& other = audio.AddDevice();
    other.volume.reset();
    volume.Build(other.id.c_str(), VolumePartKind::Speakers);
    EXPECT_TRUE(volume.SetVolumePercent(1, 0));
    EXPECT_TRUE(volume.GetVolumeDb() == 0.0f && !volume.GetMute() && volume.GetVolumePercent(0) == 0);
}

TEST_F(SystemVolume, EachUnbranchedStretchOfTheTopologyIsOneControl)
{
    ScriptedPart& mixer = jack.FedBy({.mute = true}).FedBy(VolumeNode(L"Master")).FedBy({});
    mixer.FedBy(VolumeNode(L"Wave")).FedBy({.connector = Software_IO}).FedBy(VolumeNode(L"Beyond the software"));
    mixer.FedBy({}).FedBy({.connector = Software_Fixed}).FedBy(VolumeNode(L"Beyond the software"));
    mixer.FedBy({.autoGain = true});
    ScriptedPart& line = mixer.FedBy(VolumeNode(L"Line")).FedBy({.connector = Physical_Internal}).FedBy({.mute = true});
    line.FedBy({.subtype = GUID{STATIC_KSNODETYPE_SUM}}).FedBy(VolumeNode(L"Behind the sum"));

    EXPECT_TRUE(Walk());
    ASSERT_EQ(ControlNames(), (Names{L"Master", L"Wave", L"", L"Line", L"Behind the sum"}));
    for (size_t index = 0; index < controls.size(); ++index)
        EXPECT_EQ(controls[index]->GetMute(), index == 0 || index == 3) << index;
    EXPECT_FALSE(controls[2]->SetVolumeDb(-1.0f, nullptr, 0) || controls[2]->SetMute(TRUE, nullptr));

    line.broken = true;
    mixer.FedBy(VolumeNode(L"Never reached"));
    EXPECT_FALSE(Walk());
    EXPECT_EQ(ControlNames(), (Names{L"Master", L"Wave", L"", L"Line"}));
}

TEST_F(SystemVolume, APartThatTwoBranchesShareBelongsToTheFirst)
{
    ScriptedPart& sum = jack.FedBy(VolumeNode(L"Master")).FedBy({.subtype = GUID{STATIC_KSNODETYPE_SUM}});
    ScriptedPart& shared = sum.FedBy(VolumeNode(L"Wave")).FedBy(VolumeNode(L"Front"));
    shared.FedBy({.connector = Software_IO});
    sum.FedBy(VolumeNode(L"Line")).AlsoFedBy(shared);

    EXPECT_TRUE(Walk());
    EXPECT_EQ(ControlNames(), (Names{L"Master", L"Front", L"Line"}));
}

TEST_F(SystemVolume, ACycleInTheTopologyEndsTheStretch)
{
    ScriptedPart& front = jack.FedBy(VolumeNode(L"Front", -12.0f));
    front.FedBy({.mute = true}).AlsoFedBy(front);

    volume.Build("", VolumePartKind::Front);
    EXPECT_EQ(volume.GetVolumeDb(), -12.0f);
    EXPECT_TRUE(volume.GetMute());
    EXPECT_TRUE(Walk());
    EXPECT_EQ(ControlNames(), (Names{L"Front"}));
}

TEST_F(SystemVolume, APartThatItsListCannotHandOutEndsTheWalk)
{
    ScriptedPart& sum = jack.FedBy({.subtype = GUID{STATIC_KSNODETYPE_SUM}});
    sum.FedBy(VolumeNode(L"Front", -3.0f));
    sum.FedBy({.withheld = true}).FedBy(VolumeNode(L"Front", -6.0f));
    sum.FedBy(VolumeNode(L"Front", -9.0f));

    EXPECT_FALSE(Walk());
    EXPECT_EQ(ControlNames(), (Names{L"", L"Front"}));
    volume.Build("", VolumePartKind::Front);
    EXPECT_EQ(volume.GetVolumeDb(), -3.0f);
}

TEST_F(SystemVolume, AKindTakesTheLastControlOfExactlyItsName)
{
    jack.FedBy(VolumeNode(L"Rear", -1.0f));
    jack.FedBy(VolumeNode(L"Rear", -2.0f));
    jack.FedBy(VolumeNode(L"rear", -3.0f));
    jack.FedBy(VolumeNode(L"Center", -4.0f));
    volume.Build("", VolumePartKind::Rear);
    EXPECT_EQ(volume.GetVolumeDb(), -2.0f);
}

TEST_F(SystemVolume, ANodesPercentIsLinearInAmplitude)
{
    // Amplitudes from 0.1 to 1.
    Levels& levels = jack.FedBy({.name = L"Front", .volume = {{-20.0f, 0.0f, {-40.0f, -6.0f}}}}).volume->levelsDb;
    volume.Build("", VolumePartKind::Front);
    EXPECT_EQ(volume.GetVolumePercent(0), 0);
    EXPECT_EQ(volume.GetVolumePercent(1), 44);
    EXPECT_EQ(volume.GetVolumePercent(2), 44);

    EXPECT_TRUE(volume.SetVolumePercent(50, 0));
    EXPECT_NEAR(levels[1], -5.1927, 1e-4);
    EXPECT_TRUE(volume.SetVolumePercent(100, 0));
    EXPECT_EQ(volume.GetVolumePercent(kAllChannels), 100);
    EXPECT_TRUE(volume.SetVolumePercent(0, 0));
    EXPECT_EQ(levels, (Levels{-20.0f, -20.0f}));

    levels.pop_back();
    EXPECT_EQ(volume.GetVolumeDb(), 0.0f);
}

TEST_F(SystemVolume, ALevelBeyondTheNodesRangeReadsAsItsEnd)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        Levels levelsDb;
        float highestDb;
        int percent;
    };
    // The node's range is -20 to 0 dB.
    const Case cases[] = {
        {{kInfinity, -20.0f}, 0.0f, 100},
        {{-kInfinity, -6.0f}, -6.0f, 44},
        {{kNoNumber, -kInfinity}, -20.0f, 0},
        {{6.0f, -20.0f}, 6.0f, 100},
    };

    Levels& levels = jack.FedBy({.name = L"Front", .volume = {{-20.0f, 0.0f, {0.0f, 0.0f}}}}).volume->levelsDb;
    volume.Build("", VolumePartKind::Front);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::PrintToString(each.levelsDb));
        levels = each.levelsDb;
        EXPECT_EQ(volume.GetVolumeDb(), each.highestDb);
        EXPECT_EQ(volume.GetVolumePercent(kAllChannels), each.percent);
    }
}

TEST_F(SystemVolume, ARangeOfNoWidthIsSilentOrFull)
{
    jack.FedBy({.name = L"Side", .volume = {{-10.0f, -10.0f, {-10.0f, -3.0f}}}});
    volume.Build("", VolumePartKind::Side);
    EXPECT_EQ(volume.GetVolumePercent(0), 0);
    EXPECT_EQ(volume.GetVolumePercent(1), 100);
}

TEST_F(SystemVolume, TheListenerHearsOnlyWhatOthersChange)
{
    ScriptedPart& muteNode = jack.FedBy({.mute = false});
    ScriptedPart& volumeNode = muteNode.FedBy(VolumeNode(L"Front"));
    for (const VolumePartKind kind : {VolumePartKind::Speakers, VolumePartKind::Front})
    {
        CSystemVolumeControl ours, theirs;
        ours.Build("", kind);
        theirs.Build("", kind);
        ours.SetListener(&listener);
        ours.SetListener(&listener);
        listener.changes = 0;

        EXPECT_TRUE(ours.SetMute(TRUE) && ours.SetVolumeDb(-3.0f, kAllChannels));
        EXPECT_EQ(listener.changes, 0);
        theirs.SetMute(FALSE);
        EXPECT_EQ(listener.changes, 1);
        endpoint.Notify();
        volumeNode.Notify();
        EXPECT_EQ(listener.changes, 2);
    }
    EXPECT_TRUE(endpoint.clients.empty() && muteNode.clients.empty() && volumeNode.clients.empty());
}

} // namespace
