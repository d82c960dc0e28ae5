#include "game/Scripts/Belongings.h"

#include <algorithm>
#include <array>

#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"
#include "host/FloatText.h"

namespace {

// Water and cured meat are counted in whole units on the labels.
void ShowCount(host::ui::Text* label, bool inFractions, float count) {
    label->SetNumber(inFractions ? host::FloorToFloat(count) : count);
}

// Cured meat moves by tens at most with the bulk buttons.
constexpr float kBulkBacon = 10;

// A label the rucksack writes from one of its counts, taken from the catalogue
// once: the rucksack writes them in every frame of a march, and most of the
// catalogue's items have no such label.
struct CountLabel {
    host::ui::Text* Belongings::*label;
    float Belongings::*count;
    bool inFractions;  // shown rounded down
};

template <std::size_t N>
struct CountLabels {
    CountLabel labels[N];
    constexpr const CountLabel* begin() const { return labels; }
    constexpr const CountLabel* end() const { return labels + N; }
};

// The labels `label` names of the catalogue's items that `has` picks, in its order.
constexpr std::size_t Count(bool (*has)(const items::Item&)) {
    std::size_t n = 0;
    for (const items::Item& item : items::kItems) n += has(item) ? 1 : 0;
    return n;
}
template <std::size_t N>
constexpr CountLabels<N> Gather(bool (*has)(const items::Item&),
                                items::Label<Belongings> items::Item::*label) {
    CountLabels<N> out{};
    std::size_t n = 0;
    for (const items::Item& item : items::kItems)
        if (has(item)) out.labels[n++] = {(item.*label).field, item.carried, item.usedInFractions};
    return out;
}

constexpr bool HasPackText(const items::Item& item) {
    return static_cast<bool>(item.packText);
}
constexpr bool HasOwnRucksackText(const items::Item& item) {
    return item.rucksackText && item.rucksackTextByRucksack;
}
constexpr auto kPackLabels = Gather<Count(HasPackText)>(HasPackText, &items::Item::packText);
constexpr auto kRucksackLabels =
    Gather<Count(HasOwnRucksackText)>(HasOwnRucksackText, &items::Item::rucksackText);

// The catalogue's armour in its order, worst to best, taken from it once too: the
// rucksack names the best in every frame of a march.
constexpr bool IsArmour(const items::Item& item) {
    return item.kind == items::Kind::Armour;
}
template <std::size_t N>
constexpr std::array<const items::Item*, N> GatherItems(bool (*has)(const items::Item&)) {
    std::array<const items::Item*, N> out{};
    std::size_t n = 0;
    for (const items::Item& item : items::kItems)
        if (has(item)) out[n++] = &item;
    return out;
}
constexpr auto kArmour = GatherItems<Count(IsArmour)>(IsArmour);

}  // namespace

// One unit from the store into the rucksack. The load is tested before the unit is
// added, so the last unit may take it past the limit; weightless items are refused
// at the limit too.
void Belongings::Pack(const items::Item& item) {
    if (!(goods->*item.store > 0) || !(carry < carryMax)) return;
    this->*item.carried += 1;
    goods->*item.store -= 1;
    // Kept current at once so that several presses within one frame cannot slip
    // past the limit on a stale load.
    carry = ComputeCarry();
}

void Belongings::Unpack(const items::Item& item) {
    if (!(this->*item.carried > 0)) return;
    this->*item.carried -= 1;
    goods->*item.store += 1;
    carry = ComputeCarry();
}

void Belongings::AddBaconBelongingsNumber() {
    Pack(items::Get("bacon"));
}
void Belongings::AddTorchBelongingsNumber() {
    Pack(items::Get("torch"));
}
void Belongings::AddAmuletBelongingsNumber() {
    Pack(items::Get("amulet"));
}
void Belongings::AddBoneSpearBelongingsNumber() {
    Pack(items::Get("boneSpear"));
}
void Belongings::AddLeatherArmorBelongingsNumber() {
    Pack(items::Get("leatherArmor"));
}
void Belongings::AddIronSwordBelongingsNumber() {
    Pack(items::Get("ironSword"));
}
void Belongings::AddArmorBelongingsNumber() {
    Pack(items::Get("armor"));
}
void Belongings::AddSteelSwordBelongingsNumber() {
    Pack(items::Get("steelSword"));
}
void Belongings::AddSteelArmorBelongingsNumber() {
    Pack(items::Get("steelArmor"));
}
void Belongings::AddAlloySpearBelongingsNumber() {
    Pack(items::Get("alloySpear"));
}
void Belongings::AddAlloyArmorBelongingsNumber() {
    Pack(items::Get("alloyArmor"));
}
void Belongings::AddShotGunBelongingsNumber() {
    Pack(items::Get("shotGun"));
}
void Belongings::AddBulletBelongingsNumber() {
    Pack(items::Get("bullet"));
}
void Belongings::AddSteelArmorgunBelongingsNumber() {
    Pack(items::Get("steelArmorgun"));
}
void Belongings::AddMachineGunBelongingsNumber() {
    Pack(items::Get("machineGun"));
}
void Belongings::AddDrugBelongingsNumber() {
    Pack(items::Get("drug"));
}
void Belongings::AddChopperBelongingsNumber() {
    Pack(items::Get("chopper"));
}
void Belongings::AddLassoBelongingsNumber() {
    Pack(items::Get("lasso"));
}

