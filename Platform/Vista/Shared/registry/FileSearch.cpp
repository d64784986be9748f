#include "Platform/Vista/Shared/registry/FileSearch.h"

#include "Platform/Common/Text.h"
#include "Platform/Win32/Module.h"

#include <shlobj.h>
#include <shlwapi.h>

namespace
{

// With its closing backslash; empty when there is no such folder.
std::string FolderPath(SearchFolder folder)
{
    if (folder == SearchFolder::Host)
        return ModuleFolder(nullptr);

    PathBuffer path = "";
    if (folder == SearchFolder::System && SHGetSpecialFolderPathA(nullptr, path, CSIDL_SYSTEM, FALSE))
        AppendToPath(path, "\\");
    return path;
}

} // namespace

std::optional<size_t> FindLastPathSeparator(std::string_view path)
{
    const size_t position = path.rfind('\\');
    return position == std::string_view::npos ? std::nullopt : std::optional{position};
}

void AppendToPath(PathBuffer& path, std::string_view text)
{
    CopyText(std::span{path}.subspan(BoundedText(path).size()), text);
}

bool FindFileInFolder(SearchFolder folder, std::string_view fileName, PathBuffer& foundPath)
{
    const std::string folderPath = FolderPath(folder);
    // A folder whose path cannot be had must not turn into the current one.
    const bool lost = folderPath.empty() && (folder == SearchFolder::Host || folder == SearchFolder::System);
    const std::string path = folderPath + std::string{fileName};
    if (!lost && path.size() < MAX_PATH && PathFileExistsA(path.c_str()))
        CopyText(foundPath, path);
    return foundPath[0] != '\0';
}
