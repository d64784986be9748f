#include "framework/algorithm/Algorithm.h"
#include "framework/algorithm/UndoCommandPreset.h"
#include "framework/xml/XMLTreeBuilder.h"
#include "tests/framework/SampleParameters.h"
#include "tests/support/MemoryResources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace zvUndo;

namespace
{

constexpr char kDescriptor[] =
    "<Algorithm><UndoLevel>20</UndoLevel><Capabilities><TempoListener/><CanProcessVarIO/></Capabilities></Algorithm>";

constexpr char kInfo[] = R"(<PluginInfoDefault>
  <APIVersion>3.9</APIVersion><InternalVersion>9.3</InternalVersion><DynamicPluginLib>Sample</DynamicPluginLib>
  <CompanyInfo Name="Maker" ShortName="M" Web="web" Copyright="c"/>
</PluginInfoDefault>)";

constexpr char kComponent[] = R"(<Component>
  <ProcessCodeDescription ProcessorFamily="DSP" InternalX="99"/>
  <ProcessCodeDescription InternalX="2" InternalY="3"><ExternalReq theSize="6"/><Cycles>40</Cycles></ProcessCodeDescription>
</Component>)";

constexpr char kPresets[] = R"(<Presets>
  <Preset Name="Loud"><Value Param="Gain">6</Value><Value Param="Action">0</Value></Preset>
  <Preset Name="Low"><Value Param="Frequency">50</Value></Preset>
  <Preset Name="Too loud"><Value Param="Frequency">99</Value><Value Param="SecondGain">7</Value></Preset>
  <Preset Name="Stray"><Value Param="Unknown">1</Value></Preset>
</Presets>)";

// A parameter and the real-world value that its handler saw.
using Changes = std::vector<std::pair<long, double>>;

struct SampleAlgorithm : cALGORITHM
{
    explicit SampleAlgorithm(MemoryResources& resources) : cALGORITHM({}, &resources) {}

    long HandleParamChange(long param) override
    {
        changes.emplace_back(param, Value(param));
        return kNoErr;
    }

    long RecalcAllCoefficients() override
    {
        ++recalculations;
        return kNoErr;
    }

    BUFFER_HEADER* CreateProcessBuffers() override
    {
        return ChainBufs(NewBuffer(kStatesBuffer, GetItemSize(), GetStatesNum(), 0, 0, 0),
                         NewBuffer(kCoefsBuffer, GetItemSize(), GetCoefsNum(), 0, 0, 0));
    }

    long UpdateGraph(long) override
    {
        ++graphUpdates;
        return kNoErr;
    }

    long AcceptsParam(long param) override { return param != refusedParam; }

    void AdjustBufferSizes() override
    {
        for (CProcCodeDesc& code : m_processCodeManager.ProcCodeDescs())
            code.InternalX() += 10;
    }

    CStandardGUI_X* CreateGUI(ZTResContainerType*) override { return nullptr; }
    void ReceiveText(std::string) override {}

    void ReadMeters(ZCMeterManager::sMeter* meters, unsigned long, bool) override
    {
        meters[0].extension->SetValueFromProcess(slots[meters[0].extension->GetStateOffset()]);
    }

    double Value(unsigned long param) { return m_params[param].realWorld[m_activeSetup]; }

    std::string Chunk(bool activeSetupOnly = false)
    {
        std::string data;
        EXPECT_EQ(GetChunk(0, data, activeSetupOnly), kNoErr);
        return data;
    }

    long Restore(std::string data) { return SetChunk(0, data.data(), static_cast<unsigned long>(data.size())); }

    Changes changes;
    int recalculations = 0;
    int graphUpdates = 0;
    long refusedParam = -1;
    double slots[3] = {};
};

class Algorithm : public testing::Test
{
protected:
    void SetUp() override
    {
        resources.Add("XPRM", 1, kSampleParameters);
        resources.Add("XALG", 1, kDescriptor);
        resources.Add("XINF", 1, kInfo);
        resources.Add("XCLI", 1, kComponent);
        resources.Add("XPST", 1, kPresets);
        ASSERT_EQ(algorithm.FinishCreate(), kNoErr);
    }

    MemoryResources resources;
    SampleAlgorithm algorithm{resources};
};

