// The class ids of the product's APOs. Lookups take the first row that matches and ignore letter case.
#pragma once

#include "Platform/Vista/Shared/registry/ProductSlots.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

struct ApoClass
{
    const char* clsid;    // in braces
    const char* typeName; // null, with no type and no slot, for a class that the control API does not drive
    EAPOType type;
    ProductSlot productSlot;
};

// A class has one row for each type name that it answers to.
extern const std::array<ApoClass, 54> ApoClsidTable;

// Empty for an unknown class, null for a known one without a type name.
const char* GetApoTypeNameByClsid(std::string_view clsid);
// Empty for a type without a class.
const char* GetApoTypeName(EAPOType type);

EAPOType GetApoTypeByClsid(std::string_view clsid);
EAPOType GetApoTypeByName(std::string_view typeName);
EAPOType GetApoTypeByProductSlot(ProductSlot slot);
ProductSlot GetProductSlotByApoType(EAPOType type);

// Adds the class to install for each render or capture type that this Windows and the product's options allow.
void CollectApoClsids(bool render, std::map<EAPOType, std::string>& clsids);
