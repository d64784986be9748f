/*
 * Drives an audio poller against scripted devices and a scratch registry, and fixes when it
 * rereads a format, which endpoint it follows and what it passes on to a listener. A test changes
 * a device or the default and then asks the poller; an endpoint once taken up is kept until Reset,
 * so a test that switches has to reset first. The format limits are checked without a poller, and
 * the last test asks the system's real default endpoint.
 */
#include "plugin/system/AudioProperties.h"

#include "Platform/Win32/WideText.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/ScriptedAudio.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Turns each notification into one line of text, in order of arrival, so that a test can compare
// the whole sequence at once. The property set and the device role are left out of the lines.
struct Listener final : CPropChangeEvent
{
    void OnPropChange() override { heard.push_back("change"); }
    void OnPropertyValueChanged(const wchar_t* id, PROPERTYKEY key) override { Note("property", key.pid, id); }
    void OnDeviceStateChanged(const wchar_t* id, DWORD state) override { Note("state", state, id); }
    void OnDefaultDeviceChanged(EDataFlow flow, ERole, const wchar_t* id) override { Note("default", flow, id); }

    void Note(std::string what, DWORD number, const wchar_t* id)
    {
        heard.push_back(what + ' ' + std::to_string(number) + ' ' + ToNarrow(id));
    }

    std::vector<std::string> heard;
};

// The order of the members matters: speakers refers into audio, and the poller comes last so that
// it is destroyed first, while the listener and the scripted devices still exist.
class Poller : public testing::Test
{
protected:
    DWORD Rate() { return poller.GetMixFormat().Format.nSamplesPerSec; }

    ScratchRegistry registry;
    ScriptedAudio audio;
    ScriptedDevice& speakers = audio.AddDevice();
    Listener listener;
    CAudioProperties poller;
};

TEST_F(Poller, ReportsEachFormatOnce)
{
    EXPECT_TRUE(poller.Refresh());
    EXPECT_FALSE(poller.Refresh());
    speakers.SetMixFormat(2, 44100, 16);
    EXPECT_TRUE(poller.Refresh());

    // A number in the place of a block of bytes is no format: it counts as no change, and the rate
    // read before stays.
    speakers.SetProperty(PKEY_AudioEngine_DeviceFormat, 7u);
    EXPECT_FALSE(poller.Refresh());
    EXPECT_EQ(Rate(), 44100u);

    // GetMixFormat has to see the new block without a Refresh. Of 64 bytes the first 40 are kept,
    // the size of a WAVEFORMATEXTENSIBLE; 18 bytes, the size of a WAVEFORMATEX, are followed by 22
    // zeros, with nothing left over from the longer block.
    for (const size_t size : {64, 18})
    {
        speakers.SetProperty(PKEY_AudioEngine_DeviceFormat, std::vector<BYTE>(size, 0xAB));
        std::vector<BYTE> expected(size, 0xAB);
        expected.resize(40);
        EXPECT_EQ(std::memcmp(&poller.GetMixFormat(), expected.data(), 40), 0) << size;
    }
}

TEST_F(Poller, TakesUpAnotherEndpointOnlyAfterAReset)
{
    ScriptedDevice& headphones = audio.AddDevice();
    headphones.SetMixFormat(2, 96000, 24);
    EXPECT_EQ(Rate(), 48000u);
    // The default id follows the switch at once, while the format stays that of the speakers until
    // Reset.
    audio.SetDefault(eRender, &headphones);
    EXPECT_EQ(poller.GetDefaultDeviceId(), headphones.id);
    EXPECT_EQ(Rate(), 48000u);
    poller.Reset();
    EXPECT_EQ(Rate(), 96000u);

    // The headphones are still the default, so 48000 shows that an id that was set goes before the
    // default.
    poller.SetDeviceId(speakers.id.c_str());
    poller.Reset();
    EXPECT_EQ(Rate(), 48000u);

    // With the named device gone the poller must not turn to the default headphones instead.
    audio.RemoveDevice(speakers);
    poller.Reset();
    EXPECT_FALSE(poller.Refresh() || poller.IsFormatSupported(4, false) || poller.AreEffectsDisabled());
}

TEST_F(Poller, SeesEffectsBeingDisabledOnEitherDataFlow)
{
    for (const ScriptedDevice* device : {&speakers, &audio.AddDevice(eCapture)})
    {
        poller.SetDeviceId(device->id.c_str());
        poller.Refresh();
        EXPECT_TRUE(!poller.AreEffectsDisabled() && poller.IsFormatSupported(4, false));
        device->SetEffectsDisabled(true);
        EXPECT_TRUE(!poller.IsFormatSupported(4, false) && poller.AreEffectsDisabled());
        // The device still has its effects disabled, so the false answer shows that Reset drops
        // what the poller had found out.
        poller.Reset();
        EXPECT_FALSE(poller.AreEffectsDisabled());
    }
}

