// The channel between two real processes, and what the stand-in effect does with it.
#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "Platform/Vista/Shared/ipc/APORuntimeData.h"
#include "Platform/Vista/Shared/ipc/EffectMessages.h"
#include "Platform/Vista/Shared/ipc/InterProcessComm.h"
#include "Platform/Vista/Shared/ipc/MeterIPC.h"
#include "tests/support/EffectProcess.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <future>
#include <new>

namespace
{

using Lines = std::vector<std::string>;
using Values = std::vector<double>;

constexpr DWORD kPatienceMs = 30'000;

struct Client : CInterProcessComm
{
    explicit Client(const char* effect = kMainEffect)
    {
        EXPECT_TRUE(Open(effect, 8192, false, false, 4096, true, 0x01));
    }

    bool Set(uint32_t id, double value, DWORD timeoutMs = kPatienceMs)
    {
        ParameterMessage message{.id = id, .value = value};
        return Send(timeoutMs, &message, sizeof message);
    }

    template <typename Message>
    Message Ask()
    {
        Message message;
        EXPECT_TRUE(Query(kPatienceMs, &message, sizeof message));
        return message;
    }
};

class EffectStandIn : public testing::Test
{
    CleanProductKeys m_keys;
};

TEST(CleanProductKeys, PutsBackWhatItFoundEvenAfterARunThatWasCutShort)
{
    const ScratchRegistry machine{HKEY_LOCAL_MACHINE};
    const ScratchRegistry user{HKEY_CURRENT_USER};
    const std::string products = "SOFTWARE\\Zarvo Audio";
    const std::string key = products + "\\VexoAudio\\Presets\\Default";
    const RawValue bank{REG_BINARY, std::string(70'000, '\1')};
    PutRawValue(key, "Installed", bank);

    // Never destroyed, as in a program that crashes.
    alignas(CleanProductKeys) std::byte crashed[sizeof(CleanProductKeys)];
    new (crashed) CleanProductKeys;
    PutRawValue(key, "LeftOver", RawValue::Dword(1));
    {
        const CleanProductKeys keys;
        EXPECT_FALSE(KeyExists(products));
        PutRawValue(key, "Written", RawValue::Dword(2));
        PutRawValue(key, "Written", RawValue::Dword(2), HKEY_CURRENT_USER);
    }
    EXPECT_TRUE(GetRawValue(key, "Installed") == bank);
    EXPECT_FALSE(GetRawValue(key, "LeftOver") || GetRawValue(key, "Written"));
    EXPECT_FALSE(KeyExists(products, HKEY_CURRENT_USER));

    // No copy lingers to be taken for a crashed run's.
    PutRawValue(key, "Installed", RawValue::Dword(3));
    {
        const CleanProductKeys keys;
    }
    EXPECT_EQ(GetRawValue(key, "Installed"), RawValue::Dword(3));
}

TEST_F(EffectStandIn, ReadsItsValuesAndPrintsAndAnswersWhatItReceives)
{
    PutRawValue("SOFTWARE\\Zarvo Audio\\VexoAudio\\General", "Param7", RawValue::Double(0.1));
    EffectProcess effect{{.samplePresets = false}};
    EXPECT_EQ(effect.Value(7), 0.1);
    EXPECT_EQ(effect.Value(7, kSecondEffect), std::nullopt);

    Client client;
    const ParameterItem items[] = {{.id = 153, .value = 1}, {.id = 5000, .value = -2}};
    const uint8_t chunk[] = {0x0A, 0xFF};
    SmoothingMessage smoothing{.mode = 1};
    EXPECT_TRUE(client.Set(4, 37.5));
    EXPECT_TRUE(client.SendInPlace(kPatienceMs, 48, [&](auto message) { WriteParameterArray(message, items); }));
    EXPECT_TRUE(client.SendInPlace(kPatienceMs, 18, [&](auto message) { WriteChunk(message, 3, chunk); }));
    EXPECT_TRUE(client.Send(kPatienceMs, &smoothing, sizeof smoothing));
    EXPECT_EQ(client.Ask<FeaturesMessage>().features, 1u);
    const auto answer = client.Ask<CountersMessage>();
    EXPECT_EQ(Values(answer.counters, answer.counters + 4), (Values{6, 3, 1, 4}));
    EXPECT_TRUE(Client{kSecondEffect}.Set(1, 1));

    EXPECT_EQ(effect.TakeMessages(),
              (Lines{"set VAAP_VEXO_BASS_EFFECT (4) = 37.5", "array of 2", "set VAAP_LEVELER_ACTIVE (153) = 1",
                     "set <Unknown 5000> (5000) = -2", "chunk 3 of 2 bytes: 0a ff", "smoothing ends (mode 1, value 0)",
                     "features query", "counters query"}));
    EXPECT_EQ(effect.TakeMessages(), Lines{});
    EXPECT_EQ(effect.TakeMessages(kSecondEffect), Lines{"set VAAP_BYPASS_ALL (1) = 1"});

    effect.Restart({.samplePresets = false, .doubleBuffering = false});
    EXPECT_EQ(client.Ask<FeaturesMessage>().features, 0u);
}

TEST_F(EffectStandIn, RegistersABankInWhichEveryControlOfThePanelHasAnEffect)
{
    EffectProcess effect;
    const UniqueZarvoFX fx{ZarvoFX_Initialize("APORenderGFX")};
    std::vector<uint32_t> panelIds{1, 4, 6, 7, 9, 10, 13, 20, 26, 39, 150, 151, 153};
    for (uint32_t id = 45; id <= 89; id += id % 10 == 9 ? 6 : 1)
        panelIds.push_back(id);

    for (int32_t mode = 0; mode < 3 * 4; ++mode)
    {
        const auto [output, sound] = std::div(mode, 4);
        double value = 0;
        for (const uint32_t id : panelIds)
            EXPECT_TRUE(ZarvoFX_Preset_GetParameter(fx.Get(), id, &value, output, sound)) << mode << ": " << id;

        wchar_t name[50];
        for (const uint32_t mask : {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20})
            EXPECT_EQ(ZarvoFX_Preset_GetNameW(fx.Get(), name, 50, output, sound, mask), mask != 0x20)
                << mode << ": " << mask;
    }
    EXPECT_EQ(effect.Value(4), 55);
    EXPECT_EQ(effect.Value(4, kSecondEffect), 55);

    EXPECT_TRUE(ZarvoFX_Preset_SetParameter(fx.Get(), 47, -5.5, 0, 0));
    EXPECT_EQ(effect.TakeMessages(), Lines{"set VAAP_PEQ2_BAND1_GAIN (47) = -5.5"});
    effect.Restart();
    EXPECT_EQ(effect.Value(47), -5.5);
}

TEST_F(EffectStandIn, PublishesItsBlocksUntilItIsStopped)
{
    EffectProcess effect{{.samplePresets = false, .silent = true}};
    {
        CMeterIPC meters;
        float left = 0;
        float right = 0;
        ASSERT_TRUE(meters.Open(-1) && meters.ReadSlot(2, left) && meters.ReadSlot(3, right));
        EXPECT_TRUE(left > 0 && left < 1 && right > 0 && right < 1);
        EXPECT_TRUE(CAPORuntimeData{}.Open("ZAVAAPO", false) && CAPORuntimeData{}.Open("ZAVABAPO", false));
    }
    EXPECT_FALSE(Client{}.Set(4, 1, 50));

    effect.Stop();
    EXPECT_FALSE(Client{}.IsConnected() || CMeterIPC{}.Open(-1) || CAPORuntimeData{}.Open("ZAVAAPO", false));
}

TEST_F(EffectStandIn, IsReachedAgainAfterBeingSilentKilledOrLate)
{
    Client client;
    EffectProcess effect{{.samplePresets = false}};
    effect.Silence();
    EXPECT_FALSE(client.Set(4, 1, 50) || client.Set(4, 2, 50));
    effect.Resume();
    EXPECT_TRUE(client.Set(4, 3));
    EXPECT_EQ(effect.ValuesReceived(4), (Values{1, 3}));

    effect.Silence();
    EXPECT_FALSE(client.Set(4, 4, 50));
    effect.Kill();
    EXPECT_FALSE(client.Set(4, 5));

    effect.Restart({.samplePresets = false, .delayMs = 1000});
    EXPECT_FALSE(client.Set(4, 6, 50));
    EXPECT_TRUE(client.Set(4, 7));
    EXPECT_EQ(effect.ValuesReceived(4), (Values{6, 7}));
}

TEST_F(EffectStandIn, MissesNoValueThatIsStoredWhileItStarts)
{
    const UniqueZarvoFX fx{ZarvoFX_Initialize("APORenderGFX")};
    auto starting = std::async(std::launch::async,
                               [] { return std::make_unique<EffectProcess>(EffectBehaviour{.samplePresets = false}); });

    // Each value is stored before a look that finds no effect, so none would be sent.
    double unsent = 0;
    for (double next = 1; starting.wait_for(std::chrono::seconds{0}) == std::future_status::timeout; ++next)
    {
        PutRawValue("SOFTWARE\\Zarvo Audio\\VexoAudio\\General", "Param1", RawValue::Double(next));
        if (ZarvoFX_IsConnectionActive(fx.Get()))
            break;
        unsent = next;
    }
    EXPECT_GE(starting.get()->Value(1).value_or(0), unsent);
}

TEST_F(EffectStandIn, GetsEveryValueOfTwoBusyClientsOnceAndWhole)
{
    EffectProcess effect{{.samplePresets = false}};
    const auto write = [](uint32_t id) {
        Client client;
        Values delivered;
        for (int i = 0; i < 2000; ++i)
        {
            const ParameterItem item{.id = id, .value = id * 10'000 + i / 3.0};
            const auto asArray = [&](auto message) { WriteParameterArray(message, {&item, 1}); };
            if (i % 2 ? client.Set(id, item.value) : client.SendInPlace(kPatienceMs, 32, asArray))
                delivered.push_back(item.value);
        }
        return delivered;
    };
    auto other = std::async(std::launch::async, write, 7);
    const Values first = write(4);
    const Values second = other.get();

    EXPECT_EQ(first.size() + second.size(), 4000u);
    EXPECT_EQ(effect.ValuesReceived(4), first);
    EXPECT_EQ(effect.ValuesReceived(7), second);
}

} // namespace
