// The one way in for a file or a buffer of unknown format.
#include "Platform/Common/Text.h"
#include "presets/formats/TextScanner.h"
#include "presets/formats/WholeFile.h"
#include "presets/model/VexoAudioPresetSet.h"

// The set is left canonical only when a reader accepted. An exception from ReadXml passes through
// here before that step.
bool CVexoAudioPresetSet::LoadBuffer(const void* data, size_t size, const char* sourceName)
{
    const std::string_view text = TextOfBuffer(data, size);
    // The first reader to accept ends the chain. ReadRecordBlob checks its head before it clears,
    // so bytes of another format reach the later readers with the set still as it was.
    const bool accepted = ReadRecordBlob(data, size, sourceName, true) || ReadXml(text, sourceName) ||
                          ReadInfBlobLines(text) || ReadInfValueLines(text) || ReadBankBlob(data, size, true);
    if (!accepted)
        return false;

    for (const auto& preset : m_presets)
        preset->Canonicalize();
    return true;
}

bool CVexoAudioPresetSet::LoadFile(const char* path)
{
    ByteBuffer content;
    if (!ReadWholeFile(path, content))
    {
        m_errorText = std::string{"Failed to open file: "} + OrEmpty(path);
        return false;
    }
    return LoadBuffer(content.data(), content.size(), path);
}
