/*
 * Answers questions about the GUI types from one constant table. A caller gets a record by code or
 * by index and hands it to the other functions, which read its size, flags, variants and modules.
 * GetCodeForDpi turns the head of a family into the code of one of its variants. Each variant has
 * an entry of its own, so that code can be looked up again with FindGUITypeByCode. The table never
 * changes, so the pointers stay valid while the module is loaded.
 */
#include "plugin/system/GuiTypes.h"

#include "Platform/Common/Text.h"
#include "plugin/system/Installation.h"
#include "plugin/system/Products.h"

#include <mbstring.h>

#include <algorithm>
#include <array>
#include <limits>

namespace
{

// Windows counts 96 DPI as 100 per cent, so these are 125 and 150 per cent.
constexpr int32_t kHighDpi = 120;
constexpr int32_t kHighestDpi = 144;

constexpr auto kGedro = static_cast<int32_t>(CodecVendor::Gedro);
constexpr GuiModule kVersion3Modules[] = {{edition::kMakerId, kGedro, "VexoAudioGedro.dll"}};
constexpr GuiModule kVersion4Modules[] = {{edition::kMakerId, kGedro, "VexoAudioKaT.dll"}};

using Variants = std::array<ResolutionVariant, 3>;

constexpr Variants ByResolution(const char* normal, const char* high, const char* highest)
{
    // The ranges are inclusive and adjoin: 0 to 119, 120 to 143, and 144 upwards. A DPI of 0 or
    // more therefore falls into exactly one; keep it so when a threshold moves.
    return {{{0, kHighDpi - 1, normal},
             {kHighDpi, kHighestDpi - 1, high},
             {kHighestDpi, std::numeric_limits<int32_t>::max(), highest}}};
}

constexpr Variants kFull = ByResolution("TMAA", "TMAB", "TMAC");
constexpr Variants kVolume = ByResolution("TMBA", "TMBB", "TMBC");
constexpr Variants kVolumeAndSpeech = ByResolution("TMBD", "TMBE", "TMBF");
constexpr Variants kLauncher = ByResolution("TMLA", "TMLB", "TMLC");
constexpr Variants kSpeech = ByResolution("TMCA", "TMCB", "TMCC");

// The panel reads only the bits that have a kGuiFlag name.
constexpr uint32_t kVersion3Flags = 0x4281;
constexpr uint32_t kPanelFlags = 0x204081 | kGuiFlagMeters | kGuiFlagDragAnywhere;
constexpr uint32_t kLauncherFlags = 0x4081 | kGuiFlagProductText;
// Marks a type whose code GetCodeForDpi replaces by that of a variant. The bit is also part of
// kVersion3Flags.
constexpr uint32_t kFamilyHead = 0x200;

// Gives every version 4 type the same module list and group. No size is set, so the sizes keep the
// defaults of GuiType.
constexpr GuiType Version4(const char* code, const char* displayName, const Variants& variants, uint32_t flags)
{
    return {.code = code,
            .displayName = displayName,
            .modules = kVersion4Modules,
            .variants = variants,
            .productId = 0,
            .flags = flags,
            .group = 4};
}

// The order is what GetGUITypeAt exposes, so an entry inserted in the middle shifts the index of
// those after it. Codes must be unique, because a search stops at the first match. The entries at
// the end give only a code and a name and leave the rest at its defaults.
constexpr GuiType kGuiTypes[] = {
    {.code = "TMRA",
     .displayName = "Tamsk VexoAudio 3",
     .modules = kVersion3Modules,
     .productId = 0,
     .flags = kVersion3Flags,
     .size = {500, 430},
     .group = 3},

    Version4("TMA1", "Tamsk VexoAudio 4", kFull, kPanelFlags | kFamilyHead),
    Version4("TMAA", "Tamsk VexoAudio 4", kFull, kPanelFlags),
    Version4("TMAB", "Tamsk VexoAudio 4", kFull, kPanelFlags),
    Version4("TMAC", "Tamsk VexoAudio 4", kFull, kPanelFlags),

    Version4("TMB1", "Tamsk VexoVolumeSD 4", kVolume, kPanelFlags | kFamilyHead),
    Version4("TMBA", "Tamsk VexoVolumeSD 4", kVolume, kPanelFlags),
    Version4("TMBB", "Tamsk VexoVolumeSD 4", kVolume, kPanelFlags),
    Version4("TMBC", "Tamsk VexoVolumeSD 4", kVolume, kPanelFlags),

    Version4("TMB2", "Tamsk VexoVolumeSD 4 & VexoSpeach", kVolumeAndSpeech, kPanelFlags | kFamilyHead),
    Version4("TMBD", "Tamsk VexoVolumeSD 4 & VexoSpeach 100 DPI", kVolumeAndSpeech, kPanelFlags),
    Version4("TMBE", "Tamsk VexoVolumeSD 4 & VexoSpeach 125 DPI", kVolumeAndSpeech, kPanelFlags),
    Version4("TMBF", "Tamsk VexoVolumeSD 4 & VexoSpeach 150 DPI", kVolumeAndSpeech, kPanelFlags),

    Version4("TML1", "Tamsk VexoAudio Launcher", kLauncher, kLauncherFlags | kFamilyHead),
    Version4("TMLA", "Tamsk Launcher 100 DPI", kLauncher, kLauncherFlags),
    Version4("TMLB", "Tamsk Launcher 125 DPI", kLauncher, kLauncherFlags),
    Version4("TMLC", "Tamsk Launcher 150 DPI", kLauncher, kLauncherFlags),

    Version4("TMC1", "Tamsk VexoSpeech", kSpeech, kPanelFlags | kFamilyHead),
    Version4("TMCA", "Tamsk VexoSpeech", kSpeech, kPanelFlags),
    Version4("TMCB", "Tamsk VexoSpeech", kSpeech, kPanelFlags),
    Version4("TMCC", "Tamsk VexoSpeech", kSpeech, kPanelFlags),

    {"APORenderGFX", "Render APO - GFX"},
    {"APOCaptureLFX", "Capture APO - LFX"},
    {"APOVSDRenderGFX", "Render VSD APO - GFX"},
    {"APOVSDCaptureLFX", "Capture VSD APO - LFX"},
    {"APOVVCaptureLFX", "Capture VexoVoice APO - LFX"},
    {"APOVSCaptureLFX", "Capture VexoSpeech APO - LFX"},
    {"APOVVCapturePSS", "Capture VexoSpeech APO - PSS"},
    {"APOVVCaptureDock", "Capture VexoSpeech APO - Dock"},
    {"APORenderA", "Render VexoAudio APO - Dock A"},
    {"APORenderB", "Render VexoAudio APO - Dock B"},
    {"TCPIP", "TCPIP"},
    {"APOCustom", "Custom APO"},
    {"APOVVCaptureA", "Capture VexoVoice APO - A"},
    {"APOVVCaptureB", "Capture VexoVoice APO - B"},
};

const unsigned char* Multibyte(const char* text)
{
    // The C runtime's comparisons do not accept null, so a null code is compared as an empty one.
    return reinterpret_cast<const unsigned char*>(OrEmpty(text));
}

} // namespace

