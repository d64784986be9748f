// Lets a client that knows nothing of presets switch both render effects with two numbers.
#pragma once

#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include <memory>

// Sound modes come in groups of ten. The position is 0 to 9 within the current group, or kSoundPositionOff.
inline constexpr uint32_t kSoundPositionParameter = 1;
inline constexpr uint32_t kOutputModeParameter = 2;
inline constexpr int32_t kSoundPositionOff = -1;

class COssinGUI final : public CZarvoVexoAudioGeneric
{
public:
    ~COssinGUI() override;

    // The arguments go to both APO controllers. The modes on offer are those that have presets now.
    bool Initialize(const char* name, uint32_t initFlags, const char* extraText) override;
    bool Uninitialize() override;

    // The value loses its fraction. True for a known id and a value that fits an integer, whether or not it names a
    // mode.
    bool SetParameter(uint32_t id, double value) override;
    bool GetParameter(uint32_t id, double* value) override;

    // Calls back only when the active mode or its type has changed.
    bool RegisterChangeNotification(uint32_t reserved, ParameterChangeCallback callback, void* context) override;
    bool MakeOwedEnds() override;

private:
    static void OnParameterChange(uint32_t id, double value, void* self);

    PresetKey ReadActiveKey();
    void BuildSoundMap();
    void UpdateTypes(bool off);
    void SelectSoundPosition(int32_t position);
    void RememberSoundPosition(int32_t position);
    void SelectOutputMode(OutputMode output);

    // Both exist or neither does.
    std::unique_ptr<CZarvoFXImpl> m_main;
    std::unique_ptr<CZarvoFXImpl> m_second;
    ModeMap m_soundMap; // the modes whose main preset has a name
    ParameterChangeCallback m_callback = nullptr;
    void* m_context = nullptr;
    PresetKey m_lastReported;
};
