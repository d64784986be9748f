// The panel's parameters by index, in the order of resources/xml/ParameterList.xml. Hosts use these numbers too.
#pragma once

#include <cstdint>

enum PanelParameter : uint32_t
{
    PARAM_MINIMIZE,
    PARAM_CLOSE,
    PARAM_ZARVO_WEB,
    PARAM_LABEL_SPEAKERS,   // The sound-mode selector.
    PARAM_VEXOAUDIO_ACTIVE, // 1 while the effects are bypassed.
    PARAM_BASS_ACTIVE,
    PARAM_BASS_INTENSITY,
    PARAM_TREBLE_ACTIVE,
    PARAM_TREBLE_INTENSITY,
    PARAM_STEREO_ACTIVE,
    PARAM_STEREO_INTENSITY,
    PARAM_VOLUME_ACTIVE,
    PARAM_DIALOG_ACTIVE,
    PARAM_DIALOG_INTENSITY,
    PARAM_LEVELER_ACTIVE,
    PARAM_LEVELER_NORMAL,
    PARAM_LEVELER_MIDNIGHT,
    PARAM_RESET,
    PARAM_EQ_ACTIVE,
    PARAM_BAND_1_STATE,
    PARAM_BAND_1_TYPE,
    PARAM_BAND_1_GAIN,
    PARAM_BAND_1_FREQ,
    PARAM_BAND_1_Q,
    PARAM_BAND_2_STATE,
    PARAM_BAND_2_TYPE,
    PARAM_BAND_2_GAIN,
    PARAM_BAND_2_FREQ,
    PARAM_BAND_2_Q,
    PARAM_BAND_3_STATE,
    PARAM_BAND_3_TYPE,
    PARAM_BAND_3_GAIN,
    PARAM_BAND_3_FREQ,
    PARAM_BAND_3_Q,
    PARAM_BAND_4_STATE,
    PARAM_BAND_4_TYPE,
    PARAM_BAND_4_GAIN,
    PARAM_BAND_4_FREQ,
    PARAM_BAND_4_Q,
    PARAM_BAND_5_STATE,
    PARAM_BAND_5_TYPE,
    PARAM_BAND_5_GAIN,
    PARAM_BAND_5_FREQ,
    PARAM_BAND_5_Q,
    PARAM_GRAPH_PEQ,
    PARAM_VU_OUT_L,
    PARAM_VU_OUT_R,
    PARAM_PRESET_CHANGE_NOTIFICATION,    // Set by the host when the preset-change event fires.
    PARAM_PARAMETER_CHANGE_NOTIFICATION, // Likewise for the parameter-change event.
    PARAM_LAUNCH_VEXOAUDIO_TAMSK,
    PARAM_LOGO_VEXO_AUDIO,
    PARAM_LOGO_VEXO_VOLUME_SD,
    PARAM_LABEL_LAUNCHER_TEXT,
    PARAM_LOGO_VEXO_SPEECH,
    kPanelParameterCount
};

// The parameters of one equaliser band, in the order in which they follow each other.
enum class BandField : uint32_t
{
    State,
    Type,
    Gain,
    Frequency,
    Q
};

inline constexpr int kBandCount = 5;
inline constexpr uint32_t kParametersPerBand = PARAM_BAND_2_STATE - PARAM_BAND_1_STATE;

constexpr bool IsBandParameter(uint32_t parameter)
{
    return parameter >= PARAM_BAND_1_STATE && parameter <= PARAM_BAND_5_Q;
}

// Bands count from 0.
constexpr uint32_t BandParameter(int band, BandField field)
{
    return PARAM_BAND_1_STATE + kParametersPerBand * static_cast<uint32_t>(band) + static_cast<uint32_t>(field);
}

constexpr int BandOf(uint32_t bandParameter)
{
    return static_cast<int>((bandParameter - PARAM_BAND_1_STATE) / kParametersPerBand);
}

constexpr BandField FieldOf(uint32_t bandParameter)
{
    return static_cast<BandField>((bandParameter - PARAM_BAND_1_STATE) % kParametersPerBand);
}

// The switches besides the master switch that decide which sub-presets are in force.
constexpr bool IsTypeParameter(uint32_t parameter)
{
    return parameter == PARAM_VOLUME_ACTIVE || parameter == PARAM_LEVELER_ACTIVE || parameter == PARAM_LEVELER_NORMAL ||
           parameter == PARAM_LEVELER_MIDNIGHT;
}
