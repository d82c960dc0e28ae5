#include "game/Scripts/RucksackLabels.h"

#include "game/Scripts/CountLabels.h"
#include "game/Scripts/goods.h"

namespace {

using namespace count_labels;
constexpr auto kPackedKept = Gather<Count(PackedKept)>(PackedKept, &items::Item::packText);
constexpr auto kInRucksackKept = Gather<Count(InRucksackKept)>(InRucksackKept, &items::Item::rucksackText);

constexpr bool IsArmour(const items::Item& item) {
    return item.kind == items::Kind::Armour;
}
// The catalogue's armour in its order, worst to best.
constexpr auto kArmour = GatherItems<Count(IsArmour)>(IsArmour);

}  // namespace

// The armour rows of the packing list show what is packed too: they would
// otherwise read 0 whatever is packed.
void RucksackLabels::Update() {
    Belongings& r = *belongings;
    for (const CountLabel& l : kPackedKept) Show(r, l);
    r.carryMaxText->SetNumber(r.carryMax);
    for (const CountLabel& l : kInRucksackKept) Show(r, l);
    r.carryMaxTextR->SetNumber(r.carryMax);
    NameCurrentArmor();
}

// Armour packed into the rucksack has left the store and no longer counts.
void RucksackLabels::NameCurrentArmor() {
    const char* best = "无";
    for (const items::Item* armour : kArmour)
        if (belongings->goods->*armour->store > 0) best = armour->names[0];
    belongings->CurrentArmorText->SetText(best);
}
