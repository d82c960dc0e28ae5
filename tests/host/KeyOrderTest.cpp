/*
 * Puts keys and values into a host::KeyOrder and checks what comes back by walking it and by
 * looking keys up. Walk copies the list into a vector of pairs, so order, values and leftover
 * duplicates are all compared at once. The second test mixes lookups with puts, because a lookup
 * must not stop later puts from being found.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/KeyOrder.h"

namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

Pairs Walk(const host::KeyOrder<int>& list) {
    Pairs out;
    list.InOrder([&out](const std::string& key, int value) { out.emplace_back(key, value); });
    return out;
}

// Walked as a std::map assigned through [] in the same order would be.
TEST(KeyOrder, WalksInKeyOrderAndTheLastPutOfAKeyStands) {
    struct Case {
        const char* what;
        Pairs put;
        Pairs walked;
    };
    const Case cases[] = {
        {"nothing put", {}, {}},
        {"put in order", {{"a", 1}, {"b", 2}, {"c", 3}}, {{"a", 1}, {"b", 2}, {"c", 3}}},
        {"put out of order",
         {{"place[b].open", 1}, {"place[a].open", 2}, {"fog.shown", 3}},
         {{"fog.shown", 3}, {"place[a].open", 2}, {"place[b].open", 1}}},
        {"a prefix before its longer keys",
         {{"ab", 1}, {"a", 2}, {"abc", 3}, {"", 4}},
         {{"", 4}, {"a", 2}, {"ab", 1}, {"abc", 3}}},
        {"a key put again, last", {{"a", 1}, {"b", 2}, {"b", 3}}, {{"a", 1}, {"b", 3}}},
        {"a key put again, out of order",
         {{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}, {"b", 5}},
         {{"a", 2}, {"b", 5}, {"c", 4}}},
    };
    for (const Case& c : cases) {
        host::KeyOrder<int> list;
        // For the last case b takes 1, 3 and then 5, with a and c put in between, and the walk
        // gives a=2, b=5, c=4.
        for (const auto& [key, value] : c.put) list.Put(key, value);
        EXPECT_EQ(Walk(list), c.walked) << c.what;
        // Size counts different keys, not puts: the five puts of the last case leave 3.
        EXPECT_EQ(list.size(), c.walked.size()) << c.what;
    }
}

TEST(KeyOrder, FindsEveryKeyPutAndNoOtherAlsoBetweenPuts) {
    host::KeyOrder<int> list;
    list.Put("m", 1);
    list.Put("c", 2);
    ASSERT_NE(list.Find("c"), nullptr);
    EXPECT_EQ(*list.Find("c"), 2);
    // The misses fall before the first key, past the last one and, with "cc", between "c" and "m".
    EXPECT_EQ(list.Find("a"), nullptr);
    EXPECT_EQ(list.Find("z"), nullptr);
    EXPECT_EQ(list.Find("cc"), nullptr);

    // Put after a look: found too, and replaces what was there.
    list.Put("a", 3);
    list.Put("m", 4);
    ASSERT_NE(list.Find("m"), nullptr);
    EXPECT_EQ(*list.Find("m"), 4);
    EXPECT_TRUE(list.Contains("a"));
    *list.Find("a") = 5;
    // The 5 written through Find's pointer shows up in the walk, so Find points at the stored
    // value and not at a copy.
    EXPECT_EQ(Walk(list), (Pairs{{"a", 5}, {"c", 2}, {"m", 4}}));
}

}  // namespace
