// Finding a file beside the host program or in the system folder.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

using PathBuffer = char[MAX_PATH];

enum class SearchFolder
{
    Host = 0,
    System = 1,
};

std::optional<size_t> FindLastPathSeparator(std::string_view path);

// Appends as much of the text as fits.
void AppendToPath(PathBuffer& path, std::string_view text);

// Writes the file's full path only when the file exists, and answers whether the buffer then holds a path.
bool FindFileInFolder(SearchFolder folder, std::string_view fileName, PathBuffer& foundPath);