using Setups = Algorithm;
using FactoryPresets = Algorithm;

class Undo : public Algorithm
{
protected:
    void SetGain(double gain, const char* name = "Gain")
    {
        history.InsertCommand(std::make_unique<ZCUndoCommandPreset>(name, algorithm).release(),
                              EInsertToStackType::UnlessSameAsLast);
        algorithm.UpdateParamRealWorld(kGain, gain);
    }

    ZCUndoManager history{3};
};

bool WritesBack(const CXMLable& object, const char* text)
{
    zvXML::CXMLElement expected;
    zvXML::ParseXML(text, expected);
    zvXML::CXMLElement written{expected.GetName().c_str()};
    return IsSameElement(object.WriteToXML(&written), &expected);
}

TEST_F(Algorithm, IsBuiltFromItsDescriptions)
{
    EXPECT_EQ(std::tuple(algorithm.GetNumParams(), algorithm.GetUndoLevel()), std::tuple(8u, 20u));
    EXPECT_TRUE(algorithm.IsTempoListener() && algorithm.CanProcessVarIO() && algorithm.IsNative());
    EXPECT_FALSE(algorithm.IsMidiListener() || algorithm.IsUsesVecLibSetup());
    EXPECT_TRUE(WritesBack(algorithm, kDescriptor));
    EXPECT_TRUE(WritesBack(*algorithm.GetZarvoInfo(), kInfo));
    EXPECT_EQ(algorithm.recalculations, 1);
    EXPECT_EQ(algorithm.changes, Changes{});
}

TEST_F(Algorithm, SizesItsBuffersOnceFromItsProcessCode)
{
    ASSERT_EQ(algorithm.InitProcessCode(), kNoErr);
    EXPECT_EQ(std::tuple(algorithm.GetCoefsSize(), algorithm.GetStatesSize()), std::tuple(96, 24));
    const BUFFER_HEADER* chain = algorithm.GetProcessBuffers();
    EXPECT_EQ(std::tuple(chain->numItems, chain->next->numItems, chain->next->next), std::tuple(3, 12, nullptr));
    EXPECT_EQ(algorithm.GetExternalBuffer(0)->theSize, 6);
    EXPECT_EQ(algorithm.GetExternalBuffer(1), nullptr);
    EXPECT_EQ(algorithm.NewBuffer(kCoefsBuffer, 0x10000, 0x10000, 0, 0, 0), nullptr);

    std::string states(25, 'x');
    EXPECT_EQ(algorithm.GetInitialStates(states.data()), 24);
    EXPECT_EQ(states, std::string(24, '\0') + 'x');
}

TEST_F(Algorithm, RunsNoHookWhenADescriptionIsFaulty)
{
    const std::tuple<const char*, const char*, long> cases[] = {{"XPRM", "", kErrNoResource},
                                                                {"XPRM", "<Presets/>", kErrBadDescription},
                                                                {"XCLI", "<Component>", kErrMalformedXML}};
    for (const auto& [type, text, error] : cases)
    {
        MemoryResources faulty = resources;
        faulty.Add(type, 1, text);
        SampleAlgorithm other{faulty};
        EXPECT_EQ(other.FinishCreate(), error);
        EXPECT_EQ(other.InitData(), kErrNotReady);
        EXPECT_EQ(other.InitAlg(true), kErrNotReady);
        EXPECT_FALSE(other.ChangeActiveSetup(kSetupB));
        EXPECT_EQ(other.SetParamState(kGain, 1), kErrOutOfRange);
        EXPECT_EQ(other.recalculations, 0);
    }
}

TEST_F(Algorithm, HandsEveryChangeToItsHandlerWithTheValueStored)
{
    algorithm.UpdateParamState(kGain, 526);
    algorithm.UpdateParamState(kGain, 526);
    algorithm.UpdateParamState(kGain, 5000);
    algorithm.UpdateParamState(kSignal, 7);
    algorithm.UpdateParamRealWorld(kFrequency, 1);
    EXPECT_EQ(algorithm.changes, (Changes{{kGain, 0.3}, {kGain, 0.3}, {kGain, 6}, {kSignal, 7}, {kFrequency, 16}}));
    EXPECT_EQ(algorithm.GetParamState(kGain), 1000);
}

