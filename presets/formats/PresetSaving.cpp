// Saves a set as a file, in one of the three formats that it can be written in.
#include "presets/formats/WholeFile.h"
#include "presets/model/VexoAudioPresetSet.h"

bool CVexoAudioPresetSet::SaveRecordBlobFile(const char* path) const
{
    ByteBuffer blob;
    return WriteRecordBlob(blob) && WriteWholeFile(path, blob.data(), blob.size());
}

bool CVexoAudioPresetSet::SaveBankBlobFile(const char* path) const
{
    ByteBuffer blob;
    return WriteBankBlob(blob) && WriteWholeFile(path, blob.data(), blob.size());
}

bool CVexoAudioPresetSet::SaveCsvFile(const char* path, uint32_t subPresetMask) const
{
    ByteBuffer table;
    return WriteCsv(table, subPresetMask) && WriteWholeFile(path, table.data(), table.size());
}
