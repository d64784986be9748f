// The validators: each holds a preset set against the rules of one product and returns a report, one line ending in
// CR LF for every broken rule. An empty report means that the set passed. Every rule runs, whatever came before.
//
// A validator that may change the set leaves the presets that it compares in canonical order. They share buffers and
// the parameter catalogue, so only one thread may validate at a time.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstdint>
#include <string>

// The main effect 3.x with five fixed modes: Movie, Music, Web, Headphones and External Speakers.
std::string ValidateAudio3FixedLayout(const CVexoAudioPresetSet& set);

// The main effect 3.x with seven output modes. No set passes the first two, nor the third when it asks for VolumeOff:
// every preset must hold VAAP_BYPASS_ALL, but in output modes 1 to 6 VolumeOff must hold just seven other parameters.
std::string ValidateAudio3(const CVexoAudioPresetSet& set);
// The variant chooses the names of the sound modes, and the two sound modes that must hold the same parameters.
std::string ValidateAudio3Named(const CVexoAudioPresetSet& set, int32_t variant);
std::string ValidateAudio3Modes(const CVexoAudioPresetSet& set, int32_t soundModeCount, int32_t subPresetCount);

// The main presets of output mode 0 must carry the five names of a list, in any order and any case.
std::string ValidateSoundModeNames(const CVexoAudioPresetSet& set, bool secondList);

// The main effect 4.x. With upmixing, any sound mode may be the default, and the first sub-preset turns upmixing off.
std::string ValidateVexoAudio4Presets(CVexoAudioPresetSet& set);
std::string ValidateVexoAudio4UpmixPresets(CVexoAudioPresetSet& set);

// The voice effect with the sound modes Private Chat, Conference Call and Noisy Background.
std::string ValidateVoiceV1(CVexoAudioPresetSet& set);
std::string ValidateVoiceV2(CVexoAudioPresetSet& set);
// The voice effect with the sound modes Video, Music and Voice.
std::string ValidateThreeModeVoice(CVexoAudioPresetSet& set);

// Any set: outside discrete mode, the left and right bands of the first equaliser must agree.
std::string ValidateEqLeftRight(const CVexoAudioPresetSet& set);
