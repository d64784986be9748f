// The buffers in which an algorithm hands data to its process code.
#pragma once

// Values of BUFFER_HEADER::type.
constexpr long kCoefsBuffer = 1;
constexpr long kStatesBuffer = 2;
constexpr long kExternalBuffer = 100;

// The algorithm that made a buffer owns it and its data.
struct BUFFER_HEADER
{
    BUFFER_HEADER* next;
    long type;
    long itemSize;
    long numItems;
    long memSpace;
    long accessCount;
    long cyclic;
    char* data; // numItems times itemSize bytes.
};
