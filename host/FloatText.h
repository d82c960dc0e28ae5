#pragma once
// Numbers as the game shows them.
#include <cmath>
#include <string>

namespace host {

// The shortest text that reads back as the same float: 200, 2.5, -3, 0.1,
// 0.70000005; whole numbers as plain digits (10000000, not 1e+07).
std::string FloatText(float v);

// Rounded down (floor), then as FloatText. Inline: the village writes a few every frame.
inline float FloorToFloat(float v) {
    return std::floor(v);
}
// One decimal, halves to even, from the value the float really holds: 2.25 -> 2.2,
// 2.75 -> 2.8, and 2.35f (just below 2.35) -> 2.3.
float RoundOneDecimal(float v);
// Truncation toward zero.
int TruncToInt(float v);

}  // namespace host
