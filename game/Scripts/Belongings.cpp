#include "game/Scripts/Belongings.h"

#include <algorithm>

#include "game/Scripts/goods.h"
#include "host/FloatText.h"

namespace {

void Show(host::ui::Text* label, float value) {
    if (label) label->SetNumber(value);
}

void ShowFloor(host::ui::Text* label, float value) {
    if (label) label->SetNumber(host::FloorToFloat(value));
}

void ShowText(host::ui::Text* label, const char* text) {
    if (label) label->SetText(text);
}

// Cured meat moves by tens at most with the bulk buttons.
constexpr float kBulkBacon = 10;

}  // namespace

// One unit from the store into the rucksack. The load is tested before the unit is
// added, so the last unit may take it past the limit; weightless items are refused
// at the limit too.
void Belongings::Pack(float ::goods::*store, float Belongings::*carried) {
    if (!goods || !(goods->*store > 0) || !(carry < carryMax)) return;
    this->*carried += 1;
    goods->*store -= 1;
    // Kept current at once so that several presses within one frame cannot slip
    // past the limit on a stale load.
    carry = ComputeCarry();
}

void Belongings::Unpack(float ::goods::*store, float Belongings::*carried) {
    if (!goods || !(this->*carried > 0)) return;
    this->*carried -= 1;
    goods->*store += 1;
    carry = ComputeCarry();
}

void Belongings::AddBaconBelongingsNumber() {
    Pack(&::goods::baconNumber, &Belongings::baconBelongings);
}
void Belongings::AddTorchBelongingsNumber() {
    Pack(&::goods::torchNumber, &Belongings::torchBelongings);
}
void Belongings::AddAmuletBelongingsNumber() {
    Pack(&::goods::amuletNumber, &Belongings::amuletBelongings);
}
void Belongings::AddBoneSpearBelongingsNumber() {
    Pack(&::goods::boneSpear, &Belongings::boneSpearBelongings);
}
void Belongings::AddLeatherArmorBelongingsNumber() {
    Pack(&::goods::leatherArmor, &Belongings::leatherArmorBelongings);
}
void Belongings::AddIronSwordBelongingsNumber() {
    Pack(&::goods::ironSword, &Belongings::ironSwordBelongings);
}
void Belongings::AddArmorBelongingsNumber() {
    Pack(&::goods::armor, &Belongings::armorBelongings);
}
void Belongings::AddSteelSwordBelongingsNumber() {
    Pack(&::goods::steelSword, &Belongings::steelSwordBelongings);
}
void Belongings::AddSteelArmorBelongingsNumber() {
    Pack(&::goods::steelArmor, &Belongings::steelArmorBelongings);
}
void Belongings::AddAlloySpearBelongingsNumber() {
    Pack(&::goods::alloySpear, &Belongings::alloySpearBelongings);
}
void Belongings::AddAlloyArmorBelongingsNumber() {
    Pack(&::goods::alloyArmor, &Belongings::alloyArmorBelongings);
}
void Belongings::AddShotGunBelongingsNumber() {
    Pack(&::goods::shotGun, &Belongings::shotGunBelongings);
}
void Belongings::AddBulletBelongingsNumber() {
    Pack(&::goods::bulletNumber, &Belongings::bulletBelongings);
}
void Belongings::AddSteelArmorgunBelongingsNumber() {
    Pack(&::goods::steelArmorgun, &Belongings::steelArmorgunBelongings);
}
void Belongings::AddMachineGunBelongingsNumber() {
    Pack(&::goods::machineGun, &Belongings::machineGunBelongings);
}
void Belongings::AddDrugBelongingsNumber() {
    Pack(&::goods::drugNumber, &Belongings::drugBelongings);
}
void Belongings::AddChopperBelongingsNumber() {
    Pack(&::goods::chopper, &Belongings::chopperBelongings);
}
void Belongings::AddLassoBelongingsNumber() {
    Pack(&::goods::lasso, &Belongings::lassoBelongings);
}

