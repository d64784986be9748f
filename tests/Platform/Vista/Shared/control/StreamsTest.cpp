// The controller and the endpoints that its type serves.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/ipc/NamedObjects.h"
#include "tests/Platform/Vista/Shared/control/ControlFixture.h"
#include "tests/support/ScriptedAudio.h"

namespace
{

// Each test stores endpoint ids as stream bindings in a scratch registry, then checks which
// stream's key a controller picks for the endpoint id given after the semicolon in its name.
class Streams : public testing::Test
{
protected:
    static RawValue Binding(const ScriptedDevice& device) { return {REG_BINARY, device.id}; }

    ScriptedAudio audio;
    ScratchRegistry registry;
    // Both references point into audio, so audio must stay declared above them: members are
    // initialised in declaration order.
    ScriptedDevice& speakers = audio.AddDevice();
    ScriptedDevice& dock = audio.AddDevice();
    const std::string stream1 = kProducts + "VexoAudio\\Stream1";
};

TEST_F(Streams, AreChosenByTheEndpointIdInTheName)
{
    PutRawValue(kGeneral, "Property1", Binding(speakers));
    PutRawValue(stream1, "Property1", Binding(dock));

    const Handle listed{("APORenderGFX;" + dock.id).c_str()};
    ZarvoFX_SetParameter(listed, kBass, 1);
    EXPECT_TRUE(EventExists("Global\\ZAVAAPO;1_Discovery_Client"));
    // This third endpoint is bound to no stream, so its value falls back to kGeneral and no
    // Stream2 key is created.
    ZarvoFX_SetParameter(Handle{("APORenderGFX;" + audio.AddDevice().id).c_str()}, kBass, 2);

    EXPECT_EQ(GetRawValue(stream1, "Param4"), RawValue::Double(1));
    EXPECT_EQ(GetRawValue(kGeneral, "Param4"), RawValue::Double(2));
    EXPECT_FALSE(KeyExists(kProducts + "VexoAudio\\Stream2"));
}

TEST_F(Streams, AreBoundOnRequestToTheMarkedEndpointsOrTheNamedOne)
{
    CZarvoFXImpl controller{EAPOType::RenderA};
    dock.SetVendorMark(16u);
    // Without an id in the name, the binding goes to the endpoint that carries the mark: dock,
    // although speakers was added first.
    controller.Initialize("APORenderGFX", kInitBindEndpoint, nullptr);
    EXPECT_EQ(GetRawValue(kGeneral, "Property1"), Binding(dock));
    EXPECT_FALSE(KeyExists(stream1));
    // This has to succeed, or the refusal at the end would prove nothing about the change of
    // stream.
    ASSERT_TRUE(controller.Preset_SetActive(0, 0));

    controller.Initialize(("APORenderGFX;" + speakers.id).c_str(), kInitBindEndpoint, nullptr);
    EXPECT_EQ(GetRawValue(stream1, "Property1"), Binding(speakers));
    // The mode key of the stream before is not this stream's.
    EXPECT_FALSE(controller.Preset_SetParameter(kBass, 1, 0, 0));
}

TEST_F(Streams, GiveTheirEndpointIdOnlyWhileTheEndpointExists)
{
    const Handle fx;
    const ByteBuffer id{dock.id.begin(), dock.id.end()};
    const auto length = static_cast<uint32_t>(id.size());
    ASSERT_TRUE(ZarvoFX_SetProperty(fx, 1, id.data(), length));
    ASSERT_TRUE(ZarvoFX_SetProperty(fx, 2, id.data(), length));

    // No terminator follows the id in this buffer.
    ByteBuffer buffer(length + 1, '#');
    uint32_t size = 0;
    // One byte too few fails and the exact length passes; the '#' that survives behind the id
    // shows that no terminator is written.
    EXPECT_FALSE(ZarvoFX_GetProperty(fx, 1, buffer.data(), length - 1, &size));
    EXPECT_TRUE(ZarvoFX_GetProperty(fx, 1, buffer.data(), length, &size));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), dock.id + '#');
    EXPECT_EQ(size, length);

    audio.RemoveDevice(dock);
    EXPECT_FALSE(ZarvoFX_GetProperty(fx, 1, buffer.data(), length, &size));
    // Once the endpoint is gone, the read zeroes the given length and reports size 0, so the id
    // read earlier does not linger in the buffer.
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(length, '\0') + '#');
    EXPECT_EQ(size, 0u);

    // Property 2 holds the same bytes but does not depend on the endpoint, so it still answers. A
    // null buffer of length 0 asks for the size alone.
    EXPECT_TRUE(ZarvoFX_GetProperty(fx, 2, nullptr, 0, &size));
    EXPECT_EQ(size, length);
}

} // namespace
