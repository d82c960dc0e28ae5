#pragma once
// The rucksack: what the player carries on an expedition, its load and capacity,
// and the labels of the packing list and the rucksack panel (written by
// RucksackLabels, but for water, cured meat and the load).
#include "host/Behaviour.h"
#include "host/Ui.h"

class goods;
namespace items {
struct Item;
}

class Belongings : public host::Behaviour {
public:
    // The load limit that each pack made in the village raises the rucksack to.
    static constexpr float kSmallBackpackCarry = 20;
    static constexpr float kMediumBackpackCarry = 40;
    static constexpr float kBigBackpackCarry = 70;

    ::goods* goods = nullptr;

    float woodBelongings = 0;
    float furBelongings = 0;
    float meatBelongings = 0;
    float scaleBelongings = 0;
    float sharpTeethBelongings = 0;
    float clothBelongings = 0;
    float leatherBelongings = 0;
    float coalBelongings = 0;
    float cutterBelongings = 0;
    float steelBelongings = 0;
    float baitBelongings = 0;
    float bulletBelongings = 0;
    float sulfurBelongings = 0;
    float watherMaxBelongings = 0;
    bool watherEvent = false;  // filled with water since the last reset
    float torchBelongings = 0;
    float drugBelongings = 0;
    float alloyBelongings = 0;
    float amuletBelongings = 0;
    float currencylongings = 0;
    float carryMax = 10;
    float armorBelongings = 0;
    float steelArmorBelongings = 0;
    float ironSwordBelongings = 0;
    float steelSwordBelongings = 0;
    float leatherArmorBelongings = 0;
    float boneSpearBelongings = 0;
    float alloySpearBelongings = 0;
    float alloyArmorBelongings = 0;
    float shotGunBelongings = 0;
    float steelArmorgunBelongings = 0;
    float machineGunBelongings = 0;
    float chopperBelongings = 0;
    float lassoBelongings = 0;
    float giftBelongings = 0;
    float dataCoreBelongings = 0;
    float littleGirl = 0;
    float zhenCe = 0;
    float shanBi = 0;
    float shengCun = 0;
    float huangYeDaShi = 0;
    // Changed in every frame of the march (water and cured meat are used up, and
    // the load falls with the meat): last, so that rules that need not run at every
    // step can read the counts before them as one.
    float baconBelongings = 0;
    float watherBelongings = 0;
    float carry = 0;

    // Packing list labels.
    host::ui::Text* watherBelongingsText = nullptr;
    host::ui::Text* baconBelongingsText = nullptr;
    host::ui::Text* torchBelongingsText = nullptr;
    host::ui::Text* amuletBelongingsText = nullptr;
    host::ui::Text* boneSpearBelongingsText = nullptr;
    host::ui::Text* leatherArmorBelongingsText = nullptr;
    host::ui::Text* ironSwordBelongingsText = nullptr;
    host::ui::Text* armorBelongingsText = nullptr;
    host::ui::Text* steelSwordBelongingsText = nullptr;
    host::ui::Text* steelArmorBelongingsText = nullptr;
    host::ui::Text* alloySpearBelongingsText = nullptr;
    host::ui::Text* alloyArmorBelongingsText = nullptr;
    host::ui::Text* shotGunBelongingsText = nullptr;
    host::ui::Text* bulletBelongingsText = nullptr;
    host::ui::Text* steelArmorgunBelongingsText = nullptr;
    host::ui::Text* machineGunBelongingsText = nullptr;
    host::ui::Text* drugBelongingsText = nullptr;
    host::ui::Text* chopperBelongingsBelongingsText = nullptr;
    host::ui::Text* lassoBelongingsText = nullptr;
    host::ui::Text* carryText = nullptr;
    host::ui::Text* carryMaxText = nullptr;