void Belongings::ReduceBaconBelongingsNumber() {
    Unpack(&::goods::baconNumber, &Belongings::baconBelongings);
}
void Belongings::ReduceTorchBelongingsNumber() {
    Unpack(&::goods::torchNumber, &Belongings::torchBelongings);
}
void Belongings::ReduceAmuletBelongingsNumber() {
    Unpack(&::goods::amuletNumber, &Belongings::amuletBelongings);
}
void Belongings::ReduceBoneSpearBelongingsNumber() {
    Unpack(&::goods::boneSpear, &Belongings::boneSpearBelongings);
}
void Belongings::ReduceLeatherArmorBelongingsNumber() {
    Unpack(&::goods::leatherArmor, &Belongings::leatherArmorBelongings);
}
void Belongings::ReduceIronSwordBelongingsNumber() {
    Unpack(&::goods::ironSword, &Belongings::ironSwordBelongings);
}
void Belongings::ReduceArmorBelongingsNumber() {
    Unpack(&::goods::armor, &Belongings::armorBelongings);
}
void Belongings::ReduceSteelSwordBelongingsNumber() {
    Unpack(&::goods::steelSword, &Belongings::steelSwordBelongings);
}
void Belongings::ReduceSteelArmorBelongingsNumber() {
    Unpack(&::goods::steelArmor, &Belongings::steelArmorBelongings);
}
void Belongings::ReduceAlloySpearBelongingsNumber() {
    Unpack(&::goods::alloySpear, &Belongings::alloySpearBelongings);
}
void Belongings::ReduceAlloyArmorBelongingsNumber() {
    Unpack(&::goods::alloyArmor, &Belongings::alloyArmorBelongings);
}
void Belongings::ReduceShotGunBelongingsNumber() {
    Unpack(&::goods::shotGun, &Belongings::shotGunBelongings);
}
void Belongings::ReduceBulletBelongingsNumber() {
    Unpack(&::goods::bulletNumber, &Belongings::bulletBelongings);
}
void Belongings::ReduceSteelArmorgunBelongingsNumber() {
    Unpack(&::goods::steelArmorgun, &Belongings::steelArmorgunBelongings);
}
void Belongings::ReduceMachineGunBelongingsNumber() {
    Unpack(&::goods::machineGun, &Belongings::machineGunBelongings);
}
void Belongings::ReduceDrugBelongingsNumber() {
    Unpack(&::goods::drugNumber, &Belongings::drugBelongings);
}
void Belongings::ReduceChopperBelongingsNumber() {
    Unpack(&::goods::chopper, &Belongings::chopperBelongings);
}
void Belongings::ReduceLassoBelongingsNumber() {
    Unpack(&::goods::lasso, &Belongings::lassoBelongings);
}

void Belongings::AddBaconBelongingsNumberPlus() {
    if (!goods || !(goods->baconNumber > 0) || !(carry < carryMax)) return;
    float moved = std::min({kBulkBacon, carryMax - carry, goods->baconNumber});
    baconBelongings += moved;
    goods->baconNumber -= moved;
    carry = ComputeCarry();
}

void Belongings::ReduceBaconBelongingsNumberPlus() {
    if (!goods) return;
    float moved = baconBelongings >= kBulkBacon ? kBulkBacon : baconBelongings;
    baconBelongings -= moved;
    goods->baconNumber += moved;
    carry = ComputeCarry();
}

float Belongings::ComputeCarry() const {
    return baconBelongings + torchBelongings + amuletBelongings + boneSpearBelongings +
           leatherArmorBelongings + ironSwordBelongings + armorBelongings + steelSwordBelongings +
           steelArmorBelongings + alloySpearBelongings + alloyArmorBelongings + shotGunBelongings +
           0.1f * bulletBelongings + steelArmorgunBelongings + machineGunBelongings + drugBelongings;
}

void Belongings::Update() {
    WritePackingLabels();
    WriteRucksackLabels();
    RaiseCapacity();
    carry = ComputeCarry();
    KeepWater();
    NameCurrentArmor();
}

