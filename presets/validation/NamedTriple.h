// A text with three numbers, for callers that keep lists of their own beside a report.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct NamedTriple
{
    std::string text;
    int32_t first = -1;
    int32_t second = -1;
    int32_t third = 0;
};

inline void AppendNamedTriple(std::vector<NamedTriple>& list, int32_t secondAndThird, std::string text, int32_t first)
{
    list.push_back({std::move(text), first, secondAndThird, secondAndThird});
}
