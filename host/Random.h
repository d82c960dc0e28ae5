#pragma once
// The game's one source of random numbers, seeded at start. Tests can script the
// draws: scripted values are handed out first, in order, then the generator goes on.
#include <cstdint>
#include <deque>

namespace host {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // a <= x < b; a when b <= a.
    int Range(int a, int b);
    // a <= x <= b.
    float Range(float a, float b);

    // Queues draws for tests. An int draw takes the next value as is (it must lie in
    // its range, or the draw is clamped into it); a float draw likewise.
    void Script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    void ClearScript() { scripted_.clear(); }
    std::size_t scriptedLeft() const { return scripted_.size(); }

private:
    std::uint32_t Next();
    std::uint64_t state_ = 0;
    std::deque<double> scripted_;
};

}  // namespace host