TEST_F(Algorithm, RefusesAChangeThatItCannotMake)
{
    algorithm.refusedParam = kSwitch;
    const std::string before = algorithm.Chunk();
    EXPECT_EQ(algorithm.SetParamState(8, 1), kErrOutOfRange);
    EXPECT_EQ(algorithm.SetParamState(kGain, NAN), kErrBadArgument);
    EXPECT_EQ(algorithm.SetParamState(kSwitch, 0), kErrNotSupported);
    EXPECT_EQ(algorithm.SetSetupName("name", static_cast<EPluginSetup>(2)), kErrOutOfRange);
    EXPECT_FALSE(algorithm.ChangeActiveSetup(kAllSetups));
    EXPECT_EQ(algorithm.Chunk(), before);
    EXPECT_EQ(algorithm.changes, Changes{});
}

TEST_F(Algorithm, ReportsAChangeToTheGuiOnce)
{
    algorithm.UpdateParamState(kGain, 250);
    algorithm.GetParam(kGraph)->updateState = kParamChanged;
    for (const bool expected : {true, false})
    {
        EXPECT_EQ(algorithm.TakeParamChange(kGain), expected);
        EXPECT_EQ(algorithm.TakeParamChange(kGraph), expected);
        EXPECT_FALSE(algorithm.TakeParamChange(kFrequency));
    }
    EXPECT_EQ(algorithm.GetParam(kGain)->valueString, "-3.0");
    EXPECT_EQ(algorithm.graphUpdates, 1);
}

TEST_F(Algorithm, TellsTheHostOfAGesture)
{
    static std::vector<std::tuple<long, long, unsigned long, double>> calls;
    calls.clear();
    algorithm.SetExecCallBack(
        [](long message, long refCon, void* param, void* state, void*) {
            calls.emplace_back(message, refCon, *static_cast<unsigned long*>(param), *static_cast<double*>(state));
            return kNoErr;
        },
        42);
    algorithm.Touch(kFrequency);
    algorithm.NotifyParamValue(kFrequency);
    algorithm.Release(kFrequency);
    EXPECT_EQ(algorithm.Touch(8), kErrOutOfRange);
    EXPECT_EQ(calls, (decltype(calls){{1, 42, 1, 63}, {2, 42, 1, 63}, {3, 42, 1, 63}}));
}

TEST_F(Algorithm, TakesTypedNumbersWithinTheScale)
{
    double value = 0.0;
    EXPECT_EQ(algorithm.TranslateTextToState(kGain, "-3", value), kTextAccepted);
    EXPECT_EQ(value, 250);
    EXPECT_EQ(algorithm.TranslateTextToRealWorld(kGain, "+2.34 dB", value), kTextAccepted);
    for (const char* text : {"", "loud", "6.1", "nan"})
        EXPECT_EQ(algorithm.TranslateTextToRealWorld(kGain, text, value), kTextRefused) << text;
    EXPECT_EQ(algorithm.TranslateTextToState(8, "1", value), kTextRefused);
    EXPECT_EQ(value, 2.3);
}

TEST_F(Algorithm, AnswersTheHostsQuestionsAndRefusesWhatItCannotDo)
{
    PluginInstance instance;
    instance.algorithm = &algorithm;
    const std::tuple<unsigned int, unsigned int, long> answers[] = {
        {kInfoNumParams, 0, 8}, {kInfoNumMeters, 0, 1}, {kInfoParamNumStates, kGain, 121}, {kInfoUndoLevel, 0, 20}};
    for (const auto& [selector, index, expected] : answers)
    {
        long value = 0;
        EXPECT_EQ(GetPluginInfo(instance, selector, index, &value), kNoErr) << selector;
        EXPECT_EQ(value, expected) << selector;
    }

    long value = -5;
    char name[] = "Night";
    EXPECT_EQ(GetPluginInfo(instance, kInfoParamNumStates, 8, &value), kErrOutOfRange);
    EXPECT_EQ(GetPluginInfo(instance, 99, 0, &value), kErrNotSupported);
    EXPECT_EQ(GetPluginInfo(instance, kInfoNumParams, 0, nullptr), kErrBadArgument);
    EXPECT_EQ(SetPluginInfo(instance, kInfoUndoLevel, 0, 0x10000, nullptr), kErrOutOfRange);
    EXPECT_EQ(SetPluginInfo(instance, kInfoSetupName, 2, 0, name), kErrOutOfRange);
    EXPECT_EQ(SetPluginInfo(instance, kInfoNumParams, 0, 3, nullptr), kErrNotSupported);
    EXPECT_EQ(std::tuple(value, algorithm.GetUndoLevel(), algorithm.GetSetupName(kSetupA)), std::tuple(-5, 20u, ""));

    EXPECT_EQ(SetPluginInfo(instance, kInfoSetupName, kSetupB, 0, name), kNoErr);
    EXPECT_EQ(algorithm.GetSetupName(kSetupB), "Night");
    PluginInstance empty;
    EXPECT_EQ(GetPluginInfo(empty, kInfoNumParams, 0, &value), kErrNotReady);
}