void Belongings::ReduceBaconBelongingsNumber() {
    Unpack(items::Get("bacon"));
}
void Belongings::ReduceTorchBelongingsNumber() {
    Unpack(items::Get("torch"));
}
void Belongings::ReduceAmuletBelongingsNumber() {
    Unpack(items::Get("amulet"));
}
void Belongings::ReduceBoneSpearBelongingsNumber() {
    Unpack(items::Get("boneSpear"));
}
void Belongings::ReduceLeatherArmorBelongingsNumber() {
    Unpack(items::Get("leatherArmor"));
}
void Belongings::ReduceIronSwordBelongingsNumber() {
    Unpack(items::Get("ironSword"));
}
void Belongings::ReduceArmorBelongingsNumber() {
    Unpack(items::Get("armor"));
}
void Belongings::ReduceSteelSwordBelongingsNumber() {
    Unpack(items::Get("steelSword"));
}
void Belongings::ReduceSteelArmorBelongingsNumber() {
    Unpack(items::Get("steelArmor"));
}
void Belongings::ReduceAlloySpearBelongingsNumber() {
    Unpack(items::Get("alloySpear"));
}
void Belongings::ReduceAlloyArmorBelongingsNumber() {
    Unpack(items::Get("alloyArmor"));
}
void Belongings::ReduceShotGunBelongingsNumber() {
    Unpack(items::Get("shotGun"));
}
void Belongings::ReduceBulletBelongingsNumber() {
    Unpack(items::Get("bullet"));
}
void Belongings::ReduceSteelArmorgunBelongingsNumber() {
    Unpack(items::Get("steelArmorgun"));
}
void Belongings::ReduceMachineGunBelongingsNumber() {
    Unpack(items::Get("machineGun"));
}
void Belongings::ReduceDrugBelongingsNumber() {
    Unpack(items::Get("drug"));
}
void Belongings::ReduceChopperBelongingsNumber() {
    Unpack(items::Get("chopper"));
}
void Belongings::ReduceLassoBelongingsNumber() {
    Unpack(items::Get("lasso"));
}

void Belongings::AddBaconBelongingsNumberPlus() {
    if (!(goods->baconNumber > 0) || !(carry < carryMax)) return;
    float moved = std::min({kBulkBacon, carryMax - carry, goods->baconNumber});
    baconBelongings += moved;
    goods->baconNumber -= moved;
    carry = ComputeCarry();
}

void Belongings::ReduceBaconBelongingsNumberPlus() {
    float moved = baconBelongings >= kBulkBacon ? kBulkBacon : baconBelongings;
    baconBelongings -= moved;
    goods->baconNumber += moved;
    carry = ComputeCarry();
}

float Belongings::ComputeCarry() const {
    float load = 0;
    for (const items::Packed& packed : items::kPacked) {
        // Summed in the formula's order, so that fractions round as it says.
        load += packed.weight * this->*packed.item->carried;
    }
    return load;
}

void Belongings::Update() {
    WritePackingLabels();
    WriteRucksackLabels();
    RaiseCapacity();
    carry = ComputeCarry();
    KeepWater();
    NameCurrentArmor();
}

// The armour rows of the packing list show what is packed too: they would
// otherwise read 0 whatever is packed.
void Belongings::WritePackingLabels() {
    for (const CountLabel& l : kPackLabels) ShowCount(this->*l.label, l.inFractions, this->*l.count);
    carryText->SetNumber(host::FloorToFloat(carry));
    carryMaxText->SetNumber(carryMax);
}

void Belongings::WriteRucksackLabels() {
    for (const CountLabel& l : kRucksackLabels) ShowCount(this->*l.label, l.inFractions, this->*l.count);
    carryTextR->SetNumber(host::RoundOneDecimal(carry));
    carryMaxTextR->SetNumber(carryMax);
}

// One step per frame at most, so a player with every pack climbs 10, 20, 40, 70.
// Only a count of exactly one raises the limit.
void Belongings::RaiseCapacity() {
    if (goods->smallBackpack == 1.0f && carryMax < 20) {
        carryMax = 20;
    } else if (goods->mediumBackpack == 1.0f && carryMax < 40) {
        carryMax = 40;
    } else if (goods->bigBackpack == 1.0f && carryMax < 70) {
        carryMax = 70;
    } else if (carryMax < 11) {
        carryMax = 10;
    }
}

// The rucksack holds as much water as the village's containers allow, and is filled
// once after every reset by the walker.
void Belongings::KeepWater() {
    if (goods->watherNumber < 11) goods->watherNumber = 10;
    watherMaxBelongings = goods->watherNumber;
    if (!watherEvent) {
        watherEvent = true;
        watherBelongings = watherMaxBelongings;
    }
}

// Armour packed into the rucksack has left the store and no longer counts. The
// catalogue lists armour from worst to best.
void Belongings::NameCurrentArmor() {
    const char* best = "无";
    for (const items::Item* armour : kArmour)
        if (goods->*armour->store > 0) best = armour->names[0];
    CurrentArmorText->SetText(best);
}
