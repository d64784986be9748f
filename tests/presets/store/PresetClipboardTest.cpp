/*
 * Copies preset sets to the Windows clipboard and pastes them back, with Offer placing raw data
 * where a test needs it. The clipboard is shared by the whole session, so the fixture empties it
 * before each test. The tests then follow which format wins when several are present, and what a
 * failed copy or paste leaves behind.
 */
#include "presets/store/PresetClipboard.h"

#include "Platform/Win32/Handles.h"
#include "tests/support/Presets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>

namespace
{

// A bank blob that holds only a set name of one letter.
ByteBuffer BankNamed(char letter)
{
    ByteBuffer blob = Hex("42 50 41 56  07 00 00 00  03 00 00 00  03  01");
    blob.push_back(static_cast<uint8_t>(letter));
    return blob;
}

// The clipboard needs a window as its owner: after EmptyClipboard without one, SetClipboardData
// fails. A message-only window will do and stays invisible.
UniqueWindow MakeOwner()
{
    return UniqueWindow{CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
}

class Clipboard : public testing::Test
{
protected:
    Clipboard()
    {
        set.AddPreset(MakePreset({1, 2, 4}, {{7, 1}}, "Movie"));
        EXPECT_TRUE(OpenClipboard(owner.Get()) && EmptyClipboard() && CloseClipboard());
    }

    // Adds to what the clipboard offers.
    void Offer(UINT format, const void* data, size_t size)
    {
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(memory), data, size);
        GlobalUnlock(memory);
        EXPECT_TRUE(OpenClipboard(owner.Get()) && SetClipboardData(format, memory) && CloseClipboard());
    }

    UniqueWindow owner = MakeOwner();
    CVexoAudioPresetSet set;
};

TEST_F(Clipboard, CarriesASetUnderTheNameOfEachKind)
{
    const std::pair<PresetClipboardKind, UINT> kinds[] = {
        {PresetClipboardKind::Parameters, RegisterClipboardFormatA("VexoAudioPresetParameters")},
        {PresetClipboardKind::Presets, RegisterClipboardFormatA("VexoAudioPresets")},
        {PresetClipboardKind::OutputModes, RegisterClipboardFormatA("VexoAudioOutputModes")},
    };
    for (const auto& [kind, format] : kinds)
    {
        EXPECT_FALSE(IsPresetClipboardFormatAvailable(kind));
        EXPECT_TRUE(CopyPresetSetToClipboard(kind, set, owner.Get()));
        // Parameters rank first, so finding a later kind here also proves that the copy removed
        // the kind before it.
        EXPECT_EQ(GetAvailablePresetClipboardFormat(), format);

        CVexoAudioPresetSet pasted;
        PresetSetList sets;
        EXPECT_TRUE(PastePresetSetFromClipboard(pasted, owner.Get()));
        EXPECT_TRUE(PastePresetSetsFromClipboard(owner.Get(), sets));
        EXPECT_TRUE(pasted == set && *sets.at(0) == set);
    }

    EXPECT_TRUE(CopyPresetSetToClipboard(PresetClipboardKind{CF_RIFF}, set, owner.Get()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_RIFF));
    EXPECT_EQ(GetAvailablePresetClipboardFormat(), 0u);
    // With no known format the paste leaves the set as it was; with text on the clipboard it fails
    // too, but the set ends up empty, as a later test shows.
    EXPECT_FALSE(PastePresetSetFromClipboard(set, owner.Get()));
    EXPECT_EQ(NamesOf(set), Names{"Movie"});
}

TEST_F(Clipboard, PrefersParametersToPresetsToOutputModesToText)
{
    Offer(CF_UNICODETEXT, L"text", sizeof L"text");
    // The order runs from the lowest rank to the highest, so each format must win while those
    // before it are still there.
    for (const auto& [name, letter] : {std::pair{"VexoAudioOutputModes", 'O'}, std::pair{"VexoAudioPresets", 'P'},
                                       std::pair{"VexoAudioPresetParameters", 'R'}})
    {
        const ByteBuffer blob = BankNamed(letter);
        Offer(RegisterClipboardFormatA(name), blob.data(), blob.size());
        EXPECT_TRUE(PastePresetSetFromClipboard(set, owner.Get()));
        EXPECT_EQ(set.GetHeader().name, std::string{letter});
    }
}

TEST_F(Clipboard, TextIsImportedAsAListButIsNoSingleSet)
{
    constexpr wchar_t text[] = L"[Caf\u00e9]\r\n\"Param1\"=hex:00,00,00,00,00,00,f0,3f";
    Offer(CF_UNICODETEXT, text, sizeof text);

    PresetSetList sets;
    ASSERT_TRUE(PastePresetSetsFromClipboard(owner.Get(), sets));
    EXPECT_EQ(NamesOf(*sets.at(0)), Names{"Caf\xe9"});
    EXPECT_EQ(ParamsOf(PresetAt(*sets.at(0), 0)), (Params{{1, 1}}));

    EXPECT_FALSE(PastePresetSetFromClipboard(set, owner.Get()));
    EXPECT_EQ(set.GetPresetCount(), 0);
}

TEST_F(Clipboard, KeepsItsContentWhenACopyFails)
{
    Offer(CF_UNICODETEXT, L"text", sizeof L"text");
    EXPECT_FALSE(CopyPresetSetToClipboard(PresetClipboardKind{0}, set, owner.Get()));

    // While another thread's window holds the clipboard open.
    const auto copyFromAnotherThread = [&] {
        return CopyPresetSetToClipboard(PresetClipboardKind::Presets, set, MakeOwner().Get());
    };
    ASSERT_TRUE(OpenClipboard(owner.Get()));
    // Waiting for the result here keeps the other thread's whole attempt within the time the
    // clipboard is held open.
    EXPECT_FALSE(std::async(std::launch::async, copyFromAnotherThread).get());
    CloseClipboard();

    set.AddPreset().SetChunk(0, {});
    // A chunk without bytes makes the copy fail, and this must come to light before the clipboard
    // is emptied, or the text would be lost.
    EXPECT_FALSE(CopyPresetSetToClipboard(PresetClipboardKind::Presets, set, owner.Get()));
    EXPECT_EQ(GetAvailablePresetClipboardFormat(), UINT{CF_UNICODETEXT});
}

} // namespace
