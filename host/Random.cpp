#include "host/Random.h"

#include <algorithm>
#include <cmath>

namespace host {

// A PCG32 generator with our own mapping to ranges, so that a seed gives the same
// game on every platform (the standard distributions differ between libraries).
void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed + 0x853c49e6748fea9bULL;
    Next();
}

std::uint32_t Random::Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::Range(int a, int b) {
    if (b <= a) {
        if (!scripted_.empty()) scripted_.pop_front();
        return a;
    }
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return std::clamp(static_cast<int>(std::floor(v)), a, b - 1);
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float Random::Range(float a, float b) {
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return std::clamp(static_cast<float>(v), std::min(a, b), std::max(a, b));
    }
    // 24 bits give every float step of [0, 1], both ends included.
    float unit = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    float v = a + (b - a) * unit;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace host
