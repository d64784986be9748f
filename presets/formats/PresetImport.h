// Turns registry text, or a buffer or file in any other preset format, into new preset sets.
//
// An import only appends to the caller's list, and answers whether it did. Each lets the exceptions of
// CVexoAudioPresetSet::ReadXml through.
#pragma once

#include "presets/model/VexoAudioPresetSet.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Tries registry text, then CVexoAudioPresetSet::LoadBuffer. The source name may be null.
bool LoadPresetSets(const void* data, const char* sourceName, size_t size, PresetSetList& sets);
bool LoadPresetSetsFromFile(const char* path, PresetSetList& sets);

// Reads the registry editor's narrow export format: a set for each default-preset value that holds presets, then one
// set for all loose parameter values, with a preset for each key.
bool ParseRegistryText(std::string_view text, PresetSetList& sets);

// "product key - value name", or nothing when the section is no product's default-presets key.
std::string MakeRegistryBlobSetName(std::string_view sectionName, std::string_view valueName);
// Null when no reader accepts the bytes or they hold no preset.
std::unique_ptr<CVexoAudioPresetSet> ReadRegistryBlobSet(std::string displayName, std::span<const uint8_t> bytes);

// True for "DefaultPreset" alone, in exactly these letters.
bool IsDefaultPresetName(std::string_view name);
// False only for "*".
bool IsNotWildcard(std::string_view name);
