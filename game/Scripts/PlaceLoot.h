#pragma once
// A loot place's tables: the names its slots give, and what a slot named "随机"
// draws. Every name fills the rucksack field that the item catalogue pairs with it.
#include <string_view>

#include "game/Scripts/Items.h"

namespace placeloot {

// A slot with this name draws from kRandomTable when the panel first opens.
inline constexpr std::string_view kRandomName = "随机";

// The names every slot of both openings gives.
inline constexpr std::string_view kCommonNames[] = {
    "子弹", "药品", "合金长枪", "砍刀", "机关枪", "复合防弹衣", "熏肉", "合金", "纪念品", "数据核心",
};

// Slot 3 of the plain opening gives these too; the torch opening does not.
inline constexpr int kExtrasSlot = 3;
inline constexpr std::string_view kExtrasSlotNames[] = {"铁", "钢", "护身符", "瓶盖"};

// One entry of the random draw; amounts are whole numbers, both bounds included.
// Slot 3 draws its amount up to slot3Hi instead of hi (in both openings).
struct RandomEntry {
    std::string_view name;
    int lo, hi, slot3Hi;
};

inline constexpr RandomEntry kRandomTable[] = {
    {"熏肉", 3, 9, 9},   {"药品", 1, 3, 3},   {"铁", 3, 7, 7},        {"钢", 3, 7, 7},   {"布料", 3, 12, 12},
    {"鳞片", 2, 10, 10}, {"皮革", 2, 13, 13}, {"瓶盖", 70, 147, 147}, {"合金", 2, 5, 7},
};
inline constexpr int kRandomEntries = static_cast<int>(std::size(kRandomTable));

// The rucksack field that a loot name fills.
constexpr float Belongings::*Field(std::string_view name) {
    return items::ByName(name)->carried;
}

constexpr bool IsCarried(std::string_view name) {
    return items::IsCarriedName(name);
}

constexpr bool EveryNameIsCarried() {
    for (std::string_view name : kCommonNames)
        if (!IsCarried(name)) return false;
    for (std::string_view name : kExtrasSlotNames)
        if (!IsCarried(name)) return false;
    for (const RandomEntry& entry : kRandomTable)
        if (!IsCarried(entry.name) || entry.lo > entry.hi || entry.lo > entry.slot3Hi) return false;
    return true;
}
static_assert(EveryNameIsCarried(), "every loot name must be an item that the rucksack carries");

}  // namespace placeloot