const GuiType* FindGUITypeByCode(const char* code)
{
    for (const GuiType& type : kGuiTypes)
    {
        // Case counts here: "tma1" does not find TMA1.
        if (CompareCodes(type.code, code) == 0)
            return &type;
    }
    return nullptr;
}

int32_t GetGUITypeCount()
{
    return static_cast<int32_t>(std::size(kGuiTypes));
}

const GuiType* GetGUITypeAt(int32_t index)
{
    return index >= 0 && index < GetGUITypeCount() ? &kGuiTypes[index] : nullptr;
}

void GetSizeForDpi(const GuiType& type, int32_t dpi, uint32_t& width, uint32_t& height)
{
    // There is one step only: 119 takes the normal size, while 120 and 144 both take the high one.
    const PanelSize& size = dpi >= kHighDpi ? type.highDpiSize : type.size;
    width = size.width;
    height = size.height;
}

const char* GetCodeForDpi(const GuiType& type, int32_t dpi)
{
    const auto variant = std::ranges::find_if(
        type.variants, [&](const auto& range) { return dpi >= range.minDpi && dpi <= range.maxDpi; });
    // TMA1 at 130 DPI gives TMAB. A type that is no family head, has no variants or gets a
    // negative DPI keeps its own code.
    return HasFlag(type, kFamilyHead) && variant != type.variants.end() ? variant->code : type.code;
}

bool HasFlag(const GuiType& type, uint32_t mask)
{
    // One common bit is enough, so a mask of several flags asks whether any of them is set. A mask
    // of 0 gives false.
    return (type.flags & mask) != 0;
}

uint32_t GetModuleCount(const GuiType& type)
{
    return static_cast<uint32_t>(type.modules.size());
}

const GuiModule* GetModuleAt(const GuiType& type, uint32_t index)
{
    // The index is unsigned, so the upper bound is the only one to test.
    return index < type.modules.size() ? &type.modules[index] : nullptr;
}

bool HasModuleForMaker(const GuiType& type, int32_t makerId)
{
    return std::ranges::any_of(type.modules, [&](const GuiModule& each) { return each.makerId == makerId; });
}

bool HasModuleForCodec(const GuiType& type, int32_t codecId)
{
    // Compares the id exactly: a module listed with kAnyCodecId matches only when that value
    // itself is asked for.
    return std::ranges::any_of(type.modules, [&](const GuiModule& each) { return each.codecId == codecId; });
}

bool FindModuleFileForMakerCodec(const GuiType& type, int32_t makerId, int32_t codecId)
{
    // One and the same module must fit both the maker and the codec, which calling the two
    // functions above in turn would not ensure. Here kAnyCodecId in the table fits every codec.
    // The file is looked for last, only for a module that fits.
    return std::ranges::any_of(type.modules, [&](const GuiModule& each) {
        // Needed for the call only; the path that was found is not passed on.
        PathBuffer path = "";
        return each.makerId == makerId && (each.codecId == codecId || each.codecId == kAnyCodecId) &&
               FindModuleFile(each.fileName, path);
    });
}

int CompareCodes(const char* left, const char* right)
{
    // Negative, zero or positive, as with strcmp, but characters are read in the current multibyte
    // code page.
    return _mbscmp(Multibyte(left), Multibyte(right));
}

int CompareCodesNoCase(const char* left, const char* right)
{
    return _mbsicmp(Multibyte(left), Multibyte(right));
}