TEST_F(Algorithm, ShowsItsMetersOnIdle)
{
    ZCMeterManager& meters = algorithm.GetMeterManager();
    const sCONTROL_PARAM& shown = *algorithm.GetParam(kMeter);
    ASSERT_EQ(meters.SetMeterReadOffset(meters.GetMeterIndex(kMeter), 2), kNoErr);
    EXPECT_EQ(meters.SetMeterReadOffset(meters.GetMeterIndex(kGain), 1), kErrOutOfRange);
    algorithm.DoIdle(1);
    EXPECT_FALSE(algorithm.TakeParamChange(kMeter)) << "silence needs no painting";

    algorithm.slots[2] = 0.1;
    algorithm.DoIdle(1);
    EXPECT_TRUE(algorithm.TakeParamChange(kMeter));
    EXPECT_NEAR(shown.GetNormalizedState(kSetupA), 1.0 / 3.0, 1e-9);
    EXPECT_EQ(shown.valueString, "-20.0");

    algorithm.slots[2] = 0.95;
    algorithm.DoIdle(1);
    double value = 0.0;
    long clipped = 0;
    EXPECT_EQ(meters.GetMeterValue(1, &value, &clipped), kErrOutOfRange);
    EXPECT_EQ(meters.GetMeterValue(0, &value, &clipped), kNoErr);
    EXPECT_EQ(std::tuple(value, clipped), std::tuple(0.95, 1));

    algorithm.slots[2] = 0.0;
    algorithm.DoIdle(1);
    meters.ResetAllClip();
    meters.ResetAllPeak();
    EXPECT_TRUE(algorithm.TakeParamChange(kMeter));
    EXPECT_EQ(std::tuple(shown.valueString, shown.GetMeter()->IsClipped()), std::tuple("-inf", false));
}

TEST_F(Setups, HaveTheirOwnValuesAndShareWhatIsNoSetting)
{
    struct Listener : ZCAlgorithmListener
    {
        void ActiveSetupChanged(EPluginSetup setup) override { setups.push_back(setup); }
        std::vector<EPluginSetup> setups;
    } listener;
    algorithm.Broadcaster()->insert(&listener);
    algorithm.UpdateParamRealWorld(kGain, 2);
    algorithm.GetParam(kGain)->UpdateDisabledMode(true, kSetupA);
    algorithm.GetParam(kGraph)->GetGraphPoints(kSetupA)[4].x = 1000;

    EXPECT_TRUE(algorithm.ChangeActiveSetup(kSetupB));
    EXPECT_FALSE(algorithm.ChangeActiveSetup(kSetupB));
    EXPECT_EQ(algorithm.Value(kGain), 0);
    EXPECT_TRUE(algorithm.GetParam(kGain)->GetDisabledMode(kSetupB));
    EXPECT_EQ(algorithm.GetParam(kGraph)->GetGraphPoints(kSetupB)[4].x, 1000);
    EXPECT_EQ(algorithm.ToggleActiveSetup(kAllSetups), kSetupA);
    EXPECT_EQ(algorithm.Value(kGain), 2);
    EXPECT_EQ(listener.setups, (std::vector{kSetupB, kSetupA}));
    EXPECT_EQ(std::tuple(algorithm.changes.size(), algorithm.recalculations), std::tuple(1u, 3));
}

