// Moves a whole file to or from memory. Both refuse a null or empty path, and a file of no bytes.
#pragma once

#include "presets/model/VexoAudioPreset.h"

#include <cstddef>

// False leaves the buffer as it was.
bool ReadWholeFile(const char* path, ByteBuffer& content);

// Writes beside the path and then replaces it. False leaves an earlier file whole, and no other behind.
bool WriteWholeFile(const char* path, const void* data, size_t size);
