// File paths, and the records of a file dialog.
#pragma once

#include "framework/core/ValueTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zvFM
{

// Valid when it is not empty; the file need not exist.
class ZARVO_API ZCStPath : public ZUValidatable
{
public:
    ZCStPath();
    explicit ZCStPath(std::wstring text);
    ZCStPath(const ZCStPath&);
    ZCStPath& operator=(const ZCStPath&);
    ~ZCStPath() override;

    const std::wstring& GetText() const;

protected:
    bool IsValidSelf() const override;

private:
    std::wstring m_text;
};

// A path within the file cache.
class ZARVO_API ZCStCachePath : public ZCStPath
{
public:
    using ZCStPath::ZCStPath;
    ZCStCachePath();
    ZCStCachePath(const ZCStCachePath&);
    ZCStCachePath& operator=(const ZCStCachePath&);
    ~ZCStCachePath() override;
};

struct ZARVO_API ZCDialogCreationOptions
{
    struct FileType
    {
        std::string description;
        std::string pattern;
        uint32_t reserved[2] = {};
    };

    ZCDialogCreationOptions();
    ZCDialogCreationOptions(const ZCDialogCreationOptions&);
    ZCDialogCreationOptions& operator=(const ZCDialogCreationOptions&);
    ~ZCDialogCreationOptions();

    std::vector<FileType> entries;
    uint32_t reserved1 = 0;
    std::string reservedTexts[3];
    ZCStPath path;
    uint32_t reserved2 = 0;
};

struct ZARVO_API ZCDialogReply
{
    ZCDialogReply();
    ZCDialogReply(const ZCDialogReply&);
    ZCDialogReply& operator=(const ZCDialogReply&);
    ~ZCDialogReply();

    ZCStPath path;
    bool accepted = false;
};

} // namespace zvFM