void Belongings::WritePackingLabels() {
    ShowFloor(watherBelongingsText, watherBelongings);
    ShowFloor(baconBelongingsText, baconBelongings);
    Show(torchBelongingsText, torchBelongings);
    Show(amuletBelongingsText, amuletBelongings);
    Show(boneSpearBelongingsText, boneSpearBelongings);
    Show(ironSwordBelongingsText, ironSwordBelongings);
    Show(steelSwordBelongingsText, steelSwordBelongings);
    Show(alloySpearBelongingsText, alloySpearBelongings);
    Show(shotGunBelongingsText, shotGunBelongings);
    Show(bulletBelongingsText, bulletBelongings);
    Show(machineGunBelongingsText, machineGunBelongings);
    Show(drugBelongingsText, drugBelongings);
    Show(chopperBelongingsBelongingsText, chopperBelongings);
    Show(lassoBelongingsText, lassoBelongings);
    // The armour rows of the packing list would otherwise read 0 whatever is packed.
    Show(leatherArmorBelongingsText, leatherArmorBelongings);
    Show(armorBelongingsText, armorBelongings);
    Show(steelArmorBelongingsText, steelArmorBelongings);
    Show(alloyArmorBelongingsText, alloyArmorBelongings);
    Show(steelArmorgunBelongingsText, steelArmorgunBelongings);
    ShowFloor(carryText, carry);
    Show(carryMaxText, carryMax);
}

void Belongings::WriteRucksackLabels() {
    ShowFloor(baconBelongingsTextR, baconBelongings);
    Show(torchBelongingsTextR, torchBelongings);
    Show(amuletBelongingsTextR, amuletBelongings);
    Show(boneSpearBelongingsTextR, boneSpearBelongings);
    Show(ironSwordBelongingsTextR, ironSwordBelongings);
    Show(steelSwordBelongingsTextR, steelSwordBelongings);
    Show(alloySpearBelongingsTextR, alloySpearBelongings);
    Show(shotGunBelongingsTextR, shotGunBelongings);
    Show(bulletBelongingsTextR, bulletBelongings);
    Show(machineGunBelongingsTextR, machineGunBelongings);
    Show(drugBelongingsTextR, drugBelongings);
    Show(alloyBelongingsTextR, alloyBelongings);
    Show(furBelongingsTextR, furBelongings);
    Show(meatBelongingsTextR, meatBelongings);
    Show(scaleBelongingsTextR, scaleBelongings);
    Show(sharpTeethBelongingsTextR, sharpTeethBelongings);
    Show(clothBelongingsTextR, clothBelongings);
    Show(leatherBelongingsTextR, leatherBelongings);
    Show(coalBelongingsTextR, coalBelongings);
    Show(cutterBelongingsTextR, cutterBelongings);
    Show(steelBelongingsTextR, steelBelongings);
    Show(sulfurBelongingsTextR, sulfurBelongings);
    Show(currencyNumberTextR, currencylongings);
    Show(chopperBelongingsBelongingsTextR, chopperBelongings);
    Show(lassoBelongingsTextR, lassoBelongings);
    Show(carryTextR, host::RoundOneDecimal(carry));
    Show(carryMaxTextR, carryMax);
    Show(dataCoreBelongingsTextR, dataCoreBelongings);
}

// One step per frame at most, so a player with every pack climbs 10, 20, 40, 70.
// Only a count of exactly one raises the limit.
void Belongings::RaiseCapacity() {
    if (!goods) return;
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
    if (!goods) return;
    if (goods->watherNumber < 11) goods->watherNumber = 10;
    watherMaxBelongings = goods->watherNumber;
    if (!watherEvent) {
        watherEvent = true;
        watherBelongings = watherMaxBelongings;
    }
}

// Armour packed into the rucksack has left the store and no longer counts.
void Belongings::NameCurrentArmor() {
    if (!goods) return;
    if (goods->steelArmorgun > 0) {
        ShowText(CurrentArmorText, "防弹衣");
    } else if (goods->alloyArmor > 0) {
        ShowText(CurrentArmorText, "合金甲");
    } else if (goods->steelArmor > 0) {
        ShowText(CurrentArmorText, "钢甲");
    } else if (goods->armor > 0) {
        ShowText(CurrentArmorText, "铁甲");
    } else if (goods->leatherArmor > 0) {
        ShowText(CurrentArmorText, "皮甲");
    } else {
        ShowText(CurrentArmorText, "无");
    }
}
