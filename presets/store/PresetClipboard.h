// Exchanges preset sets with other programs through the clipboard. The owner is the window that holds the clipboard
// open during the call. A paste takes the first format on offer: parameters, presets, output modes, Unicode text.
#pragma once

#include "presets/model/ClipboardFormats.h"
#include "presets/model/VexoAudioPresetSet.h"

#include <windows.h>

bool IsPresetClipboardFormatAvailable(PresetClipboardKind kind);
// The format that a paste would take, or 0.
UINT GetAvailablePresetClipboardFormat();

// Places the set's bank blob. The clipboard is emptied only once the data is ready to go there.
bool CopyPresetSetToClipboard(PresetClipboardKind kind, const CVexoAudioPresetSet& set, HWND owner);

// Reads whatever it finds as a bank blob, so even text, which fails, clears the set.
bool PastePresetSetFromClipboard(CVexoAudioPresetSet& set, HWND owner);
// Hands whatever it finds to LoadPresetSets, and lets its exceptions through.
bool PastePresetSetsFromClipboard(HWND owner, PresetSetList& sets);
