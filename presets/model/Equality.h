// Equality of the texts and lists that presets hold: position by position and exactly, so a NaN equals nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline bool StringsEqual(const std::string& a, const std::string& b)
{
    return a == b;
}

inline bool IdListsEqual(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return a == b;
}

inline bool ValueListsEqual(const std::vector<double>& a, const std::vector<double>& b)
{
    return a == b;
}

inline bool ChunkListsEqual(const std::vector<std::vector<uint8_t>>& a, const std::vector<std::vector<uint8_t>>& b)
{
    return a == b;
}

inline bool IdListsDiffer(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return !IdListsEqual(a, b);
}

inline bool ValueListsDiffer(const std::vector<double>& a, const std::vector<double>& b)
{
    return !ValueListsEqual(a, b);
}
