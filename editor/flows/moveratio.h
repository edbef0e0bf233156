#pragma once
// The distance-to-speed ratio of a movement command timed by speed and
// distance: the game derives its run time from it, and a ratio between
// -0.1 and 0.1 gives a move that ends before it starts.
#include <cstdint>
#include <string>

// Dots per speed unit; 0 when the speed is 0. The distance unit 1 is dots,
// anything else half blocks of 16 dots.
double MoveRatio(int16_t distance, int16_t speed, int8_t unit);
// At or beyond 0.1 either way.
bool IsMoveRatioValid(int16_t distance, int16_t speed, int8_t unit);
// The text of the ratio line beside the distance.
std::string MoveRatioText(int16_t distance, int16_t speed, int8_t unit);
