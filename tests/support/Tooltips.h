// Reads the calling thread's tooltips with plain Win32 calls.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

inline std::vector<HWND> TooltipWindows()
{
    std::vector<HWND> tooltips;
    // A null parent makes this walk the top-level windows, which tooltips are.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, TOOLTIPS_CLASSA, nullptr));)
    {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            tooltips.push_back(window);
    }
    return tooltips;
}

// The text of the first tool that satisfies `matches(tooltip, tool)`; empty when none does.
template <typename Predicate>
std::wstring FindToolText(Predicate matches)
{
    for (const HWND tooltip : TooltipWindows())
    {
        wchar_t text[1024] = {};
        TTTOOLINFOW tool{};
        // The older size is accepted by common controls before version 6 as well, which refuse the
        // full structure.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        for (WPARAM index = 0; index < static_cast<WPARAM>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0)); ++index)
        {
            // Set again for each tool, because the message fills in the structure and may change
            // the pointer.
            tool.lpszText = text;
            SendMessageW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool));
            if (matches(tooltip, tool))
                return text;
        }
    }
    return {};
}

inline std::wstring ShownTooltipText()
{
    return FindToolText([](HWND tooltip, const TTTOOLINFOW&) { return IsWindowVisible(tooltip); });
}

// Tool rectangles are in the client coordinates of their window, so the point must be too; the
// right and bottom edges count as outside.
inline std::wstring RegionTooltipText(HWND window, POINT point)
{
    return FindToolText(
        [&](HWND, const TTTOOLINFOW& tool) { return tool.hwnd == window && PtInRect(&tool.rect, point); });
}
