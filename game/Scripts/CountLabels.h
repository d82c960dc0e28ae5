#pragma once
// The labels the rucksack's counts are shown on, taken from the catalogue at
// compile time: they are written in every frame of a march, and most of the
// catalogue's items have no such label. Water and cured meat, used up at every
// step, are written by the rucksack itself; every other count by its labels
// (RucksackLabels), which need not run while only those two change.
#include <array>
#include <cstddef>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Items.h"
#include "host/FloatText.h"

namespace count_labels {

// A label and the rucksack count it shows.
struct CountLabel {
    host::ui::Text* Belongings::*label;
    float Belongings::*count;
    bool inFractions;  // shown rounded down
};

// Water and cured meat are counted in whole units on the labels.
inline void Show(Belongings& rucksack, const CountLabel& l) {
    const float count = rucksack.*l.count;
    (rucksack.*l.label)->SetNumber(l.inFractions ? host::FloorToFloat(count) : count);
}

template <std::size_t N>
struct CountLabels {
    CountLabel labels[N];
    constexpr const CountLabel* begin() const { return labels; }
    constexpr const CountLabel* end() const { return labels + N; }
};

using Pick = bool (*)(const items::Item&);

constexpr std::size_t Count(Pick has) {
    std::size_t n = 0;
    for (const items::Item& item : items::kItems) n += has(item) ? 1 : 0;
    return n;
}

// The labels `label` names of the catalogue's items that `has` picks, in its order.
template <std::size_t N>
constexpr CountLabels<N> Gather(Pick has, items::Label<Belongings> items::Item::*label) {
    CountLabels<N> out{};
    std::size_t n = 0;
    for (const items::Item& item : items::kItems)
        if (has(item)) out.labels[n++] = {(item.*label).field, item.carried, item.usedInFractions};
    return out;
}

// The catalogue's items that `has` picks, in its order.
template <std::size_t N>
constexpr std::array<const items::Item*, N> GatherItems(Pick has) {
    std::array<const items::Item*, N> out{};
    std::size_t n = 0;
    for (const items::Item& item : items::kItems)
        if (has(item)) out[n++] = &item;
    return out;
}

constexpr bool Packed(const items::Item& item) {
    return static_cast<bool>(item.packText);
}
// A rucksack panel label that the rucksack writes (the walker writes the water's).
constexpr bool InRucksack(const items::Item& item) {
    return item.rucksackText && item.rucksackTextByRucksack;
}
constexpr bool UsedUp(const items::Item& item) {
    return item.usedInFractions;
}

constexpr bool PackedUsedUp(const items::Item& item) {
    return Packed(item) && UsedUp(item);
}
constexpr bool PackedKept(const items::Item& item) {
    return Packed(item) && !UsedUp(item);
}
constexpr bool InRucksackUsedUp(const items::Item& item) {
    return InRucksack(item) && UsedUp(item);
}
constexpr bool InRucksackKept(const items::Item& item) {
    return InRucksack(item) && !UsedUp(item);
}

}  // namespace count_labels