TEST_F(Poller, FollowsTheFormatOfAnEndpointWithoutAGuid)
{
    speakers.SetProperty(PKEY_AudioEndpoint_GUID, {});
    EXPECT_TRUE(poller.Refresh() && poller.IsFormatSupported(4, false));
}

TEST(FormatLimits, DependOnTheLevel)
{
    // Most rows sit on an edge: 32000 Hz passes and 31999 does not; level 2 ends at 96000; level 3
    // reaches 192000 but refuses 176400 when strict, which level 4 no longer does; more than two
    // channels need level 5, which ends at eight; 20 bits are refused even there.
    const struct
    {
        WORD channels;
        DWORD rate;
        WORD bits;
        int32_t level;
        bool strict, supported;
    } cases[] = {
        {2, 32000, 8, 0, false, true},   {2, 31999, 16, 5, false, false},  {1, 96000, 32, 2, true, true},
        {2, 96001, 16, 2, false, false}, {2, 192000, 24, 3, false, true},  {2, 176400, 16, 3, true, false},
        {2, 192000, 16, 4, true, true},  {2, 192001, 16, 5, false, false}, {3, 48000, 16, 4, false, false},
        {8, 192000, 24, 5, false, true}, {9, 48000, 16, 5, false, false},  {2, 48000, 20, 5, false, false},
    };
    for (const auto& each : cases)
    {
        // The byte rate and block alignment stay zero, so the verdict has to come from channels,
        // rate and bits.
        const WAVEFORMATEX format{WAVE_FORMAT_PCM, each.channels, each.rate, 0, 0, each.bits, 0};
        EXPECT_EQ(IsWithinFormatLimits(format, each.level, each.strict), each.supported) << "row " << &each - cases;
    }
}

TEST_F(Poller, ForwardsNotificationsWhileItIsRegistered)
{
    ScriptedDevice& microphone = audio.AddDevice(eCapture);
    EXPECT_FALSE(poller.Unregister());
    EXPECT_TRUE(poller.Register(&listener) && poller.Register(&listener));
    speakers.SetProperty(PKEY_AudioEndpoint_PhysicalSpeakers, 3u);
    speakers.SetState(DEVICE_STATE_UNPLUGGED);
    audio.SetDefault(eCapture, &microphone);
    // Reset also ends the registration, so the return to the active state is missing from the
    // list. Registering the same listener twice must not double a line.
    poller.Reset();
    speakers.SetState(DEVICE_STATE_ACTIVE);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"change", "property 3 " + speakers.id, "state 8 " + speakers.id,
                                                        "default 1 " + microphone.id}));

    // The temporary poller is destroyed at the end of this statement while still registered, so
    // its destructor has to take it off the client list.
    EXPECT_TRUE(CAudioProperties{}.Register(&listener));
    EXPECT_TRUE(audio.clients.empty());
}

TEST_F(Poller, SelectsTheLastActiveInternalSpeakers)
{
    const auto add = [&](uint32_t formFactor, uint32_t mark) -> ScriptedDevice& {
        ScriptedDevice& device = audio.AddDevice();
        device.SetProperty(PKEY_AudioEndpoint_FormFactor, formFactor);
        device.SetVendorMark(mark);
        return device;
    };
    poller.SetDeviceId("named");
    poller.SelectSpeakerEndpoint(1);
    EXPECT_STREQ(poller.GetDeviceId(), "named");
    poller.SelectSpeakerEndpoint(0);
    EXPECT_STREQ(poller.GetDeviceId(), "");

    add(Speakers, 16);
    const ScriptedDevice& expected = add(Speakers, 16);
    const ScriptedDevice& headphones = add(Headphones, 16);
    add(Speakers, 48);
    add(Speakers, 16).state = DEVICE_STATE_DISABLED;
    // A property store that cannot be opened ends the search: the matching device added after it
    // is not reached, and the last match before it stays selected.
    audio.AddDevice().openStoreResult = E_FAIL;
    add(Speakers, 16);
    poller.SelectSpeakerEndpoint(0);
    EXPECT_EQ(poller.GetDeviceId(), expected.id);

    uint32_t formFactor = 0;
    EXPECT_EQ(poller.GetFormFactor(ToWide(headphones.id).c_str(), &formFactor), S_OK);
    // An unknown id answers S_FALSE and leaves the output alone, so the 3 of the headphones is
    // still there.
    EXPECT_EQ(poller.GetFormFactor(L"unknown", &formFactor), S_FALSE);
    EXPECT_EQ(formFactor, 3u);
}

TEST(SystemPoller, ReadsTheFormatOfTheSystemsDefaultEndpoint)
{
    // Declared before the poller so that COM is ready when the poller first calls it and is given
    // up only after the poller is gone.
    const ComApartment apartment;
    CAudioProperties poller;
    EXPECT_TRUE(poller.Refresh());
    EXPECT_TRUE(poller.IsFormatSupported(5, false));
}

} // namespace