    // Rucksack panel labels.
    host::ui::Text* watherBelongingsTextR = nullptr;
    host::ui::Text* baconBelongingsTextR = nullptr;
    host::ui::Text* torchBelongingsTextR = nullptr;
    host::ui::Text* amuletBelongingsTextR = nullptr;
    host::ui::Text* boneSpearBelongingsTextR = nullptr;
    host::ui::Text* ironSwordBelongingsTextR = nullptr;
    host::ui::Text* steelSwordBelongingsTextR = nullptr;
    host::ui::Text* alloySpearBelongingsTextR = nullptr;
    host::ui::Text* shotGunBelongingsTextR = nullptr;
    host::ui::Text* bulletBelongingsTextR = nullptr;
    host::ui::Text* machineGunBelongingsTextR = nullptr;
    host::ui::Text* drugBelongingsTextR = nullptr;
    host::ui::Text* alloyBelongingsTextR = nullptr;
    host::ui::Text* furBelongingsTextR = nullptr;
    host::ui::Text* meatBelongingsTextR = nullptr;
    host::ui::Text* scaleBelongingsTextR = nullptr;
    host::ui::Text* sharpTeethBelongingsTextR = nullptr;
    host::ui::Text* clothBelongingsTextR = nullptr;
    host::ui::Text* leatherBelongingsTextR = nullptr;
    host::ui::Text* coalBelongingsTextR = nullptr;
    host::ui::Text* cutterBelongingsTextR = nullptr;
    host::ui::Text* steelBelongingsTextR = nullptr;
    host::ui::Text* sulfurBelongingsTextR = nullptr;
    host::ui::Text* currencyNumberTextR = nullptr;
    host::ui::Text* chopperBelongingsBelongingsTextR = nullptr;
    host::ui::Text* lassoBelongingsTextR = nullptr;
    host::ui::Text* giftBelongingsTextR = nullptr;
    host::ui::Text* dataCoreBelongingsTextR = nullptr;
    host::ui::Text* carryTextR = nullptr;
    host::ui::Text* carryMaxTextR = nullptr;
    host::ui::Text* CurrentArmorText = nullptr;

    // Packing, bound to the plus and minus buttons of the packing list.
    void AddBaconBelongingsNumber();
    void AddTorchBelongingsNumber();
    void AddAmuletBelongingsNumber();
    void AddBoneSpearBelongingsNumber();
    void AddLeatherArmorBelongingsNumber();
    void AddIronSwordBelongingsNumber();
    void AddArmorBelongingsNumber();
    void AddSteelSwordBelongingsNumber();
    void AddSteelArmorBelongingsNumber();
    void AddAlloySpearBelongingsNumber();
    void AddAlloyArmorBelongingsNumber();
    void AddShotGunBelongingsNumber();
    void AddBulletBelongingsNumber();
    void AddSteelArmorgunBelongingsNumber();
    void AddMachineGunBelongingsNumber();
    void AddDrugBelongingsNumber();
    void AddChopperBelongingsNumber();
    void AddLassoBelongingsNumber();
    void ReduceBaconBelongingsNumber();
    void ReduceTorchBelongingsNumber();
    void ReduceAmuletBelongingsNumber();
    void ReduceBoneSpearBelongingsNumber();
    void ReduceLeatherArmorBelongingsNumber();
    void ReduceIronSwordBelongingsNumber();
    void ReduceArmorBelongingsNumber();
    void ReduceSteelSwordBelongingsNumber();
    void ReduceSteelArmorBelongingsNumber();
    void ReduceAlloySpearBelongingsNumber();
    void ReduceAlloyArmorBelongingsNumber();
    void ReduceShotGunBelongingsNumber();
    void ReduceBulletBelongingsNumber();
    void ReduceSteelArmorgunBelongingsNumber();
    void ReduceMachineGunBelongingsNumber();
    void ReduceDrugBelongingsNumber();
    void ReduceChopperBelongingsNumber();
    void ReduceLassoBelongingsNumber();
    void AddBaconBelongingsNumberPlus();
    void ReduceBaconBelongingsNumberPlus();

    // The labels of water, cured meat and the load, then capacity, load and water,
    // every frame (the other labels: RucksackLabels).
    void Update() override;
    // The load formula.
    float ComputeCarry() const;

private:
    void Pack(const items::Item& item);
    void Unpack(const items::Item& item);
    void WriteUsedUpLabels();
    void RaiseCapacity();
    void KeepWater();
};
