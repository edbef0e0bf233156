#pragma once
// What the heap holds for one block, for estimates of memory that must not
// fall short of what the heap really takes. The program's heap on Windows
// and the C library's heap of the native build both hand out blocks in
// steps of 16 bytes with a header of at most 16 bytes beside each: a block
// asked for with n bytes holds at most n rounded up to 16, plus 16.
#include <cstdint>

constexpr uint64_t HeapBlockGrain = 16;
constexpr uint64_t HeapBlockHeader = 16;

// The bytes the heap holds at most for a block of `requested` bytes (0 for
// none: nothing was asked for).
constexpr uint64_t HeapBlockBytes(uint64_t requested)
{
    return requested ? (requested + HeapBlockGrain - 1) / HeapBlockGrain * HeapBlockGrain + HeapBlockHeader : 0;
}
