#include "framework/core/Paths.h"

#include <utility>

namespace zvFM
{

ZCStPath::ZCStPath() = default;
ZCStPath::ZCStPath(const ZCStPath&) = default;
ZCStPath& ZCStPath::operator=(const ZCStPath&) = default;
ZCStPath::~ZCStPath() = default;

ZCStPath::ZCStPath(std::wstring text) : m_text(std::move(text)) {}

const std::wstring& ZCStPath::GetText() const
{
    return m_text;
}

bool ZCStPath::IsValidSelf() const
{
    return !m_text.empty();
}

ZCStCachePath::ZCStCachePath() = default;
ZCStCachePath::ZCStCachePath(const ZCStCachePath&) = default;
ZCStCachePath& ZCStCachePath::operator=(const ZCStCachePath&) = default;
ZCStCachePath::~ZCStCachePath() = default;

ZCDialogCreationOptions::ZCDialogCreationOptions() = default;
ZCDialogCreationOptions::ZCDialogCreationOptions(const ZCDialogCreationOptions&) = default;
ZCDialogCreationOptions& ZCDialogCreationOptions::operator=(const ZCDialogCreationOptions&) = default;
ZCDialogCreationOptions::~ZCDialogCreationOptions() = default;

ZCDialogReply::ZCDialogReply() = default;
ZCDialogReply::ZCDialogReply(const ZCDialogReply&) = default;
ZCDialogReply& ZCDialogReply::operator=(const ZCDialogReply&) = default;
ZCDialogReply::~ZCDialogReply() = default;

} // namespace zvFM
