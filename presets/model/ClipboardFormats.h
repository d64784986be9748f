// The three private clipboard formats. Each carries a whole set as a bank blob; they differ only in name.
#pragma once

#include <cstdint>

// Any other value stands for the clipboard format of that number.
enum class PresetClipboardKind : int32_t
{
    Parameters = 1,
    Presets = 2,
    OutputModes = 3,
};

// The model's one call of the platform, made by every construction of a preset set.
void RegisterPresetClipboardFormats();

// The kind's format number, which is 0 until the formats have been registered.
uint32_t GetPresetClipboardFormat(PresetClipboardKind kind);
