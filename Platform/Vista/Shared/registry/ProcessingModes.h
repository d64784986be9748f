// The Windows audio signal-processing modes. Names and GUID texts are compared ignoring letter case,
// and a null text matches nothing.
#pragma once

#include <guiddef.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ProcessingMode
{
    uint32_t flag;
    const char* guidText;
    const char* name;
    GUID guid;
};

inline constexpr uint32_t kDefaultProcessingMode = 0x01;
inline constexpr uint32_t kRawProcessingMode = 0x02;
inline constexpr auto kNoProcessingMode = static_cast<uint32_t>(-1);

// clang-format off
inline constexpr std::array<ProcessingMode, 7> ProcessingModeTable{{
    {kDefaultProcessingMode, "{C18E2F7E-933D-4965-B7D1-1EEF228D2AF3}", "DEFAULT",
     {0xC18E2F7E, 0x933D, 0x4965, {0xB7, 0xD1, 0x1E, 0xEF, 0x22, 0x8D, 0x2A, 0xF3}}},
    {kRawProcessingMode, "{9E90EA20-B493-4FD1-A1A8-7E1361A956CF}", "RAW",
     {0x9E90EA20, 0xB493, 0x4FD1, {0xA1, 0xA8, 0x7E, 0x13, 0x61, 0xA9, 0x56, 0xCF}}},
    {0x04, "{98951333-B9CD-48B1-A0A3-FF40682D73F7}", "COMMUNICATION",
     {0x98951333, 0xB9CD, 0x48B1, {0xA0, 0xA3, 0xFF, 0x40, 0x68, 0x2D, 0x73, 0xF7}}},
    {0x08, "{FC1CFC9B-B9D6-4CFA-B5E0-4BB2166878B2}", "SPEECH",
     {0xFC1CFC9B, 0xB9D6, 0x4CFA, {0xB5, 0xE0, 0x4B, 0xB2, 0x16, 0x68, 0x78, 0xB2}}},
    {0x10, "{9CF2A70B-F377-403B-BD6B-360863E0355C}", "NOTIFICATION",
     {0x9CF2A70B, 0xF377, 0x403B, {0xBD, 0x6B, 0x36, 0x08, 0x63, 0xE0, 0x35, 0x5C}}},
    {0x20, "{4780004E-7133-41D8-8C74-660DADD2C0EE}", "MEDIA",
     {0x4780004E, 0x7133, 0x41D8, {0x8C, 0x74, 0x66, 0x0D, 0xAD, 0xD2, 0xC0, 0xEE}}},
    {0x40, "{B26FEB0D-EC94-477C-9494-D1AB8E753F6E}", "MOVIE",
     {0xB26FEB0D, 0xEC94, 0x477C, {0x94, 0x94, 0xD1, 0xAB, 0x8E, 0x75, 0x3F, 0x6E}}},
}};
// clang-format on

constexpr int32_t GetProcessingModeCount()
{
    return static_cast<int32_t>(ProcessingModeTable.size());
}

constexpr uint32_t GetDefaultProcessingModes()
{
    return kDefaultProcessingMode | kRawProcessingMode;
}

bool IsDefaultProcessingMode(const char* name);
bool IsRawProcessingMode(const char* name);

// The mode's flag, or kNoProcessingMode.
uint32_t GetProcessingModeByName(const char* name);
uint32_t GetProcessingModeByGuid(const GUID& guid);

// An unknown text gives 0, so that the results can be combined into a mask.
uint32_t GetProcessingModeByGuidText(const char* guidText);
uint32_t GetProcessingModeMask(const std::vector<std::string>& guidTexts);

// The mode's row, or -1.
int32_t GetProcessingModeIndex(const char* name);

// The mode's name, or null.
const char* GetProcessingModeNameAt(int32_t index);
const char* GetProcessingModeNameByFlag(uint32_t flag);
const char* GetProcessingModeNameByGuid(const GUID& guid);

void AppendProcessingModeGuids(uint32_t mask, std::vector<std::string>& guidTexts);
void AppendProcessingModeNames(uint32_t mask, std::vector<std::string>& names);
