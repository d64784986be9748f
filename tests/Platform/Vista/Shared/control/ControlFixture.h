// What the tests of the control API share: a handle's owner, the main effect's keys and a small bank of presets.
#pragma once

#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "tests/support/EffectProcess.h"
#include "tests/support/Presets.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline constexpr uint32_t kBypass = 1;
inline constexpr uint32_t kBass = 4;
inline constexpr uint32_t kVolume = 20;
inline constexpr uint32_t kLeveler = 153;

inline const std::string kProducts = "SOFTWARE\\Zarvo Audio\\";
inline const std::string kGeneral = kProducts + "VexoAudio\\General";
inline const std::string kDefaults = kProducts + "VexoAudio\\Presets\\Default";

// ModeKey("0,1") is the user's key of output 0, sound mode 1.
inline std::string ModeKey(const std::string& mode)
{
    return kProducts + "VexoAudio\\Presets\\User\\Mode " + mode + ",0";
}

// The values that a key holds; 0 without the key.
inline DWORD ValuesIn(const std::string& path)
{
    UniqueKey key;
    DWORD values = 0;
    if (OpenRegistryKey(HKEY_LOCAL_MACHINE, path, KEY_QUERY_VALUE, key) == ERROR_SUCCESS)
        RegQueryInfoKeyA(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr);
    return values;
}

class Handle
{
public:
    explicit Handle(const char* typeName = "APORenderGFX") : m_fx{ZarvoFX_Initialize(typeName)} {}
    operator ZARVOFX() const { return m_fx.Get(); }
    void Close() { m_fx.Reset(); }

private:
    UniqueZarvoFX m_fx;
};

// What a getter stored, or nothing when it answered false.
template <typename T, typename Getter>
std::optional<T> Ask(Getter get)
{
    T value{};
    return get(&value) ? std::optional{value} : std::nullopt;
}

inline std::optional<double> Running(ZARVOFX fx, uint32_t id)
{
    return Ask<double>([&](double* value) { return ZarvoFX_GetParameter(fx, id, value); });
}

// An event that the test holds open, as another party would.
class NamedEvent
{
public:
    explicit NamedEvent(const std::string& name) : m_event{CreateEventA(nullptr, TRUE, FALSE, name.c_str())} {}
    HANDLE Get() const { return m_event.Get(); }

    // Whether it has been set since the last call.
    bool Take() const { return WaitForSingleObject(Get(), 0) == WAIT_OBJECT_0 && ResetEvent(Get()); }

private:
    UniqueHandle m_event;
};

inline ByteBuffer BankOf(const CVexoAudioPresetSet& set)
{
    ByteBuffer blob;
    EXPECT_TRUE(set.WriteBankBlob(blob));
    return blob;
}

inline RawValue Binary(const ByteBuffer& bytes)
{
    return {REG_BINARY, {bytes.begin(), bytes.end()}};
}

// The defaults are "Movie" with "Night" on output 0, and "Phones" on output 1. No catalogue knows the id 5000.
inline ByteBuffer TestBank()
{
    constexpr uint16_t kDefault = 1;
    CVexoAudioPresetSet set;
    PresetSetHeader header;
    header.outputModes = {{1, "Headphones"}, {0, "Speakers"}};
    set.SetHeader(header);

    set.AddPreset(MakePreset({0, 0, 0}, {{kBypass, 0}, {kBass, 10}, {kLeveler, 0}, {5000, 7}}, "Music"))
        .SetChunk(0, {'m', 'u'});
    set.AddPreset(MakePreset({0, 0, 0x1}, {{kBypass, 1}}, "Off"));
    set.AddPreset(MakePreset({0, 0, 0x2}, {{kBass, 0}}, "Thin"));
    set.AddPreset(MakePreset({0, 2, 0}, {{kBypass, 0}, {kBass, 20}, {kLeveler, 0}}, "Movie")).SetFlags(kDefault);
    set.AddPreset(MakePreset({0, 2, 0x4}, {{kLeveler, 1}}, "Night")).SetFlags(kDefault);
    set.AddPreset(MakePreset({1, 1, 0}, {{kBypass, 0}, {kBass, 30}, {kLeveler, 1}}, "Phones")).SetFlags(kDefault);
    return BankOf(set);
}

inline bool Register(ZARVOFX fx, const ByteBuffer& blob, const char* name = "")
{
    return ZarvoFX_Preset_RegisterMem(fx, blob.data(), static_cast<uint32_t>(blob.size()), name, 0);
}

// The stand-in effect, without presets, and a handle on it.
class WithEffect : public testing::Test
{
protected:
    CleanProductKeys keys;
    EffectProcess effect{{.samplePresets = false}};
    Handle fx;
    NamedEvent parameterChanged{"Global\\ParameterChangeNotification0"};
    NamedEvent presetChanged{"Global\\PresetChangeNotification0"};
};
