#pragma once
// What a beaten enemy leaves behind. Each loot row offers seven entries, one of
// which is picked; a tier is the set of rows a fight gives, chosen by the zone of
// the fight (one higher for an enemy that guarded a place). Entries are named as
// the item catalogue names them, which gives the rucksack field they go to.
#include <array>

#include "game/Scripts/Items.h"

namespace battleLoot {

struct Entry {
    const char* name;  // an item name of the catalogue
    int least;         // amounts are whole numbers from least to most, both included
    int most;
};

inline constexpr int kEntriesPerRow = 7;
using Row = std::array<Entry, kEntriesPerRow>;

// clang-format off
inline constexpr Row kListA{{
    {.name = "毛皮", .least = 2, .most = 12},
    {.name = "鲜肉", .least = 2, .most = 12},
    {.name = "鳞片", .least = 2, .most = 12},
    {.name = "利齿", .least = 2, .most = 12},
    {.name = "布料", .least = 2, .most = 12},
    {.name = "皮革", .least = 2, .most = 12},
    {.name = "瓶盖", .least = 45, .most = 224},
}};
inline constexpr Row kListB{{
    {.name = "铁", .least = 2, .most = 12},
    {.name = "瓶盖", .least = 45, .most = 224},
    {.name = "熏肉", .least = 2, .most = 12},
    {.name = "鲜肉", .least = 2, .most = 12},
    {.name = "瓶盖", .least = 45, .most = 224},
    {.name = "鳞片", .least = 2, .most = 12},
    {.name = "毛皮", .least = 2, .most = 12},
}};
inline constexpr Row kListC{{
    {.name = "铁剑", .least = 1, .most = 1},
    {.name = "钢", .least = 2, .most = 3},
    {.name = "熏肉", .least = 1, .most = 3},
    {.name = "子弹", .least = 1, .most = 3},
    {.name = "煤", .least = 2, .most = 5},
    {.name = "火把", .least = 1, .most = 1},
    {.name = "瓶盖", .least = 45, .most = 424},
}};
inline constexpr Row kListD{{
    {.name = "毛皮", .least = 2, .most = 12},
    {.name = "药品", .least = 1, .most = 2},
    {.name = "合金", .least = 2, .most = 12},
    {.name = "护身符", .least = 1, .most = 2},
    {.name = "瓶盖", .least = 45, .most = 224},
    {.name = "瓶盖", .least = 45, .most = 224},
    {.name = "钢剑", .least = 1, .most = 1},
}};
// The far zone's four rows.
inline constexpr Row kFarRow1{{
    {.name = "毛皮", .least = 2, .most = 12},
    {.name = "鲜肉", .least = 2, .most = 12},
    {.name = "鳞片", .least = 2, .most = 12},
    {.name = "利齿", .least = 2, .most = 12},
    {.name = "布料", .least = 2, .most = 12},
    {.name = "皮革", .least = 2, .most = 12},
    {.name = "煤", .least = 2, .most = 12},
}};
inline constexpr Row kFarRow2{{
    {.name = "铁", .least = 2, .most = 12},
    {.name = "钢", .least = 2, .most = 12},
    {.name = "熏肉", .least = 2, .most = 12},
    {.name = "子弹", .least = 2, .most = 12},
    {.name = "硫磺", .least = 2, .most = 12},
    {.name = "火把", .least = 2, .most = 3},
    {.name = "硫磺", .least = 2, .most = 12},
}};
inline constexpr Row kFarRow3{{
    {.name = "火把", .least = 2, .most = 3},
    {.name = "药品", .least = 2, .most = 3},
    {.name = "合金", .least = 1, .most = 3},
    {.name = "护身符", .least = 1, .most = 1},
    {.name = "瓶盖", .least = 47, .most = 611},
    {.name = "铁剑", .least = 1, .most = 1},
    {.name = "钢剑", .least = 1, .most = 1},
}};
inline constexpr Row kFarRow4{{
    {.name = "猎枪", .least = 1, .most = 1},
    {.name = "皮革", .least = 2, .most = 12},
    {.name = "鳞片", .least = 2, .most = 12},
    {.name = "套索", .least = 2, .most = 12},
    {.name = "瓶盖", .least = 47, .most = 611},
    {.name = "熏肉", .least = 2, .most = 12},
    {.name = "利齿", .least = 2, .most = 12},
}};
// clang-format on

inline constexpr int kTiers = 4;
inline constexpr int kMaxRows = 4;

// The rows of a tier, row 1 first; a tier gives its first `rows` of them.
struct Tier {
    int rows;
    std::array<const Row*, kMaxRows> lists;
};

inline constexpr std::array<Tier, kTiers> kTierRows{{
    {.rows = 2, .lists = {&kListA, &kListB, nullptr, nullptr}},
    {.rows = 3, .lists = {&kListA, &kListB, &kListC, nullptr}},
    {.rows = 3, .lists = {&kListD, &kListB, &kListC, nullptr}},
    {.rows = 4, .lists = {&kFarRow1, &kFarRow2, &kFarRow3, &kFarRow4}},
}};

// Tier 1 to 4.
constexpr const Tier& OfTier(int tier) {
    return kTierRows[tier - 1];
}

// Where the loot of an entry goes: the catalogue's rucksack field of its item.
inline float Belongings::*FieldOf(const Entry& entry) {
    return items::ByName(entry.name)->carried;
}

// Every entry must name an item that the rucksack can carry, and have a range.
constexpr bool Sound(const Row& row) {
    for (const Entry& entry : row) {
        if (!items::IsCarriedName(entry.name) || entry.least > entry.most) return false;
    }
    return true;
}
static_assert(Sound(kListA) && Sound(kListB) && Sound(kListC) && Sound(kListD));
static_assert(Sound(kFarRow1) && Sound(kFarRow2) && Sound(kFarRow3) && Sound(kFarRow4));

}  // namespace battleLoot
