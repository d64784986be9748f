/*
 * Moves preset sets through the system clipboard as bank blobs, and can also paste a list of sets
 * from Unicode text. Copying prepares the blob and a global memory block before it opens the
 * clipboard, then hands the block over. Pasting picks the first available format in a fixed order,
 * copies the bytes out, and parses them only after the clipboard is closed.
 */
#include "presets/store/PresetClipboard.h"

#include "Platform/Win32/Handles.h"
#include "Platform/Win32/WideText.h"
#include "presets/formats/PresetImport.h"

#include <algorithm>
#include <optional>
#include <span>

namespace
{

// The private formats come before text, so a program that offers both is read from its blob.
constexpr PresetClipboardKind kPasteOrder[] = {PresetClipboardKind::Parameters, PresetClipboardKind::Presets,
                                               PresetClipboardKind::OutputModes, PresetClipboardKind{CF_UNICODETEXT}};

// Holds the clipboard open for its scope, and closes it only if the opening succeeded. Other
// programs cannot open it meanwhile, so the scope should stay short.
class OpenedClipboard
{
public:
    explicit OpenedClipboard(HWND owner) : m_open{OpenClipboard(owner) != FALSE} {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    ~OpenedClipboard()
    {
        if (m_open)
            CloseClipboard();
    }

    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

// Pins a movable block for its scope. It accepts a null handle and then tests false; it does not
// own the block, which must outlive it.
class LockedMemory
{
public:
    explicit LockedMemory(HGLOBAL memory)
        : m_memory{memory}, m_data{memory ? static_cast<uint8_t*>(GlobalLock(memory)) : nullptr}
    {
    }
    LockedMemory(const LockedMemory&) = delete;
    LockedMemory& operator=(const LockedMemory&) = delete;

    ~LockedMemory()
    {
        if (m_data)
            GlobalUnlock(m_memory);
    }

    explicit operator bool() const { return m_data != nullptr; }
    std::span<uint8_t> Bytes() const { return {m_data, GlobalSize(m_memory)}; }

private:
    HGLOBAL m_memory;
    uint8_t* m_data;
};

// Empty on failure.
UniqueGlobal CopyToGlobalMemory(const ByteBuffer& bytes)
{
    // The system may allocate more than was asked for, and GlobalSize reports the larger size.
    // Zeroing gives the extra tail a defined content.
    UniqueGlobal memory{GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size())};
    const LockedMemory locked{memory.Get()};
    if (!locked)
        return {};
    std::ranges::copy(bytes, locked.Bytes().begin());
    return memory;
}

// A copy, so that no other program waits for the clipboard while the data is parsed.
std::optional<ByteBuffer> ReadClipboard(UINT format, HWND owner)
{
    if (format == 0)
        return std::nullopt;
    // Declared before the lock, so that the memory is unlocked before the clipboard closes. The
    // handle belongs to the clipboard and is not freed here.
    const OpenedClipboard clipboard{owner};
    const LockedMemory locked{clipboard ? GetClipboardData(format) : nullptr};
    if (!locked)
        return std::nullopt;
    const std::span<const uint8_t> bytes = locked.Bytes();
    return ByteBuffer{bytes.begin(), bytes.end()};
}

// The text may lack its terminator.
std::string NarrowUnicodeText(const ByteBuffer& bytes)
{
    // The division drops an odd last byte: 7 bytes make 3 characters.
    const std::wstring_view text{reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    return ToNarrow(text.substr(0, text.find(L'\0')), CP_THREAD_ACP);
}

} // namespace

bool IsPresetClipboardFormatAvailable(PresetClipboardKind kind)
{
    // A program may look, and paste, before it has made any set.
    RegisterPresetClipboardFormats();
    return IsClipboardFormatAvailable(GetPresetClipboardFormat(kind)) != FALSE;
}

UINT GetAvailablePresetClipboardFormat()
{
    const auto kind = std::ranges::find_if(kPasteOrder, IsPresetClipboardFormatAvailable);
    // ReadClipboard takes this 0 as no data.
    return kind == std::end(kPasteOrder) ? 0 : GetPresetClipboardFormat(*kind);
}

bool CopyPresetSetToClipboard(PresetClipboardKind kind, const CVexoAudioPresetSet& set, HWND owner)
{
    // The set's constructor has already registered the formats, so no call is needed here.
    const UINT format = GetPresetClipboardFormat(kind);
    ByteBuffer blob;
    if (format == 0 || !set.WriteBankBlob(blob))
        return false;
    UniqueGlobal memory = CopyToGlobalMemory(blob);
    if (!memory)
        return false;

    // A failure before this point leaves the old clipboard contents alone. Emptying must precede
    // SetClipboardData, since it drops the other formats and makes the owner window the
    // clipboard's owner.
    const OpenedClipboard clipboard{owner};
    if (!clipboard || !EmptyClipboard() || !SetClipboardData(format, memory.Get()))
        return false;
    // The clipboard owns it now.
    memory.Detach();
    return true;
}

bool PastePresetSetFromClipboard(CVexoAudioPresetSet& set, HWND owner)
{
    const auto data = ReadClipboard(GetAvailablePresetClipboardFormat(), owner);
    // Without data the set stays untouched.
    return data && set.ReadBankBlob(data->data(), data->size(), true);
}

bool PastePresetSetsFromClipboard(HWND owner, PresetSetList& sets)
{
    // Asked for once and kept, so that the test below concerns the format the bytes were read in.
    const UINT format = GetAvailablePresetClipboardFormat();
    const auto data = ReadClipboard(format, owner);
    if (!data)
        return false;
    if (format != CF_UNICODETEXT)
        return LoadPresetSets(data->data(), nullptr, data->size(), sets);

    const std::string text = NarrowUnicodeText(*data);
    return LoadPresetSets(text.data(), nullptr, text.size(), sets);
}
