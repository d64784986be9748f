// The names of products, computer makers, codec vendors and GUI groups.
// A name is a static text, empty when the id has none.
#pragma once

#include "Platform/Vista/Shared/Edition.h"
#include "plugin/system/GuiTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class CodecVendor : int32_t
{
    Pardo = 0,
    Gedro = 1,
    Tovar = 2,
    Valdt = 3,
};

using edition::NamedId;

const char* NameById(std::span<const NamedId> table, int32_t id);
const char* GetMakerName(int32_t makerId);
const char* GetCodecVendorName(int32_t codecId);
const char* GetProductName(int32_t productId);
const char* GetGroupDisplayName(uint32_t group, uint32_t index);

inline constexpr size_t kTypeTextCapacity = 260;
using TypeText = char[kTypeTextCapacity];

// These truncate what does not fit. They answer false, with an empty text, when there was nothing to copy.
bool CopyTypeText(TypeText& out, std::string_view text);
bool GetTypeProductName(const GuiType& type, TypeText& out);
bool GetTypeProductText(const GuiType& type, TypeText& out);
bool GetMakerCodecText(int32_t makerId, int32_t codecId, TypeText& out);
