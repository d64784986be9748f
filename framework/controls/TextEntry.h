// The text, caret and selection of a value that is being typed.
#pragma once

#include "framework/controls/EventData.h"

#include <optional>
#include <string>
#include <string_view>

class TextEntry
{
public:
    static constexpr size_t kMaxLength = 16;

    // All of the text starts selected.
    explicit TextEntry(std::string text);

    // Takes printable ASCII, Backspace, Delete and the keys that move the caret; ignores the rest.
    void Edit(const ZCEventData& key);

    const std::string& GetText() const { return m_text; }
    // The text as a plain number, without the units and with a point for a decimal comma. Nothing when it holds more
    // than that, so that "16k" is not taken for 16.
    std::optional<std::string> GetNumber(std::string_view units) const;
    bool WasEdited() const { return m_edited; }
    size_t GetCaret() const { return m_caret; }
    // The other end of the selection; the caret when nothing is selected.
    size_t GetAnchor() const { return m_anchor; }

private:
    void MoveCaret(size_t position, bool extendSelection);
    void ReplaceSelection(const std::string& replacement);

    std::string m_text;
    size_t m_caret;
    size_t m_anchor = 0;
    bool m_edited = false;
};
