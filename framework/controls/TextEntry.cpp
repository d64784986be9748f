#include "framework/controls/TextEntry.h"

#include "Platform/Common/Text.h"
#include "framework/core/Numbers.h"

#include <algorithm>
#include <utility>

TextEntry::TextEntry(std::string text) : m_text(std::move(text)), m_caret(m_text.size()) {}

void TextEntry::Edit(const ZCEventData& key)
{
    const bool extend = key.IsShiftDown();
    const bool selected = m_caret != m_anchor;
    const size_t before = m_caret > 0 ? m_caret - 1 : 0;
    const size_t after = std::min(m_caret + 1, m_text.size());

    switch (key.GetKeyCode())
    {
    case ZEKeyCode::Left:
        MoveCaret(selected && !extend ? std::min(m_caret, m_anchor) : before, extend);
        break;
    case ZEKeyCode::Right:
        MoveCaret(selected && !extend ? std::max(m_caret, m_anchor) : after, extend);
        break;
    case ZEKeyCode::Home:
        MoveCaret(0, extend);
        break;
    case ZEKeyCode::End:
        MoveCaret(m_text.size(), extend);
        break;
    case ZEKeyCode::Backspace:
    case ZEKeyCode::Delete:
        if (!selected)
            MoveCaret(key.GetKeyCode() == ZEKeyCode::Backspace ? before : after, true);
        ReplaceSelection({});
        break;
    default:
        if (key.GetCharacter() >= U' ' && key.GetCharacter() <= U'~' && (selected || m_text.size() < kMaxLength))
            ReplaceSelection({static_cast<char>(key.GetCharacter())});
        break;
    }
}

std::optional<std::string> TextEntry::GetNumber(std::string_view units) const
{
    std::string number = m_text;
    std::erase(number, ' ');
    if (number.size() > units.size() && EqualsIgnoreCase(number.substr(number.size() - units.size()), units))
        number.resize(number.size() - units.size());

    // In "20,000" the comma may as well part the thousands.
    constexpr size_t kThousandsLength = std::string_view(",000").size();
    if (number.size() > kThousandsLength && number[number.size() - kThousandsLength] == ',')
        return std::nullopt;
    std::ranges::replace(number, ',', '.');
    return ParseNumber(number) ? std::optional{number} : std::nullopt;
}

void TextEntry::MoveCaret(size_t position, bool extendSelection)
{
    m_caret = position;
    if (!extendSelection)
        m_anchor = position;
}

void TextEntry::ReplaceSelection(const std::string& replacement)
{
    const size_t first = std::min(m_caret, m_anchor);
    m_text.replace(first, std::max(m_caret, m_anchor) - first, replacement);
    MoveCaret(first + replacement.size(), false);
    m_edited = true;
}
