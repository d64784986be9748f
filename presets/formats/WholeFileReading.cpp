/*
 * Measures a file by seeking to its end, then reads it into a local buffer that replaces the
 * caller's only once every byte has arrived.
 */
#include "presets/formats/WholeFile.h"

#include <fstream>

bool ReadWholeFile(const char* path, ByteBuffer& content)
{
    if (!path || !*path)
        return false;

    std::ifstream file{path, std::ios::binary};
    // After a failed open or seek, tellg gives -1, which the length test refuses.
    const std::streamoff length = file.seekg(0, std::ios::end).tellg();
    if (length <= 0 || static_cast<uint64_t>(length) > content.max_size())
        return false;

    ByteBuffer bytes(static_cast<size_t>(length));
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length)))
        return false;
    content = std::move(bytes);
    return true;
}
