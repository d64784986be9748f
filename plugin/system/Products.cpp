#include "plugin/system/Products.h"

#include "Platform/Common/Text.h"

namespace
{

constexpr int32_t kMetersProductId = 15;

constexpr NamedId kProducts[] = {
    {0, "VexoAudio"},    {1, "VexoVolumeSD"},  {2, "VexoAudioLE"},
    {3, "VexoVoicePro"}, {4, "VexoAudioRexi"}, {kMetersProductId, "VexoAudioMeters"},
    {5, "VexoSpeech"},
};

// A GUI type can stand for this one, though it is no product of its own.
constexpr NamedId kEqualiser{16, "VexoAudioEQ"};

struct GroupName
{
    uint32_t group;
    uint32_t index;
    const char* name;
};

constexpr GroupName kGroupNames[] = {
    {3, 0, "VexoAudio 3.0"},         {3, 1, "VexoAudio 4.0"},         {3, 2, "VexoVolume SD"},
    {4, 0, "Dorva-Series, Layer 3"}, {4, 1, "All In One, Layer 2"},   {4, 2, "Value, Layer 1"},
    {4, 3, "Kelpo-Series, Layer 1"}, {4, 4, "Kelpo-Series, Layer 2"},
};

} // namespace

const char* NameById(std::span<const NamedId> table, int32_t id)
{
    for (const NamedId& row : table)
    {
        if (row.id == id)
            return row.name;
    }
    return "";
}

const char* GetMakerName(int32_t makerId)
{
    return NameById(edition::kComputerMakers, makerId);
}

const char* GetCodecVendorName(int32_t codecId)
{
    return NameById(edition::kCodecVendors, codecId);
}

const char* GetProductName(int32_t productId)
{
    return NameById(kProducts, productId);
}

const char* GetGroupDisplayName(uint32_t group, uint32_t index)
{
    for (const GroupName& row : kGroupNames)
    {
        if (row.group == group && row.index == index)
            return row.name;
    }
    return "";
}

bool CopyTypeText(TypeText& out, std::string_view text)
{
    CopyText(out, text);
    return !text.empty();
}

bool GetTypeProductName(const GuiType& type, TypeText& out)
{
    const std::string_view name = GetProductName(type.productId);
    const bool asMeters = !name.empty() && HasFlag(type, kGuiFlagMetersProduct);
    return CopyTypeText(out, asMeters ? GetProductName(kMetersProductId) : name);
}

bool GetTypeProductText(const GuiType& type, TypeText& out)
{
    return CopyTypeText(out, type.productId == kEqualiser.id ? kEqualiser.name : GetProductName(type.productId));
}

bool GetMakerCodecText(int32_t makerId, int32_t codecId, TypeText& out)
{
    std::string text = GetMakerName(makerId);
    if (const std::string_view vendor = GetCodecVendorName(codecId); !text.empty() && !vendor.empty())
        text.append(" - ").append(vendor);
    return CopyTypeText(out, text);
}
