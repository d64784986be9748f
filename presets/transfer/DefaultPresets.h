// The products' factory presets in the registry: one value for each set, named "DefaultPreset" and the name that the
// set was registered under, in any format that CVexoAudioPresetSet::LoadBuffer knows. Paths are below
// HKEY_LOCAL_MACHINE. Every function that takes a slot answers false for one that names no product.
#pragma once

#include "Platform/Vista/Shared/registry/ProductSlots.h"
#include "presets/model/VexoAudioPresetSet.h"

#include <string>
#include <vector>

// Null for a slot that names no product. The text lasts as long as the program.
const char* GetDefaultPresetsKeyPathBySlot(ProductSlot slot);

// Both gather the presets of every default-preset value, and the header of the last, and answer whether the last could
// be loaded. The set's earlier presets stay until a value loads.
bool LoadDefaultPresetsFromKey(CVexoAudioPresetSet& set, const std::string& keyPath);
bool LoadDefaultPresetsBySlot(ProductSlot slot, CVexoAudioPresetSet& set);

// Both replace the set by the one value of that registration name. A missing value leaves the set untouched.
bool LoadDefaultPresetValue(const std::string& keyPath, CVexoAudioPresetSet& set, const std::string& suffix);
bool LoadDefaultPresetFromRegistry(ProductSlot slot, CVexoAudioPresetSet& set, const std::string& suffix);

// Appends the name of every value of the type's key, less the length of "DefaultPreset", whatever it begins with.
// False for a type that has no such key.
bool ListDefaultPresetNames(EAPOType type, std::vector<std::string>& names);

// Registers the set under the empty name, through the control API. That reverts all of the user's values.
bool SaveDefaultPresetsBySlot(const CVexoAudioPresetSet& set, ProductSlot slot);
