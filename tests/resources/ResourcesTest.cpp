#include "Platform/Win32/Module.h"
#include "standins/host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The table is stored in blocks of sixteen counted strings, and the ids 1000 to 1008 span two of them.
constexpr UINT kBlockSize = 16;
constexpr UINT kFirstId = 1000;
constexpr UINT kLastId = 1008;

const char* BlockOf(UINT id)
{
    return MAKEINTRESOURCEA(id / kBlockSize + 1);
}

std::wstring TextOf(HMODULE module, UINT id, LANGID language)
{
    const HRSRC block = FindResourceExA(module, RT_STRING, BlockOf(id), language);
    if (!block)
        return {};
    auto* entry = static_cast<const wchar_t*>(LockResource(LoadResource(module, block)));
    for (UINT skipped = 0; skipped < id % kBlockSize; ++skipped)
        entry += 1 + *entry;
    return {entry + 1, *entry};
}

std::vector<LANGID> LanguagesOf(HMODULE module)
{
    struct Collector
    {
        static BOOL CALLBACK Add(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR list)
        {
            reinterpret_cast<std::vector<LANGID>*>(list)->push_back(language);
            return TRUE;
        }
    };
    std::vector<LANGID> languages;
    EnumResourceLanguagesA(module, RT_STRING, BlockOf(kFirstId), Collector::Add,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// What a translation must keep: its placeholders and line breaks, in their order.
std::wstring SkeletonOf(const std::wstring& text)
{
    std::wstring skeleton;
    for (size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == L'%')
            skeleton += text.substr(at, 2);
        else if (text[at] < L' ')
            skeleton += text[at];
    }
    return skeleton;
}

TEST(Resources, HoldEveryTextInTwentyNineLanguages)
{
    const PluginLibrary library;
    const HMODULE module = library.GetModule();
    const LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

    std::set<std::wstring> questions;
    for (const LANGID language : LanguagesOf(module))
    {
        for (UINT id = kFirstId; id <= kLastId; ++id)
        {
            const std::wstring text = TextOf(module, id, language);
            EXPECT_FALSE(text.empty()) << id << " in " << language;
            EXPECT_EQ(SkeletonOf(text), SkeletonOf(TextOf(module, id, english))) << id << " in " << language;
        }
        questions.insert(TextOf(module, kLastId, language));
    }
    EXPECT_EQ(questions.size(), 29u);

    EXPECT_EQ(TextOf(module, 1006, english),
              L"VexoAudio supports stereo output only.\r\nThe system is currently configured to %u channels.");
    EXPECT_EQ(TextOf(module, 1000, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)), L"\u97F3\u697D");
}

TEST(Resources, AreInFormsThatWindowsAccepts)
{
    const PluginLibrary library;
    const HMODULE module = library.GetModule();
    const std::string path = ModulePath(module);

    for (const char* cursor : {"CLEAR", "SLIDEACROSS", "SLIDEUP", "TYPE"})
        EXPECT_TRUE(LoadCursorA(module, cursor)) << cursor;
    EXPECT_TRUE(LoadIconA(module, MAKEINTRESOURCEA(1)));

    std::vector<char> version(GetFileVersionInfoSizeA(path.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
    void* product = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(version.data(), "\\StringFileInfo\\040904B0\\ProductName", &product, &length));
    EXPECT_STREQ(static_cast<const char*>(product), "VexoAudio");

    ACTCTXA manifest{};
    manifest.cbSize = sizeof manifest;
    manifest.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    manifest.lpSource = path.c_str();
    manifest.lpResourceName = MAKEINTRESOURCEA(2);
    const HANDLE context = CreateActCtxA(&manifest);
    ASSERT_NE(context, INVALID_HANDLE_VALUE);
    ReleaseActCtx(context);
}

} // namespace
