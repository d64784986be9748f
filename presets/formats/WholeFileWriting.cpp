#include "presets/formats/WholeFile.h"

#include "Platform/Common/Text.h"
#include "Platform/Win32/Handles.h"

#include <limits>

namespace
{

// A file of our own in the target's folder, so that moving it there is a rename. It is deleted unless it was moved.
class StagingFile
{
public:
    explicit StagingFile(std::string_view target)
    {
        constexpr int kAttempts = 100;
        // The name is short, and not the target's with a suffix, which might no longer fit in MAX_PATH.
        const std::string folder{target.substr(0, target.find_last_of("\\/:") + 1)};
        for (int attempt = 0; attempt < kAttempts; ++attempt)
        {
            const std::string path = folder + FormatText("~%lx.%d", GetCurrentThreadId(), attempt);
            m_file = OwnFile(
                CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (m_file)
                m_path = path;
            if (m_file || GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
    }

    ~StagingFile()
    {
        m_file.Reset();
        if (!m_path.empty())
            DeleteFileA(m_path.c_str());
    }

    // True once the bytes are on the disk.
    bool Write(const void* data, DWORD size)
    {
        DWORD written = 0;
        return m_file && WriteFile(m_file.Get(), data, size, &written, nullptr) && written == size &&
               FlushFileBuffers(m_file.Get());
    }

    bool MoveTo(const char* target)
    {
        // On a network share the close can be where a failed write shows.
        if (!CloseChecked(m_file) ||
            !MoveFileExA(m_path.c_str(), target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        m_path.clear();
        return true;
    }

private:
    UniqueHandle m_file;
    std::string m_path;
};

} // namespace

bool WriteWholeFile(const char* path, const void* data, size_t size)
{
    if (!path || !*path || !data || size == 0 || size > std::numeric_limits<DWORD>::max())
        return false;

    StagingFile file{path};
    return file.Write(data, static_cast<DWORD>(size)) && file.MoveTo(path);
}
