#include "presets/model/ClipboardFormats.h"

#include <windows.h>

#include <atomic>

namespace
{

struct RegisteredFormat
{
    PresetClipboardKind kind;
    const char* name;
    std::atomic<UINT> number{0};
};

constinit RegisteredFormat g_formats[] = {
    {PresetClipboardKind::Presets, "VexoAudioPresets"},
    {PresetClipboardKind::Parameters, "VexoAudioPresetParameters"},
    {PresetClipboardKind::OutputModes, "VexoAudioOutputModes"},
};

} // namespace

void RegisterPresetClipboardFormats()
{
    for (RegisteredFormat& format : g_formats)
    {
        // A name keeps its number for the whole session, so the system is asked only until it has answered.
        if (format.number == 0)
            format.number = RegisterClipboardFormatA(format.name);
    }
}

uint32_t GetPresetClipboardFormat(PresetClipboardKind kind)
{
    for (const RegisteredFormat& format : g_formats)
    {
        if (format.kind == kind)
            return format.number;
    }
    return static_cast<uint32_t>(kind);
}
