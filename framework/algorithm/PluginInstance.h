// The record that the host keeps for each instance and passes to every entry point.
#pragma once

#include "framework/core/Geometry.h"
#include "framework/core/ValueTypes.h"

#include <cstdint>

class cALGORITHM;
class CStandardGUI_X;
class ZCWindow;

// The host's choice among the plug-in's variants.
struct ZarvoComponentInfo
{
    ZCFourCC subType;
    short componentIndex = 0; // Which of the XCLI resources, counted from 0.
};

struct PluginInstance
{
    ZarvoComponentInfo componentInfo;
    uint32_t resContainerID = 0;
    cALGORITHM* algorithm = nullptr;
    CStandardGUI_X* gui = nullptr;
    uint32_t reserved = 0;
    ZURect<short> viewRect;
    ZCWindow* window = nullptr;
    int16_t idleFlag = 0;
};

constexpr ZCFourCC kSetupACode{"setA"};
constexpr ZCFourCC kSetupBCode{"setB"};

// Selectors of GetPluginInfo and SetPluginInfo. Unscoped, because the host passes plain numbers.
enum EPluginInfo : unsigned int
{
    kInfoSubType = 1,
    kInfoNumParams = 2,
    kInfoNumMeters = 3,
    kInfoParamNumStates = 4, // The index is the parameter's.
    kInfoSetupBufferSize = 5,
    kInfoStatesSize = 6,
    kInfoSampleRate = 7,
    kInfoUndoLevel = 8, // Can be set, from the value.
    kInfoSetupName = 9, // Can only be set, from the text; the index is the setup.
};

ZARVO_API long GetPluginInfo(PluginInstance& instance, unsigned int selector, unsigned int index, long* value);
ZARVO_API long SetPluginInfo(PluginInstance& instance, unsigned int selector, unsigned int index, long value,
                             char* text);
