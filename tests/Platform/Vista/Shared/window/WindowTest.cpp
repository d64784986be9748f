#include "Platform/Vista/Shared/window/DialogExchange.h"
#include "Platform/Vista/Shared/window/GenericWindow.h"
#include "tests/Platform/Vista/Shared/window/TestDialog.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{

bool IsRegistered(const char* className)
{
    WNDCLASSA windowClass{};
    return GetClassInfoA(GetModuleHandleA(nullptr), className, &windowClass);
}

std::string TextOf(HWND window)
{
    char text[1000] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct Window : CGenericWindow
{
    Window() { Create(nullptr, nullptr, "Title", {10, 20, 110, 70}, WS_POPUP, 0, nullptr); }

    LRESULT OnCreate(const CREATESTRUCTA* creation) override
    {
        createdWidth = creation->cx;
        return 0;
    }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP + 1)
            throw std::bad_alloc{};
        return message == WM_APP ? answer : CGenericWindow::WindowProc(window, message, wParam, lParam);
    }

    int createdWidth = 0;
    LRESULT answer = 1;
};

struct Dialog : CGenericWindow
{
    Dialog()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&classes);
        m_templateId = IDD_TEST;
    }

    bool DataExchange(bool save) override { return !exchange || exchange(save); }

    bool OnCommand(WORD id, WORD notification, HWND) override
    {
        edits += id == IDC_EDIT && notification == EN_CHANGE;
        return id == IDOK && okClicksToSwallow-- > 0;
    }

    void Press(WORD id) { PostMessageA(GetHandle(), WM_COMMAND, id, 0); }
    HWND Item(int id) const { return GetDlgItem(GetHandle(), id); }
    LRESULT Ask(int id, UINT message, WPARAM wParam = 0, const char* text = nullptr) const
    {
        return SendMessageA(Item(id), message, wParam, reinterpret_cast<LPARAM>(text));
    }

    std::function<bool(bool save)> exchange;
    int okClicksToSwallow = 0;
    int edits = 0;
};

TEST(GenericWindow, RoutesMessagesToTheWindowsOwnObject)
{
    Window first;
    Window second;
    second.answer = 2;
    EXPECT_EQ(first.createdWidth, 100);
    EXPECT_EQ(TextOf(first.GetHandle()), "Title");

    CREATESTRUCTA forged{};
    forged.lpCreateParams = &second;
    SendMessageA(first.GetHandle(), WM_CREATE, 0, reinterpret_cast<LPARAM>(&forged));
    EXPECT_EQ(SendMessageA(first.GetHandle(), WM_APP + 1, 0, 0), 0);
    EXPECT_EQ(SendMessageA(first.GetHandle(), WM_APP, 0, 0), 1);
    EXPECT_EQ(SendMessageA(second.GetHandle(), WM_APP, 0, 0), 2);

    DestroyWindow(first.GetHandle());
    EXPECT_EQ(first.GetHandle(), nullptr);
}

TEST(GenericWindow, TheClassGoesWithTheLastObjectThatUsesIt)
{
    std::optional<Window> first{std::in_place};
    first->Destroy();
    const HWND gone = Window{}.GetHandle();
    EXPECT_TRUE(gone && !IsWindow(gone));
    EXPECT_TRUE(IsRegistered("ZarvoGenericWindow"));
    first.reset();
    EXPECT_FALSE(IsRegistered("ZarvoGenericWindow"));

    first.emplace();
    std::optional<Window> second{std::in_place};
    first.reset();
    EXPECT_EQ(SendMessageA(second->GetHandle(), WM_APP, 0, 0), 1);
    second.reset();
    EXPECT_FALSE(IsRegistered("ZarvoGenericWindow"));
}

