#include "game/Scripts/Belongings.h"

#include <algorithm>

#include "game/Scripts/CountLabels.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"
#include "host/FloatText.h"

namespace {

// Cured meat moves by tens at most with the bulk buttons.
constexpr float kBulkBacon = 10;

using namespace count_labels;
constexpr auto kPackedUsedUp = Gather<Count(PackedUsedUp)>(PackedUsedUp, &items::Item::packText);
constexpr auto kInRucksackUsedUp =
    Gather<Count(InRucksackUsedUp)>(InRucksackUsedUp, &items::Item::rucksackText);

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
    WriteUsedUpLabels();
    RaiseCapacity();
    carry = ComputeCarry();
    KeepWater();
}

// Written before the load is worked out anew: the labels show the last frame's.
void Belongings::WriteUsedUpLabels() {
    for (const CountLabel& l : kPackedUsedUp) Show(*this, l);
    for (const CountLabel& l : kInRucksackUsedUp) Show(*this, l);
    carryText->SetNumber(host::FloorToFloat(carry));
    carryTextR->SetNumber(host::RoundOneDecimal(carry));
}

// One step per frame at most, so a player with every pack climbs 10, 20, 40, 70.
// Only a count of exactly one raises the limit.
void Belongings::RaiseCapacity() {
    if (goods->smallBackpack == 1.0f && carryMax < kSmallBackpackCarry) {
        carryMax = kSmallBackpackCarry;
    } else if (goods->mediumBackpack == 1.0f && carryMax < kMediumBackpackCarry) {
        carryMax = kMediumBackpackCarry;
    } else if (goods->bigBackpack == 1.0f && carryMax < kBigBackpackCarry) {
        carryMax = kBigBackpackCarry;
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
