#pragma once
// A small pseudo-random generator of 15-bit numbers (0..32767), the range the
// game's own draws have; seeded by its owner so tests can repeat a sequence.
#include <cstdint>

class cRandom15 {
public:
    explicit cRandom15(uint32_t seed = 1) : m_State(seed) {}
    int Next();

private:
    uint32_t m_State;
};
