#include "Platform/Vista/Shared/window/DialogExchange.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace
{

constexpr int kNumberBufferSize = 64;
constexpr int kShortTextBufferSize = 256;
constexpr int kRangeMessageBufferSize = 100;

HWND ControlOf(const CGenericWindow& dialog, int id)
{
    return GetDlgItem(dialog.GetHandle(), id);
}

int32_t Ask(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return static_cast<int32_t>(SendMessageA(control, message, wParam, lParam));
}

// Searches a list from its beginning.
int32_t Search(HWND control, UINT message, const std::string& text)
{
    return Ask(control, message, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

std::string ReadText(HWND control)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ReadTextW(HWND control)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The text is parsed into a Parsed, which is the type that the format stores.
template <typename Parsed, typename Value>
void ExchangeNumber(const CGenericWindow& dialog, int id, bool save, const char* format, Value& value)
{
    const HWND control = ControlOf(dialog, id);
    char text[kNumberBufferSize] = {};
    if (save)
    {
        GetWindowTextA(control, text, kNumberBufferSize);
        if (Parsed parsed{}; std::sscanf(text, format, &parsed) == 1)
            value = static_cast<Value>(parsed);
    }
    else
    {
        std::snprintf(text, sizeof(text), format, value);
        SetTextIfChanged(control, text);
    }
}

void ExchangeIndex(HWND control, bool save, int32_t& index, UINT get, UINT set)
{
    if (control && save)
        index = Ask(control, get);
    else if (control)
        Ask(control, set, static_cast<WPARAM>(index));
}

void ExchangeList(HWND list, bool save, std::string& text, UINT find)
{
    if (!list)
        return;
    if (!save)
    {
        if (const int32_t index = Search(list, find, text); index >= 0)
            Ask(list, LB_SETCURSEL, static_cast<WPARAM>(index));
        return;
    }

    text.clear();
    const auto selected = static_cast<WPARAM>(Ask(list, LB_GETCURSEL));
    if (const int32_t length = Ask(list, LB_GETTEXTLEN, selected); length > 0)
    {
        text.resize(static_cast<size_t>(length) + 1);
        Ask(list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text.data()));
        text.resize(std::strlen(text.c_str()));
    }
}

void ExchangeCombo(HWND combo, bool save, std::string& text, UINT find)
{
    if (!combo)
        return;
    if (!save)
    {
        if (const int32_t index = Search(combo, find, text); index >= 0)
            Ask(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
        else
            SetTextIfChanged(combo, text.c_str());
    }
    else if (GetWindowTextLengthA(combo) > 0)
    {
        text = ReadText(combo);
    }
    else
    {
        // A drop-down list may report no length and have a text all the same.
        text.resize(kShortTextBufferSize - 1);
        GetWindowTextA(combo, text.data(), kShortTextBufferSize);
        text.resize(std::strlen(text.c_str()));
    }
}

HWND NextInGroup(HWND control)
{
    const HWND next = GetWindow(control, GW_HWNDNEXT);
    return next && !(GetWindowLongPtrA(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

} // namespace

void SetTextIfChanged(HWND control, const char* text)
{
    if (std::strlen(text) >= kShortTextBufferSize || ReadText(control) != text)
        SetWindowTextA(control, text);
}

void SetTextIfChangedW(HWND control, const wchar_t* text)
{
    if (std::wcslen(text) >= kShortTextBufferSize || ReadTextW(control) != text)
        SetWindowTextW(control, text);
}

void ExchangeByte(const CGenericWindow& dialog, int id, bool save, uint8_t& value)
{
    ExchangeNumber<unsigned>(dialog, id, save, "%u", value);
}

void ExchangeShort(const CGenericWindow& dialog, int id, bool save, int16_t& value)
{
    ExchangeNumber<short>(dialog, id, save, "%hd", value);
}

void ExchangeInt(const CGenericWindow& dialog, int id, bool save, int32_t& value)
{
    ExchangeNumber<int>(dialog, id, save, "%d", value);
}

void ExchangeUInt(const CGenericWindow& dialog, int id, bool save, uint32_t& value)
{
    ExchangeNumber<unsigned>(dialog, id, save, "%u", value);
}

void ExchangeLong(const CGenericWindow& dialog, int id, bool save, LONG& value)
{
    ExchangeNumber<long>(dialog, id, save, "%ld", value);
}

void ExchangeDword(const CGenericWindow& dialog, int id, bool save, DWORD& value)
{
    ExchangeNumber<unsigned long>(dialog, id, save, "%lu", value);
}

void ExchangeInt64(const CGenericWindow& dialog, int id, bool save, int64_t& value)
{
    ExchangeNumber<long long>(dialog, id, save, "%lld", value);
}

void ExchangeUInt64(const CGenericWindow& dialog, int id, bool save, uint64_t& value)
{
    ExchangeNumber<unsigned long long>(dialog, id, save, "%llu", value);
}

void ExchangeDouble(const CGenericWindow& dialog, int id, bool save, double& value)
{
    ExchangeNumber<float>(dialog, id, save, "%g", value);
}

void ExchangeText(const CGenericWindow& dialog, int id, bool save, std::string& text)
{
    const HWND control = ControlOf(dialog, id);
    if (control && save)
        text = ReadText(control);
    else if (control)
        SetTextIfChanged(control, text.c_str());
}

void ExchangeTextW(const CGenericWindow& dialog, int id, bool save, std::wstring& text)
{
    const HWND control = ControlOf(dialog, id);
    if (control && save)
        text = ReadTextW(control);
    else if (control)
        SetTextIfChangedW(control, text.c_str());
}

void ExchangeTextBuffer(const CGenericWindow& dialog, int id, bool save, char* buffer, int size)
{
    const HWND control = ControlOf(dialog, id);
    if (!control || !buffer || size <= 0)
        return;
    if (save)
        GetWindowTextA(control, buffer, size);
    else
        SetTextIfChanged(control, std::string(buffer, strnlen(buffer, static_cast<size_t>(size))).c_str());
}

void ExchangeCheck(const CGenericWindow& dialog, int id, bool save, int32_t& state)
{
    if (!save && (state < BST_UNCHECKED || state > BST_INDETERMINATE))
        state = BST_UNCHECKED;
    ExchangeIndex(ControlOf(dialog, id), save, state, BM_GETCHECK, BM_SETCHECK);
}

void ExchangeRadio(const CGenericWindow& dialog, int id, bool save, int32_t& index)
{
    const HWND first = ControlOf(dialog, id);
    if (first && save)
        index = -1;

    int32_t position = 0;
    for (HWND button = first; button; button = NextInGroup(button))
    {
        if (!(Ask(button, WM_GETDLGCODE) & DLGC_RADIOBUTTON))
            continue;
        if (!save)
            Ask(button, BM_SETCHECK, position == index ? BST_CHECKED : BST_UNCHECKED);
        else if (Ask(button, BM_GETCHECK) != BST_UNCHECKED)
            index = position;
        ++position;
    }
}

void ExchangeListText(const CGenericWindow& dialog, int id, bool save, std::string& text)
{
    ExchangeList(ControlOf(dialog, id), save, text, LB_FINDSTRING);
}

void ExchangeListTextExact(const CGenericWindow& dialog, int id, bool save, std::string& text)
{
    ExchangeList(ControlOf(dialog, id), save, text, LB_FINDSTRINGEXACT);
}

void ExchangeComboText(const CGenericWindow& dialog, int id, bool save, std::string& text)
{
    ExchangeCombo(ControlOf(dialog, id), save, text, CB_FINDSTRING);
}

void ExchangeComboTextExact(const CGenericWindow& dialog, int id, bool save, std::string& text)
{
    ExchangeCombo(ControlOf(dialog, id), save, text, CB_FINDSTRINGEXACT);
}

void ExchangeListIndex(const CGenericWindow& dialog, int id, bool save, int32_t& index)
{
    ExchangeIndex(ControlOf(dialog, id), save, index, LB_GETCURSEL, LB_SETCURSEL);
}

void ExchangeComboIndex(const CGenericWindow& dialog, int id, bool save, int32_t& index)
{
    ExchangeIndex(ControlOf(dialog, id), save, index, CB_GETCURSEL, CB_SETCURSEL);
}

void ExchangeScrollPos(const CGenericWindow& dialog, int id, bool save, int32_t& position)
{
    const HWND control = ControlOf(dialog, id);
    if (control && save)
        position = GetScrollPos(control, SB_CTL);
    else if (control)
        SetScrollPos(control, SB_CTL, position, TRUE);
}

void ExchangeSliderPos(const CGenericWindow& dialog, int id, bool save, int32_t& position)
{
    const HWND control = ControlOf(dialog, id);
    if (control && save)
        position = Ask(control, TBM_GETPOS);
    else if (control)
        Ask(control, TBM_SETPOS, TRUE, position);
}

void ExchangeIpAddress(const CGenericWindow& dialog, int id, bool save, uint32_t& address)
{
    const HWND control = ControlOf(dialog, id);
    if (control && save)
        Ask(control, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    else if (control)
        Ask(control, IPM_SETADDRESS, 0, static_cast<LPARAM>(address));
}

bool CheckRange(const CGenericWindow& dialog, int id, bool save, double value, double minimum, double maximum)
{
    if (!save || (value >= minimum && value <= maximum))
        return true;

    char message[kRangeMessageBufferSize];
    std::snprintf(message, sizeof(message), "Please enter a number between %g and %g.", minimum, maximum);
    SetFocus(ControlOf(dialog, id));
    MessageBoxA(dialog.GetHandle(), message, "VexoAudio", MB_OK);
    return false;
}
