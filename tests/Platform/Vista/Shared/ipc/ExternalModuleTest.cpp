#include "Platform/Vista/Shared/ipc/EffectMessages.h"
#include "Platform/Vista/Shared/ipc/ExternalComm.h"
#include "tests/Platform/Vista/Shared/ipc/PlainServer.h"
#include "tests/support/TestModule.h"

namespace
{

using Calls = std::vector<std::string>;

bool OpenChannel(CExternalComm& channel)
{
    return channel.Open("Chan", 8192, false, false, 4096, true, 0x01);
}

TEST(ExternalModule, HoldsOneConnectionAtATimeAndGuardsEveryCall)
{
    TestModule dll{TestModule::kMinimal};
    const char* path = dll.Path().c_str();
    double value = 0;
    {
        CZarvoFX module;
        EXPECT_FALSE(module.LoadZarvoFXApi(""));
        ASSERT_TRUE(module.LoadZarvoFXApi(path));
        EXPECT_TRUE(module.IsLoaded());
        EXPECT_FALSE(module.SetParameter(1, 1));

        ASSERT_TRUE(module.Initialize(nullptr, ""));
        EXPECT_TRUE(module.SetParameter(4, 0.5));
        EXPECT_FALSE(module.GetParameter(4, &value));
        ASSERT_TRUE(module.Initialize("again", path));
    }
    EXPECT_EQ(dll.TakeCalls(), (Calls{"Initialize(null, 0, " + dll.Path() + ")", "SetParameter(4, 0.5)",
                                      "Uninitialize()", "Initialize(again, 0, " + dll.Path() + ")", "Uninitialize()"}));
}

TEST(ExternalModule, IsFreedByUninitialize)
{
    CZarvoFX module;
    ASSERT_TRUE(module.Initialize("name", (ModuleFolder(nullptr) + TestModule::kFull).c_str()));
    EXPECT_TRUE(module.Uninitialize());
    EXPECT_EQ(GetModuleHandleA(TestModule::kFull), nullptr);
    EXPECT_FALSE(module.IsLoaded() || module.Uninitialize());
}

TEST(ExternalModule, ForwardsNotificationsToAListener)
{
    struct Listener : ZarvoFXListener
    {
        void OnParameterChange(uint32_t id, double value) override { heard.emplace_back(id, value); }
        void OnPresetChange(int32_t output, int32_t sound) override { heard.emplace_back(output, sound); }
        std::vector<std::pair<double, double>> heard;
    } listener;
    TestModule dll;
    CZarvoFX module;
    ASSERT_TRUE(module.Initialize("name", dll.Path().c_str()));

    for (Listener* target : {&listener, static_cast<Listener*>(nullptr)})
        EXPECT_TRUE(module.RegisterChangeNotification(0, target) && module.Preset_RegisterChangeNotification(target));
    EXPECT_EQ(listener.heard, (decltype(listener.heard){{4, 0.5}, {1, 2}}));
}

TEST(ExternalChannel, IsAPlainChannelWhenNoModuleConnects)
{
    TestModule dll;
    PlainServer server;
    for (const std::string& path : {std::string{"no-such-module.dll"}, std::string{"kernel32.dll"}, dll.Path()})
    {
        CExternalComm channel;
        EXPECT_FALSE(channel.ConnectModule("refuse", path.c_str())) << path;
        ASSERT_TRUE(OpenChannel(channel));
        EXPECT_TRUE(channel.IsConnected());
        EXPECT_EQ(channel.BufferSize(), 0u);
        EXPECT_EQ(channel.SharedBuffer(), channel.CInterProcessComm::SharedBuffer());
    }
}

TEST(ExternalChannel, TellsTheModuleAndThenTheEffects)
{
    TestModule dll;
    PlainServer server;
    CExternalComm channel;
    ASSERT_TRUE(channel.ConnectModule(nullptr, dll.Path().c_str()) && OpenChannel(channel));
    EXPECT_EQ(channel.BufferSize(), 8191u);
    EXPECT_EQ(channel.MessageCapacity(), 4096u);
    dll.TakeCalls();

    const ParameterItem items[] = {{.id = 4, .value = 1.0}, {.id = 7, .value = -2.0}};
    auto received = server.StartServing(20);
    EXPECT_TRUE(channel.SendInPlace(kPatienceMs, 48, [&](auto message) { WriteParameterArray(message, items); }));
    EXPECT_EQ(received.get(), FromHex("03000000 00000000 02000000 00000000 04000000"));

    received = server.StartServing(32, FromHex("08000000 00000000 01000000"));
    FeaturesMessage features;
    EXPECT_TRUE(channel.Query(kPatienceMs, &features, sizeof features));
    EXPECT_EQ(features.features, 1u);

    EXPECT_FALSE(channel.Send(kPatienceMs, channel.SharedBuffer() + 48, 8000));
    EXPECT_EQ(dll.TakeCalls(), (Calls{"SetParameter(4, 1)", "SetParameter(7, -2)"}));

    dll.SetActive(false);
    EXPECT_FALSE(channel.IsConnected());
    channel.Close();
    EXPECT_EQ(channel.BufferSize(), 0u);
    EXPECT_EQ(dll.TakeCalls(), Calls{});
}

TEST(ExternalChannel, LetsTheModuleAnswerWithNoEffectPresent)
{
    TestModule dll;
    CExternalComm channel;
    ASSERT_TRUE(channel.ConnectModule(nullptr, dll.Path().c_str()) && OpenChannel(channel));
    EXPECT_TRUE(channel.IsConnected());

    ParameterMessage set{.id = 4, .value = 1.5};
    ParameterMessage get{.type = MessageType::GetParameter, .id = 4};
    EXPECT_FALSE(channel.Send(kPatienceMs, &set, 32) || channel.Send(kPatienceMs, &get, 32));
    EXPECT_EQ(get.value, 1.5);

    std::string array = FromHex(
        "04000000 00000000 02000000 00000000 09000000 00000000 FFFFFFFFFFFFFFFF 04000000 00000000 FFFFFFFFFFFFFFFF");
    channel.Send(kPatienceMs, array.data(), 48);
    EXPECT_EQ(array.substr(16), FromHex("09000000 00000000 0000000000000000 04000000 00000000 000000000000F83F"));

    dll.TakeCalls();
    channel.Send(kPatienceMs, array.data(), 47);
    channel.Send(kPatienceMs, &set, 20);
    EXPECT_EQ(dll.TakeCalls(), Calls{});
}

} // namespace