TEST_F(Setups, AChunkRestoresBothAndTriggersNoAction)
{
    algorithm.UpdateParamRealWorld(kGain, -1);
    algorithm.ChangeActiveSetup(kSetupB);
    algorithm.UpdateParamRealWorld(kFrequency, 440.5);
    algorithm.UpdateParamState(kAction, 0);
    algorithm.SetSetupName("Evening", kSetupB);

    SampleAlgorithm other{resources};
    other.FinishCreate();
    other.GetParam(kSecondGain)->SetRealWorldAndUpdate(5, kSetupA);
    ASSERT_EQ(other.Restore(algorithm.Chunk()), kNoErr);
    EXPECT_EQ(other.changes, (Changes{{kFrequency, 440.5}, {kSecondGain, 1.5}}));
    EXPECT_EQ(std::tuple(other.GetActiveSetup(), other.GetSetupName(kSetupB)), std::tuple(kSetupB, "Evening"));
    EXPECT_EQ(other.GetParam(kGain)->realWorld[kSetupA], -1);

    other.ChangeActiveSetup(kSetupA);
    ASSERT_EQ(other.Restore(algorithm.Chunk(true)), kNoErr);
    EXPECT_EQ(std::tuple(other.GetActiveSetup(), other.Value(kGain), other.Value(kFrequency)),
              std::tuple(kSetupA, 0, 440.5));
}

TEST_F(Setups, AChunkKeepsItsStoredForm)
{
    const uint32_t header[] = {0xCAE1FCF9, 0x5A536574, 1, 1, 0, 4};
    const double values[] = {500, 0, 63, 25, 1, 1, 625, 1.5};
    algorithm.SetSetupName("A", kSetupA);
    EXPECT_EQ(algorithm.Chunk(true), std::string(reinterpret_cast<const char*>(header), sizeof header) + 'A' +
                                         std::string(63, '\0') +
                                         std::string(reinterpret_cast<const char*>(values), sizeof values));
}

TEST_F(Setups, ADamagedChunkChangesNothing)
{
    const std::string sound = algorithm.Chunk();
    SetupImage outOfScale = *DecodeSetupImage(sound);
    outOfScale.setups[kSetupB].values[kGain].realWorld = 60;
    SetupImage ofAnotherPlugin = *DecodeSetupImage(algorithm.Chunk(true));
    ofAnotherPlugin.setups[0].values.pop_back();

    algorithm.UpdateParamRealWorld(kGain, 4);
    const std::string before = algorithm.Chunk();
    EXPECT_EQ(algorithm.Restore(EncodeSetupImage(outOfScale)), kErrDamagedData);
    EXPECT_EQ(algorithm.Restore(EncodeSetupImage(ofAnotherPlugin)), kErrDamagedData);
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        std::string damaged = sound;
        damaged[i] ^= 0x40;
        EXPECT_EQ(algorithm.Restore(damaged), kErrDamagedData) << "byte " << i;
        EXPECT_EQ(algorithm.Restore(sound.substr(0, i)), kErrDamagedData) << i << " bytes";
    }
    EXPECT_EQ(algorithm.Chunk(), before);
}

TEST_F(Setups, ABufferCarriesOneToTheOther)
{
    // As a plug-in may, with a value that it was given from outside.
    algorithm.GetParam(kGain)->SetRealWorldAndUpdate(9, kSetupA);
    const auto size = static_cast<long>(algorithm.GetSetupBufferSize());
    std::vector<long> buffer(size / sizeof(long) + 1, -1);
    ASSERT_EQ(algorithm.SaveSetupToBuffer(reinterpret_cast<char*>(buffer.data()), kSetupACode), kNoErr);
    EXPECT_EQ(buffer.back(), -1);

    EXPECT_EQ(algorithm.LoadSetupFromBuffer(buffer.data(), kSetupBCode, size - 1), kErrDamagedData);
    EXPECT_EQ(algorithm.LoadSetupFromBuffer(buffer.data(), ZCFourCC("setC"), size), kErrOutOfRange);
    EXPECT_EQ(algorithm.GetParam(kGain)->realWorld[kSetupB], 0);
    EXPECT_EQ(algorithm.LoadSetupFromBuffer(buffer.data(), kSetupBCode, size), kNoErr);
    EXPECT_EQ(algorithm.GetParam(kGain)->realWorld[kSetupB], 6);
    EXPECT_EQ(algorithm.changes, Changes{});
}

