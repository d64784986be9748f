// Which effect a name reaches, seen by a server in plain Win32 calls; and clients that share one effect.
#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"
#include "tests/Platform/Vista/Shared/ipc/PlainServer.h"

#include <algorithm>
#include <future>

namespace
{

// Sets parameter 4 to 1.5. The client has the new thread, so that starting one takes none of the server's 300 ms.
void ExpectToReach(ZARVOFX fx, const std::string& channel, const std::string& modeSuffix = {})
{
    // The caller's handle must exist before this server. Finding the shared memory already there
    // shows that the handle opened the same name; with another name the helper stops before
    // anything is sent.
    PlainServer server{modeSuffix, channel};
    ASSERT_TRUE(server.memory.existed);
    auto sent = std::async(std::launch::async, ZarvoFX_SetParameter, fx, 4, 1.5);
    const std::string message = server.Serve(32);
    EXPECT_TRUE(sent.get());
    // Numbers are little-endian: 04000000 is the parameter 4, and 000000000000f83f is the double
    // 1.5, or 0x3FF8000000000000.
    EXPECT_EQ(message, FromHex("01000000 00000000 04000000 00000000 000000000000f83f 00000000 00000000"));
}

// Names match in any case. A number after the semicolon selects a stream: ";2" adds itself to the
// channel and turns General into Stream2, though Capture keeps its key. Text that is no number, as
// in ";left", changes nothing.
TEST(Connection, OpensTheKeyTheChannelAndTheEventOfEachTypeName)
{
    const ScratchRegistry registry;
    const struct
    {
        const char* name;
        int type;
        const char* key;
        const char* channel;
    } cases[] = {
        {nullptr, 0, "VexoAudio\\General", "Global\\ZAVAAPO"},
        {"APORenderGFX;left", 0, "VexoAudio\\General", "Global\\ZAVAAPO"},
        {"aporendera;2", 0, "VexoAudio\\Stream2", "Global\\ZAVAAPO;2"},
        {"APOCaptureLFX;2", 1, "VexoAudio\\Capture", "Global\\ZAVAAPOCAPTURE;2"},
        {"APOVSDRenderGFX", 2, "VexoVolumeSD\\General", "Global\\ZAVVSDAPO"},
        {"APOVSDCaptureLFX", 3, "VexoVolumeSD\\Capture", "Global\\ZAVVSDAPOCAPTURE"},
        {"APOVVCaptureLFX", 4, "VexoVoice\\General", "Global\\ZAVVAPOCAPTURE"},
        {"APOVVCaptureA", 4, "VexoVoice\\General", "Global\\ZAVVAPOCAPTURE"},
        {"APOVSCaptureLFX", 5, "VexoSpeech\\General", "Local\\ZAVSAPOCAPTURE"},
        {"APORenderB", 6, "VexoAudio_B\\General", "Global\\ZAVABAPO"},
        {"APOVVCapturePSS", 7, "VexoVoice_PSS\\General", "Global\\ZAVVPSSAPOCAPTURE"},
        {"APORenderDockA", 8, "VexoAudio_DockA\\General", "Global\\ZAVADOCKAAPO"},
        {"APORenderDockB", 9, "VexoAudio_DockB\\General", "Global\\ZAVADOCKBAPO"},
        {"APOVVCaptureDock", 12, "VexoVoice_Dock_A\\General", "Global\\ZAVVDOCKAAPOCAPTURE"},
        {"APOVVCaptureDockA", 12, "VexoVoice_Dock_A\\General", "Global\\ZAVVDOCKAAPOCAPTURE"},
        {"APOVVCaptureB", 13, "VexoVoice_B\\General", "Global\\ZAVVBAPOCAPTURE"},
        {"APOVVCaptureDockB", 14, "VexoVoice_Dock_B\\General", "Global\\ZAVVDOCKBAPOCAPTURE"},
    };
    for (const auto& [name, type, key, channel] : cases)
    {
        SCOPED_TRACE(OrEmpty(name));
        // Starts at 0, so that the 1.5 read back below can only come from the call.
        PutRawValue(kProducts + key, "Param4", RawValue::Double(0));
        const Handle fx{name};
        // Created before the call, because it has to be open when the change is announced. Its
        // name ends in the type's number, 12 for "APOVVCaptureDockA".
        const NamedEvent changed{"Global\\ParameterChangeNotification" + std::to_string(type)};
        ExpectToReach(fx, channel);
        EXPECT_EQ(GetRawValue(kProducts + key, "Param4"), RawValue::Double(1.5));
        EXPECT_TRUE(changed.Take());
    }

    // An empty name is refused, although a null one stands for the main effect. The type must
    // match whole: neither a shorter name nor a trailing space passes.
    for (const char* unknown : {"", ";APORenderGFX", "APORender", "APORenderGFX "})
        EXPECT_EQ(ZarvoFX_Initialize(unknown), nullptr) << unknown;
}

TEST(Connection, TakesTheExtraTextAsACustomNameOrAProcessingMode)
{
    const ScratchRegistry registry;
    // Built directly, because Handle passes on a type name only and this test needs the extra
    // text.
    CZarvoFXImpl custom{EAPOType::Custom};
    EXPECT_TRUE(custom.Initialize("APOCustom", 0, "Mine"));
    ExpectToReach(&custom, "Global\\Mine");
    // All three must be false: a custom effect takes no presets, and even the parameter set above
    // has left no product key in the registry.
    EXPECT_FALSE(custom.Preset_SetActive(0, 0) || Register(&custom, TestBank()) || KeyExists(kProducts));

    CZarvoFXImpl media{EAPOType::RenderB};
    EXPECT_TRUE(media.Initialize("APORenderB", 0, "media"));
    // An event named for a different mode of the same channel is open meanwhile. The handle must
    // still reach the server of its own mode, whose suffix is in capitals although "media" was
    // given in small letters.
    const NamedEvent otherMode{"Global\\ZAVABAPO_Discovery_Server"};
    ExpectToReach(&media, "Global\\ZAVABAPO", "_MEDIA");
}

using TwoClients = WithEffect;

TEST_F(TwoClients, AtOnceHaveEachValueArriveOnceAndWhole)
{
    // Each value names its parameter, so that a message made of two cannot pass.
    const auto write = [](uint32_t id) {
        const Handle client;
        std::vector<double> acknowledged;
        for (int i = 0; i < 2000; ++i)
        {
            // Only values reported as sent are kept, since a call may fail while the other client
            // is busy.
            if (const double value = id * 10000.0 + i; ZarvoFX_SetParameter(client, id, value))
                acknowledged.push_back(value);
        }
        return acknowledged;
    };
    auto other = std::async(std::launch::async, write, kVolume);
    // A braced list is evaluated from left to right, so write(kBass) runs here while the other
    // thread is still writing. With get() first, the clients would take turns.
    const std::pair<uint32_t, std::vector<double>> clients[] = {{kBass, write(kBass)}, {kVolume, other.get()}};

    for (const auto& [id, acknowledged] : clients)
    {
        const std::vector<double> received = effect.ValuesReceived(id);
        ASSERT_GT(acknowledged.size(), 1900u);
        // Finds the first value not greater than the one before, so a repeated or late one fails.
        // The order it proves is also what includes needs.
        EXPECT_EQ(std::ranges::adjacent_find(received, std::greater_equal{}), received.end());
        // The effect may have received a value whose call answered false, but none that was
        // acknowledged may be missing.
        EXPECT_TRUE(std::ranges::includes(received, acknowledged));
        // Bass sends 40000 to 41999 and volume 200000 to 201999, so dividing by 10000 gives back 4
        // or 20.
        EXPECT_TRUE(std::ranges::all_of(
            received, [client = id](double value) { return static_cast<uint32_t>(value / 10000) == client; }));
    }
}

} // namespace
