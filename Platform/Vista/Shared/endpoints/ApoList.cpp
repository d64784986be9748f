#include "Platform/Vista/Shared/endpoints/ApoList.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/EndpointKeys.h"
#include "Platform/Vista/Shared/registry/ApoClsidTable.h"
#include "Platform/Vista/Shared/registry/FileSearch.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <algorithm>

namespace
{

constexpr char kApoListsKeyPath[] = "SOFTWARE\\Zarvo Audio\\APOControl\\General";

enum class Slots
{
    All,
    OnlyRenderLfx,
    AllButRenderLfx,
    Capture,
};

struct BuiltInApo
{
    size_t row; // of ApoClsidTable, counted from 1
    Slots slots;
    const char* variantName;

    const char* Clsid() const { return ApoClsidTable[row - 1].clsid; }
};

using enum Slots;

// clang-format off
constexpr BuiltInApo kBuiltInApos[] = {
    {1, All, ""},            {2, All, ""},
    {3, All, "Type A"},      {4, All, "Type A"},      {5, All, "Type A"},      {6, All, "Type A"},
    {32, All, "Type B"},     {33, All, "Type B"},     {34, All, "Type B"},     {35, All, "Type B"},
    {15, All, ""},
    {40, All, "Dock A"},     {41, All, "Dock B"},     {42, All, "Dock A"},     {43, All, "Dock B"},
    {7, All, "Type A"},      {36, All, "Type B"},     {44, All, "Dock A"},     {45, All, "Dock B"},
    {17, OnlyRenderLfx, ""},   {19, OnlyRenderLfx, ""},
    {16, AllButRenderLfx, ""}, {18, AllButRenderLfx, ""},
    {20, Capture, ""},
    {21, Capture, "Type A"}, {22, Capture, "Type A"}, {23, Capture, "Type A"}, {24, Capture, "Type A"},
    {37, Capture, ""},       {38, Capture, "PSS"},    {46, Capture, "Dock A"}, {47, Capture, "Dock A"},
    {25, Capture, "Type A"}, {31, Capture, "Type B"}, {39, Capture, "PSS"},
    {48, Capture, "Dock A"}, {49, Capture, "Dock B"},
};
// clang-format on

struct Abbreviation
{
    std::string_view full;
    std::string_view brief;
};

constexpr Abbreviation kAbbreviations[] = {{"VexoAudioAPO", "VA"}, {"VexoVoiceAPO", "VV"}, {"VexoSpeechAPO", "VS"}};

bool Includes(Slots slots, EAPOSlotType slotType)
{
    if (slots == Capture)
        return IsCaptureSlot(slotType);
    return slots == All || slots == (slotType == EAPOSlotType::RenderLfx ? OnlyRenderLfx : AllButRenderLfx);
}

// False when the text does not hold the pattern.
bool ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement)
{
    bool found = false;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
    {
        text.replace(at, pattern.size(), replacement);
        found = true;
    }
    return found;
}

// An effect has the audio engine's width, so on 64-bit Windows its class is outside a 32-bit process's own view.
std::string ReadServerPath(const std::string& clsid)
{
    const std::string keyPath = "CLSID\\" + clsid + "\\InprocServer32";
    const std::string path = ReadRegistryString("", HKEY_CLASSES_ROOT, keyPath, "");
    return path.empty() ? ReadRegistryString("", HKEY_CLASSES_ROOT, keyPath, "", kEndpointRegistryView) : path;
}

} // namespace

bool CMyAPO::Resolve(const std::string& clsidText)
{
    clsid = clsidText;
    dllPath = clsid.empty() ? "" : ReadServerPath(clsid);
    name.clear();
    return HasDllPath();
}

std::string CMyAPO::GetFileName() const
{
    if (!name.empty())
        return name;
    if (const std::optional<size_t> separator = FindLastPathSeparator(dllPath))
        return dllPath.substr(*separator + 1);
    return HasDllPath() ? dllPath : clsid;
}

std::string CMyAPO::GetShortName() const
{
    std::string shortName = GetFileName();
    for (const Abbreviation& abbreviation : kAbbreviations)
    {
        if (ReplaceAll(shortName, abbreviation.full, abbreviation.brief))
            break;
    }
    ReplaceAll(shortName, "64", "");
    return shortName;
}

std::string CMyAPO::GetVariantName() const
{
    for (const BuiltInApo& builtIn : kBuiltInApos)
    {
        if (EqualsIgnoreCase(clsid, builtIn.Clsid()))
            return builtIn.variantName;
    }
    return {};
}

bool CMyAPO::IsProductApo() const
{
    return GetApoTypeByClsid(clsid) != EAPOType::None;
}

CMyAPOList::CMyAPOList(EAPOSlotType slotType) : m_slotType{slotType}
{
    Read();
    for (const BuiltInApo& builtIn : kBuiltInApos)
    {
        if (Includes(builtIn.slots, slotType))
            Append(builtIn.Clsid(), false);
    }
}

void CMyAPOList::Append(const std::string& clsid, bool save)
{
    if (std::ranges::none_of(m_entries, [&](const CMyAPO& listed) { return EqualsIgnoreCase(listed.clsid, clsid); }))
    {
        if (CMyAPO apo{clsid}; apo.HasDllPath())
            m_entries.push_back(std::move(apo));
    }
    if (save)
        Write();
}

void CMyAPOList::Read()
{
    StringList clsids;
    ReadRegistryMultiString(kApoListsKeyPath, GetAPOListValueName(m_slotType), clsids);
    for (const std::string& clsid : clsids)
        Append(clsid, false);
}

void CMyAPOList::Write() const
{
    StringList clsids;
    for (const CMyAPO& apo : m_entries)
        clsids.push_back(apo.clsid);
    WriteRegistryMultiString(kApoListsKeyPath, GetAPOListValueName(m_slotType), clsids);
}