TEST(GenericWindow, AModalDialogEndsOnlyWhenItsDataIsAccepted)
{
    const Window parent;
    Dialog dialog;
    dialog.okClicksToSwallow = 1;
    int saves = 0;
    dialog.exchange = [&](bool save) {
        EXPECT_FALSE(IsWindowEnabled(parent.GetHandle()));
        if (save)
            return ++saves == 2;
        for (const WORD id : {IDOK, IDOK, IDOK})
            dialog.Press(id);
        return true;
    };
    EXPECT_EQ(dialog.DoModal(parent.GetHandle()), IDOK);
    EXPECT_EQ(dialog.okClicksToSwallow, -2);
    EXPECT_EQ(dialog.GetHandle(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(parent.GetHandle()));

    EnableWindow(parent.GetHandle(), FALSE);
    dialog.exchange = [&](bool save) {
        EXPECT_FALSE(save);
        dialog.Press(IDCANCEL);
        return true;
    };
    EXPECT_EQ(dialog.DoModal(parent.GetHandle()), IDCANCEL);
    EXPECT_FALSE(IsWindowEnabled(parent.GetHandle()));
}

class DialogExchange : public testing::Test
{
protected:
    template <typename Value>
    using Exchange = void (*)(const CGenericWindow&, int, bool, Value&);

    void SetUp() override { ASSERT_TRUE(dialog.CreateModeless()); }

    template <typename Value>
    void Show(Exchange<Value> exchange, int id, std::type_identity_t<Value> value)
    {
        exchange(dialog, id, false, value);
    }

    template <typename Value>
    Value Read(Exchange<Value> exchange, int id, std::type_identity_t<Value> value = {})
    {
        exchange(dialog, id, true, value);
        return value;
    }

    template <typename Value>
    void ExpectNumber(Exchange<Value> exchange, std::type_identity_t<Value> value, const char* text)
    {
        Show(exchange, IDC_EDIT, value);
        EXPECT_EQ(TextOf(dialog.Item(IDC_EDIT)), text);
        EXPECT_EQ(Read(exchange, IDC_EDIT), value) << text;
        SetWindowTextA(dialog.Item(IDC_EDIT), "many");
        EXPECT_EQ(Read(exchange, IDC_EDIT, value), value) << text;
    }

    Dialog dialog;
};

TEST_F(DialogExchange, NumbersTravelAsText)
{
    ExpectNumber(ExchangeByte, 255, "255");
    ExpectNumber(ExchangeShort, -32768, "-32768");
    ExpectNumber(ExchangeInt, -2000000000, "-2000000000");
    ExpectNumber(ExchangeUInt, 4000000000, "4000000000");
    ExpectNumber(ExchangeLong, -2000000000, "-2000000000");
    ExpectNumber(ExchangeDword, 4000000000, "4000000000");
    ExpectNumber(ExchangeInt64, -9000000000, "-9000000000");
    ExpectNumber(ExchangeUInt64, UINT64_MAX, "18446744073709551615");
    ExpectNumber(ExchangeDouble, 3.0, "3");
    EXPECT_EQ(Read(ExchangeDouble, IDC_EDIT, 0.1), 0.1);

    SetWindowTextA(dialog.Item(IDC_EDIT), "258.1");
    EXPECT_EQ(Read(ExchangeByte, IDC_EDIT), 2);
    EXPECT_EQ(Read(ExchangeDouble, IDC_EDIT), double{258.1f});
}

TEST_F(DialogExchange, TextsAreSetOnlyWhenTheyChange)
{
    for (const char* text : {"bass", "bass", "Bass"})
        Show(ExchangeText, IDC_EDIT, text);
    Show(ExchangeTextW, IDC_EDIT, L"Bass");
    EXPECT_EQ(dialog.edits, 2);

    char buffer[] = "?????";
    ExchangeTextBuffer(dialog, IDC_EDIT, true, buffer, 4);
    EXPECT_EQ(std::string(buffer, 5), std::string("Bas\0?", 5));
    ExchangeTextBuffer(dialog, IDC_EDIT, false, buffer, 2);
    EXPECT_EQ(Read(ExchangeText, IDC_EDIT), "Ba");

    Show(ExchangeText, IDC_EDIT, std::string(500, 'x'));
    EXPECT_EQ(Read(ExchangeText, IDC_EDIT), std::string(500, 'x'));
    Show(ExchangeTextW, IDC_EDIT, L"\u97F3");
    EXPECT_EQ(Read(ExchangeTextW, IDC_EDIT), L"\u97F3");
}

TEST_F(DialogExchange, ButtonsCarryAStateOrAnIndexWithinTheirGroup)
{
    Show(ExchangeCheck, IDC_CHECK, 2);
    EXPECT_EQ(Read(ExchangeCheck, IDC_CHECK), 2);
    int32_t state = 7;
    ExchangeCheck(dialog, IDC_CHECK, false, state);
    EXPECT_FALSE(state || dialog.Ask(IDC_CHECK, BM_GETCHECK));

    dialog.Ask(IDC_RADIO_OTHER_GROUP, BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(Read(ExchangeRadio, IDC_RADIO_FIRST), -1);
    Show(ExchangeRadio, IDC_RADIO_FIRST, 0);
    Show(ExchangeRadio, IDC_RADIO_FIRST, 1);
    EXPECT_FALSE(dialog.Ask(IDC_RADIO_FIRST, BM_GETCHECK));
    EXPECT_TRUE(dialog.Ask(IDC_RADIO_SECOND, BM_GETCHECK) && dialog.Ask(IDC_RADIO_OTHER_GROUP, BM_GETCHECK));
    EXPECT_EQ(Read(ExchangeRadio, IDC_RADIO_FIRST), 1);
}

TEST_F(DialogExchange, ListsSelectByBeginningByWholeTextOrByIndex)
{
    for (const char* item : {"Voice", "Music hall", "Music"})
    {
        dialog.Ask(IDC_LIST, LB_ADDSTRING, 0, item);
        dialog.Ask(IDC_COMBO, CB_ADDSTRING, 0, item);
    }
    EXPECT_EQ(Read(ExchangeListText, IDC_LIST, "old"), "");
    EXPECT_EQ(Read(ExchangeComboText, IDC_COMBO, "old"), "");

    Show(ExchangeListText, IDC_LIST, "music");
    EXPECT_EQ(Read(ExchangeListText, IDC_LIST), "Music hall");
    Show(ExchangeListTextExact, IDC_LIST, "music");
    Show(ExchangeListTextExact, IDC_LIST, "Voi");
    EXPECT_EQ(Read(ExchangeListIndex, IDC_LIST), 2);
    Show(ExchangeListIndex, IDC_LIST, 0);
    EXPECT_EQ(Read(ExchangeListTextExact, IDC_LIST), "Voice");

    Show(ExchangeComboText, IDC_COMBO, "music");
    EXPECT_EQ(Read(ExchangeComboText, IDC_COMBO), "Music hall");
    Show(ExchangeComboTextExact, IDC_COMBO, "music");
    EXPECT_EQ(Read(ExchangeComboIndex, IDC_COMBO), 2);
    Show(ExchangeComboTextExact, IDC_COMBO, "Voi");
    EXPECT_EQ(Read(ExchangeComboTextExact, IDC_COMBO), "Voi");
    Show(ExchangeComboIndex, IDC_COMBO, 0);
    EXPECT_EQ(Read(ExchangeComboText, IDC_COMBO), "Voice");
}

TEST_F(DialogExchange, PositionsAndAddressesReachTheirControls)
{
    SetScrollRange(dialog.Item(IDC_SCROLL), SB_CTL, 0, 100, FALSE);
    Show(ExchangeScrollPos, IDC_SCROLL, 30);
    Show(ExchangeSliderPos, IDC_SLIDER, 40);
    Show(ExchangeIpAddress, IDC_ADDRESS, 0xC0000201);
    EXPECT_EQ(Read(ExchangeScrollPos, IDC_SCROLL), 30);
    EXPECT_EQ(Read(ExchangeSliderPos, IDC_SLIDER), 40);
    EXPECT_EQ(Read(ExchangeIpAddress, IDC_ADDRESS), 0xC0000201);
}

TEST_F(DialogExchange, AMissingControlChangesNothing)
{
    for (const auto exchange :
         {ExchangeInt, ExchangeCheck, ExchangeRadio, ExchangeListIndex, ExchangeScrollPos, ExchangeSliderPos})
        EXPECT_EQ(Read(exchange, IDC_MISSING, 5), 5);
    for (const auto exchange : {ExchangeText, ExchangeListText, ExchangeComboText})
        EXPECT_EQ(Read(exchange, IDC_MISSING, "kept"), "kept");
}

std::string g_shown;

void CALLBACK DismissMessageBox(HWND owner, UINT, UINT_PTR, DWORD)
{
    constexpr int kMessageBoxText = 0xFFFF;
    if (const HWND box = FindWindowA("#32770", "VexoAudio"); box && GetWindow(box, GW_OWNER) == owner)
    {
        g_shown = TextOf(GetDlgItem(box, kMessageBoxText));
        EndDialog(box, IDOK);
    }
}

TEST_F(DialogExchange, AValueOutOfRangeIsRefusedWithAMessage)
{
    SetTimer(dialog.GetHandle(), 1, 10, DismissMessageBox);

    EXPECT_TRUE(CheckRange(dialog, IDC_EDIT, true, 0, 0, 10) && CheckRange(dialog, IDC_EDIT, true, 10, 0, 10));
    EXPECT_TRUE(CheckRange(dialog, IDC_EDIT, false, 11, 0, 10));
    EXPECT_EQ(g_shown, "");
    EXPECT_FALSE(CheckRange(dialog, IDC_EDIT, true, 10.5, 0, 10));
    EXPECT_EQ(g_shown, "Please enter a number between 0 and 10.");
}

} // namespace
