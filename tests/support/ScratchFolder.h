// An empty folder for one test, removed with all it holds.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class ScratchFolder
{
public:
    ScratchFolder()
        : m_path{std::filesystem::temp_directory_path() / ("VexoAudioTest" + std::to_string(GetCurrentProcessId()))}
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directory(m_path);
    }
    ScratchFolder(const ScratchFolder&) = delete;

    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string PathOf(const std::string& name) const { return (m_path / name).string(); }

    // Answers the file's path.
    std::string Write(const std::string& name, const std::string& content) const
    {
        std::ofstream{m_path / name, std::ios::binary} << content;
        return PathOf(name);
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream file{m_path / name, std::ios::binary};
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    std::set<std::string> List() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{m_path})
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};
