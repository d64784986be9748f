// The panel variants that a host can ask for, and the modules that carry them.
#pragma once

#include <cstdint>
#include <span>

// As the codec id of a module: it serves every codec vendor.
inline constexpr int32_t kAnyCodecId = -1;
inline constexpr int32_t kNoProductId = -1;

inline constexpr uint32_t kGuiFlagMeters = 1u << 3;         // the panel opens the meter block
inline constexpr uint32_t kGuiFlagProductText = 1u << 5;    // the panel shows the product text and its logo
inline constexpr uint32_t kGuiFlagMetersProduct = 1u << 10; // the type's product name is that of the meters product
inline constexpr uint32_t kGuiFlagDragAnywhere = 1u << 20;  // without a drag strip, every free spot drags the window

struct GuiModule
{
    int32_t makerId;
    int32_t codecId;
    const char* fileName;
};

// The GUI type that serves a range of display resolutions; both limits belong to the range.
struct ResolutionVariant
{
    int32_t minDpi;
    int32_t maxDpi;
    const char* code;
};

struct PanelSize
{
    uint32_t width = 0;
    uint32_t height = 0;
};

struct GuiType
{
    const char* code;
    const char* displayName;
    std::span<const GuiModule> modules = {};
    std::span<const ResolutionVariant> variants = {};
    int32_t productId = kNoProductId;
    uint32_t indexInGroup = 0;
    uint32_t flags = 0;
    uint32_t variantFlag = 1;
    PanelSize size = {};
    PanelSize highDpiSize = {};
    uint32_t group = 0;
};

// The records are static; the lookups answer null when there is none. Codes are case-sensitive.
const GuiType* FindGUITypeByCode(const char* code);
int32_t GetGUITypeCount();
const GuiType* GetGUITypeAt(int32_t index);

void GetSizeForDpi(const GuiType& type, int32_t dpi, uint32_t& width, uint32_t& height);

// The code of the variant that serves the resolution, for a type that stands for a whole family; else its own.
const char* GetCodeForDpi(const GuiType& type, int32_t dpi);

bool HasFlag(const GuiType& type, uint32_t mask);

uint32_t GetModuleCount(const GuiType& type);
const GuiModule* GetModuleAt(const GuiType& type, uint32_t index);
bool HasModuleForMaker(const GuiType& type, int32_t makerId);
bool HasModuleForCodec(const GuiType& type, int32_t codecId);

// True when a module of the type for this maker and codec lies beside the host program or in the system folder.
bool FindModuleFileForMakerCodec(const GuiType& type, int32_t makerId, int32_t codecId);

// Zero when the codes are equal, otherwise their order.
int CompareCodes(const char* left, const char* right);
int CompareCodesNoCase(const char* left, const char* right);
