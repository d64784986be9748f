// What this process holds, found by looking at each thing: Wine answers 0 to the calls that would count them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct ProcessUsage
{
    static ProcessUsage Now();

    // The objects that an earlier usage did not have.
    std::vector<std::string> ObjectsSince(const ProcessUsage& earlier) const;

    int64_t heapBytes = 0;      // In use, on all heaps.
    int64_t committedBytes = 0; // Of the whole address space.

    // Kernel objects by type and name, windows by class, threads, GDI objects and thread-local slots.
    std::multiset<std::string> objects;
};