TEST_F(Setups, ARefusedChangeIsReportedAndTheRestIsRestored)
{
    const std::string chunk = algorithm.Chunk(true);
    algorithm.UpdateParamRealWorld(kGain, 4);
    algorithm.UpdateParamRealWorld(kSecondGain, 4);
    algorithm.refusedParam = kGain;
    EXPECT_EQ(algorithm.Restore(chunk), kErrNotSupported);
    EXPECT_EQ(std::tuple(algorithm.Value(kGain), algorithm.Value(kSecondGain)), std::tuple(4, 1.5));
}

TEST_F(Setups, AResetSetsTheDefaults)
{
    algorithm.UpdateParamState(kAction, 0);
    algorithm.changes.clear();
    EXPECT_EQ(algorithm.ResetToDefaults(), kNoErr);
    EXPECT_EQ(algorithm.changes, (Changes{{kGain, -3}, {kSecondGain, -3}}));
}

TEST_F(FactoryPresets, AreListedAndRead)
{
    CPresetsManager& manager = *algorithm.GetPresetsManager();
    std::string name;
    CPresetInfo* preset = nullptr;
    EXPECT_EQ(manager.GetNumFactoryPresets(&algorithm), 4u);
    EXPECT_EQ(manager.GetFactoryPresetName(&algorithm, 1, name), kNoErr);
    EXPECT_EQ(name, "Low");
    EXPECT_EQ(manager.GetFactoryPreset(&algorithm, &preset, 4), kErrOutOfRange);
    ASSERT_EQ(manager.GetFactoryPreset(&algorithm, &preset, 1), kNoErr);

    preset->SetAllLoadFlags(true);
    EXPECT_EQ(CPresetAPI::ReadPresetInfo(&algorithm, *preset, ZCFourCC("othr")), kErrNotFound);
    for (int reading = 0; reading < 2; ++reading)
        ASSERT_EQ(CPresetAPI::ReadPresetInfo(&algorithm, *preset, ZCFourCC()), kNoErr);
    ASSERT_EQ(preset->GetPresetDataVec()->size(), 1u);
    const sPresetData& data = *preset->GetPresetDataVec()->front();
    EXPECT_EQ(data.paramValues[kFrequency], 50);
    EXPECT_EQ(data.paramFlags, (std::vector<uint32_t>{1, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(FactoryPresets, AreLoadedInTurnAndAFaultyOneNotAtAll)
{
    CPresetsManager& manager = *algorithm.GetPresetsManager();
    algorithm.GetParam(kSecondGain)->SetRealWorldAndUpdate(9, kSetupA); // Out of scale, and not theirs to touch.
    EXPECT_EQ(manager.LoadPresetFromCurrentPresetSection(&algorithm, false), kErrBadDescription);
    EXPECT_EQ(manager.LoadPresetFromCurrentPresetSection(&algorithm, true), kNoErr);
    EXPECT_EQ(manager.LoadPresetFromCurrentPresetSection(&algorithm, true), kNoErr);
    EXPECT_EQ(manager.LoadPresetFromCurrentPresetSection(&algorithm, true), kErrOutOfRange);
    EXPECT_EQ(manager.GetCurrentPreset().GetPresetName(), "Low");
    EXPECT_EQ(algorithm.changes, (Changes{{kGain, 6}, {kFrequency, 50}}));

    CPresetInfo saved;
    ASSERT_EQ(manager.SavePresetFromPlugin(&algorithm, saved), kNoErr);
    algorithm.ResetToDefaults();
    ASSERT_EQ(manager.LoadPresetToPlugin(&algorithm, saved), kNoErr);
    EXPECT_EQ(std::tuple(algorithm.Value(kGain), algorithm.Value(kFrequency)), std::tuple(6, 50));
}

TEST_F(FactoryPresets, AreSharedByCopiesOfTheManagerThatOutliveEachOther)
{
    auto first = std::make_unique<CPresetsManager>(*algorithm.GetPresetsManager());
    ASSERT_EQ(first->GetNumFactoryPresets(&algorithm), 4u);
    CPresetsManager second = *first;
    CPresetInfo* fromFirst = nullptr;
    CPresetInfo* fromSecond = nullptr;
    first->GetFactoryPreset(&algorithm, &fromFirst, 1);
    first.reset();
    ASSERT_EQ(second.GetFactoryPreset(&algorithm, &fromSecond, 1), kNoErr);
    EXPECT_EQ(fromSecond, fromFirst);
    EXPECT_EQ(fromSecond->GetPresetName(), "Low");
}

TEST_F(FactoryPresets, ASavedPresetIsNumberedUntilItsNameIsUnique)
{
    struct Manager : CPresetsManager
    {
        using CPresetsManager::SaveMenu_PreparePresetUniqueName;
    } manager;
    CPresetInfo saved;
    CPresetInfo others[3];
    for (const auto& [preset, name] : {std::pair{&saved, "Night"}, {&others[0], "Night"}, {&others[1], "Night 2"}})
        preset->SetPresetName(name);
    std::vector<CPresetInfo*> list{&saved, &others[0], nullptr, &others[1], &others[2]};

    bool renamed = false;
    EXPECT_EQ(manager.SaveMenu_PreparePresetUniqueName(&algorithm, saved, list, renamed), kNoErr);
    EXPECT_EQ(std::tuple(saved.GetPresetName(), renamed), std::tuple("Night 3", true));
    manager.SaveMenu_PreparePresetUniqueName(&algorithm, saved, list, renamed);
    EXPECT_EQ(std::tuple(saved.GetPresetName(), renamed), std::tuple("Night 3", false));
}

TEST(PresetData, IsComparedByWhatBothRecordsHold)
{
    sPresetData reference{nullptr};
    reference.paramValues = {1.0, 2.0};
    reference.pluginSpecific.push_back(std::make_unique<sPluginSpecific>());
    const auto isSameAfter = [&](auto change) {
        sPresetData changed = reference;
        change(changed);
        return sPresetData::IsSameData(reference, changed);
    };

    EXPECT_TRUE(isSameAfter([](sPresetData& data) { data.paramValues.push_back(3.0); }));
    EXPECT_TRUE(isSameAfter([](sPresetData& data) { data.controlData.resize(++data.numParametersData); }));
    EXPECT_FALSE(isSameAfter([](sPresetData& data) { data.paramValues[1] = 5.0; }));
    EXPECT_FALSE(isSameAfter([](sPresetData& data) { data.identity[1] = 0; }));
    EXPECT_FALSE(isSameAfter([](sPresetData& data) { data.pluginSpecificXML.SetText("x"); }));
    EXPECT_FALSE(isSameAfter([](sPresetData& data) { data.ClearPluginSpecific(); }));
    EXPECT_FALSE(isSameAfter([](sPresetData& data) {
        data.pluginSpecific[0]->GetDescriptorMap().push_back({"a", "b"});
    }));

    reference.paramValues[0] = NAN;
    EXPECT_FALSE(sPresetData::IsSameData(reference, reference));
}

TEST(PresetData, AnAssignedRecordHoldsPluginSpecificDataOfItsOwn)
{
    auto source = std::make_unique<sPresetData>(nullptr);
    for (const char* name : {"first", "second"})
        source->pluginSpecific.emplace_back(std::make_unique<sPluginSpecific>())
            ->GetDescriptorMap()
            .push_back({name, "1"});
    sPresetData target{nullptr};
    for (int i = 0; i < 3; ++i)
        target.pluginSpecific.push_back(std::make_unique<sPluginSpecific>());

    target = *source;
    const sPresetData copy = *source;
    source.reset();
    ASSERT_EQ(target.GetNumPluginSpecific(), 2u);
    EXPECT_NE(target.pluginSpecific[1], copy.pluginSpecific[1]);
    EXPECT_TRUE(sPresetData::IsSameData(target, copy));
    EXPECT_STREQ(target.pluginSpecific[1]->GetDescriptorMap().at(0).first.c_str(), "second");
}

TEST(PresetInfo, ACopyOutlivesItsSourceAndFlagsWrapRound)
{
    auto source = std::make_unique<CPresetInfo>();
    source->SetPresetData(std::make_unique<sPresetData>(source.get()).release());
    source->SetFlag(EPresetInfoFlags{35}, true);
    CPresetInfo copy = *source;
    source.reset();
    EXPECT_EQ(copy.GetPresetDataVec()->at(0)->owner, &copy);
    EXPECT_TRUE(copy.GetFlag(EPresetInfoFlags{3}));
    copy.SetFlag(EPresetInfoFlags{3}, false);
    EXPECT_FALSE(copy.GetFlag(EPresetInfoFlags{35}));
}

TEST_F(Undo, GoesBackAndForthAsFarAsItsLevel)
{
    for (const char* name : {"1", "2", "3", "4"})
        SetGain(name[0] - '0', name);
    EXPECT_EQ(std::tuple(history.GetUndoCommandName(0), history.GetUndoCommandName(3)), std::tuple("4", ""));

    algorithm.changes.clear();
    for (int i = 0; i < 4; ++i)
        history.Undo();
    history.Redo();
    EXPECT_EQ(algorithm.changes, (Changes{{kGain, 3}, {kGain, 2}, {kGain, 1}, {kGain, 2}}));
    EXPECT_EQ(history.GetRedoCommandName(0), "3");

    SetGain(5);
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(Undo, SkipsARepeatedStateAndTakesThePendingEvents)
{
    SetGain(0);
    history.addEvent("drag");
    history.addEvent("drag");
    history.addEvent("wheel");
    EXPECT_EQ(history.getNumPendingEvents(), 2u);
    SetGain(1);
    EXPECT_EQ(std::tuple(history.GetUndoStackSize(), history.getNumPendingEvents()), std::tuple(1u, 0u));
}

TEST_F(Undo, ARepeatedStateStillStartsANewBranch)
{
    SetGain(0);
    history.InsertCommand(std::make_unique<ZCUndoCommandPreset>("Later", algorithm).release(),
                          EInsertToStackType::Always);
    history.Undo();
    history.SetClean();
    SetGain(1);
    EXPECT_EQ(std::tuple(history.GetUndoStackSize(), history.CanRedo(), history.IsDirty()),
              std::tuple(1u, false, true));
    history.Undo();
    EXPECT_FALSE(history.IsDirty());
}

TEST_F(Undo, KeepsValuesThatLieOutsideTheirScale)
{
    for (const SampleParameter param : {kGain, kSecondGain})
        algorithm.GetParam(param)->SetRealWorldAndUpdate(9, kSetupA);
    SetGain(1);
    history.Undo();
    EXPECT_EQ(algorithm.changes, (Changes{{kGain, 1}, {kGain, 9}}));
}

// A GUI marks its history clean when a preset has been loaded.
TEST_F(Undo, IsNotAnnouncedAsALoadedPreset)
{
    struct Listener : ZCAlgorithmListener
    {
        void PresetLoaded() override { ++loads; }
        int loads = 0;
    } listener;
    algorithm.Broadcaster()->insert(&listener);
    SetGain(1);
    history.Undo();
    history.Redo();
    EXPECT_EQ(listener.loads, 0);

    algorithm.Restore(algorithm.Chunk(true));
    algorithm.GetPresetsManager()->LoadPresetFromCurrentPresetSection(&algorithm, true);
    EXPECT_EQ(listener.loads, 2);
}

TEST_F(Undo, IsCleanOnlyInTheStateThatWasMarked)
{
    SetGain(1);
    history.SetClean();
    history.Undo();
    EXPECT_TRUE(history.IsDirty());
    history.Redo();
    EXPECT_FALSE(history.IsDirty());

    history.Undo();
    SetGain(2);
    EXPECT_TRUE(history.IsDirty());
    history.Undo();
    EXPECT_TRUE(history.IsDirty());
}

TEST_F(Undo, ACopyKeepsTheCommandsAlive)
{
    SetGain(1);
    ZCUndoManager copy = history;
    history = ZCUndoManager();
    copy.Undo();
    EXPECT_EQ(algorithm.Value(kGain), 0);
}

} // namespace
