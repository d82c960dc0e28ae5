#include "game/Scripts/BelongingsUnlockSetActive.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/goods.h"

namespace {

// A row and where its item is counted: in the store, in the rucksack, or either.
struct Row {
    host::Object* BelongingsUnlockSetActive::*row;
    float goods::*store;
    float Belongings::*carried;
};

using B = BelongingsUnlockSetActive;
using G = goods;
using R = Belongings;

// Torches and armour count in the store only: a packed torch or armour keeps its
// row only if it was shown before.
constexpr Row kRows[] = {
    {&B::watherObject, &G::watherNumber, nullptr},
    {&B::furObject, &G::furNumber, nullptr},
    {&B::meatObject, &G::meatNumber, nullptr},
    {&B::scaleObject, &G::scaleNumber, nullptr},
    {&B::sharpTeethObject, &G::sharpTeethNumber, nullptr},
    {&B::clothObject, &G::clothNumber, nullptr},
    {&B::leatherObject, &G::leatherNumber, nullptr},
    {&B::coalObject, &G::coalNumber, nullptr},
    {&B::cutterObject, &G::cutterNumber, nullptr},
    {&B::steelObject, &G::steelNumber, nullptr},
    {&B::baconObject, &G::baconNumber, nullptr},
    {&B::bulletObject, &G::bulletNumber, &R::bulletBelongings},
    {&B::sulfurObject, &G::sulfurNumber, nullptr},
    {&B::torchObject, &G::torchNumber, nullptr},
    {&B::drugObject, &G::drugNumber, &R::drugBelongings},
    {&B::alloyObject, &G::alloyNumber, nullptr},
    {&B::amuletObject, &G::amuletNumber, &R::amuletBelongings},
    {&B::currencyObject, &G::currencyNumber, nullptr},
    {&B::boneSpearObject, &G::boneSpear, &R::boneSpearBelongings},
    {&B::ironSwordObject, &G::ironSword, &R::ironSwordBelongings},
    {&B::steelSwordObject, &G::steelSword, &R::steelSwordBelongings},
    {&B::alloySpearObject, &G::alloySpear, &R::alloySpearBelongings},
    {&B::shotGunObject, &G::shotGun, &R::shotGunBelongings},
    {&B::machineGunObject, &G::machineGun, &R::machineGunBelongings},
    {&B::chopperObject, &G::chopper, &R::chopperBelongings},
    {&B::lassoObject, &G::lasso, &R::lassoBelongings},
    {&B::leatherArmorObject, &G::leatherArmor, nullptr},
    {&B::armorObject, &G::armor, nullptr},
    {&B::steelArmorObject, &G::steelArmor, nullptr},
    {&B::alloyArmorObject, &G::alloyArmor, nullptr},
    {&B::steelArmorgunObject, &G::steelArmorgun, nullptr},
    {&B::baitObject, &G::baitNumber, nullptr},
    {&B::littleGirlObject, nullptr, &R::littleGirl},
    {&B::zhenCeObject, nullptr, &R::zhenCe},
    {&B::shanBiObject, nullptr, &R::shanBi},
    {&B::shengCunObject, nullptr, &R::shengCun},
    {&B::huangYeDaShiObject, nullptr, &R::huangYeDaShi},
};

}  // namespace

void BelongingsUnlockSetActive::Update() {
    const ::goods* store = goods;
    const Belongings* rucksack = belongings;
    for (const Row& r : kRows) {
        host::Object* row = this->*r.row;
        // A shown row has nothing left to check: rows are only ever shown here.
        if (!row || row->activeSelf()) continue;
        bool inStore = r.store && store && store->*r.store > 0;
        bool carried = r.carried && rucksack && rucksack->*r.carried > 0;
        if (inStore || carried) row->SetActive(true);
    }
}
