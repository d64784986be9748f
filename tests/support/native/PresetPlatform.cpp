// The native build has no clipboard and no MSXML.
#include "presets/model/ClipboardFormats.h"
#include "presets/model/VexoAudioPresetSet.h"

void RegisterPresetClipboardFormats() {}

// As on Windows when the parser cannot be created.
bool CVexoAudioPresetSet::ReadXml(std::string_view, const char*)
{
    return false;
}
