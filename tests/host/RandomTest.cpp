/*
 * Checks host::Random's draws: the bounds of whole and float ranges, scripted values that go ahead
 * of the generator, and sequences that repeat with their seed. Seeds are fixed, so each run sees
 * the same draws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "host/Random.h"

TEST(Random, IntRangeIsHalfOpen) {
    host::Random r(42);
    EXPECT_EQ(r.Range(3, 3), 3);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
    std::set<int> negative;
    for (int i = 0; i < 1000; ++i) negative.insert(r.Range(-5, -2));
    EXPECT_EQ(negative, (std::set<int>{-5, -4, -3}));
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 4294967295, does not fit in an int, so taking one bound from
        // the other as ints would overflow.
        int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIsClosed) {
    host::Random r(42);
    // Both start outside the range on the far side, so the first draw replaces them.
    float lo = 3, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(0.7f, 2.5f);
        ASSERT_GE(v, 0.7f);
        ASSERT_LE(v, 2.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.71f);
    EXPECT_GT(hi, 2.49f);
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, ScriptedDrawsComeFirstThenTheGeneratorGoesOn) {
    host::Random plain(9), scripted(9);
    scripted.Script({4, 0.25, 7});
    EXPECT_EQ(scripted.Range(0, 10), 4);
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), 0.25f);
    // The upper end is left out for whole numbers, so 7 becomes 4 and not 5.
    EXPECT_EQ(scripted.Range(0, 5), 4) << "a scripted draw outside the range is clamped into it";
    EXPECT_EQ(scripted.scriptedLeft(), 0u);
    // Equal from the first draw on, which shows that scripted draws take nothing from the
    // generator.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
}

TEST(Random, SameSeedSameSequence) {
    auto draws = [](std::uint64_t seed) {
        host::Random r(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i)
            out.push_back(i % 2 ? r.Range(0.0f, 1.0f) : static_cast<float>(r.Range(0, 100)));
        return out;
    };
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
    host::Random r(5);
    auto first = r.Range(0, 1 << 30);
    // Seeding again goes back to the start of the sequence, even after a draw.
    r.Seed(5);
    EXPECT_EQ(r.Range(0, 1 << 30), first);
}
