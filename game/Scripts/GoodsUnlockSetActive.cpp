#include "game/Scripts/GoodsUnlockSetActive.h"

#include "game/Scripts/Belongings.h"

namespace {

struct Row {
    host::Object* GoodsUnlockSetActive::*row;
    float Belongings::*carried;
    // Water and cured meat are used up in fractions on the march and keep their rows.
    bool keptBelowOne = false;
};

using P = GoodsUnlockSetActive;
using R = Belongings;

constexpr Row kRows[] = {
    {&P::watherObject, &R::watherBelongings, true},
    {&P::furObject, &R::furBelongings},
    {&P::meatObject, &R::meatBelongings},
    {&P::scaleObject, &R::scaleBelongings},
    {&P::sharpTeethObject, &R::sharpTeethBelongings},
    {&P::clothObject, &R::clothBelongings},
    {&P::leatherObject, &R::leatherBelongings},
    {&P::coalObject, &R::coalBelongings},
    {&P::cutterObject, &R::cutterBelongings},
    {&P::steelObject, &R::steelBelongings},
    {&P::baconObject, &R::baconBelongings, true},
    {&P::bulletObject, &R::bulletBelongings},
    {&P::sulfurObject, &R::sulfurBelongings},
    {&P::torchObject, &R::torchBelongings},
    {&P::drugObject, &R::drugBelongings},
    {&P::alloyObject, &R::alloyBelongings},
    {&P::amuletObject, &R::amuletBelongings},
    {&P::currencyObject, &R::currencylongings},
    {&P::boneSpearObject, &R::boneSpearBelongings},
    {&P::ironSwordObject, &R::ironSwordBelongings},
    {&P::steelSwordObject, &R::steelSwordBelongings},
    {&P::alloySpearObject, &R::alloySpearBelongings},
    {&P::shotGunObject, &R::shotGunBelongings},
    {&P::machineGunObject, &R::machineGunBelongings},
    {&P::chopperObject, &R::chopperBelongings},
    {&P::lassoObject, &R::lassoBelongings},
    {&P::giftObject, &R::giftBelongings},
    {&P::dataCoreObject, &R::dataCoreBelongings},
};

constexpr float Belongings::*kWeapons[] = {
    &R::boneSpearBelongings, &R::ironSwordBelongings,  &R::steelSwordBelongings, &R::alloySpearBelongings,
    &R::shotGunBelongings,   &R::machineGunBelongings, &R::chopperBelongings,
};

}  // namespace

void GoodsUnlockSetActive::Update() {
    if (!belongings) return;
    const Belongings& carried = *belongings;
    for (const Row& r : kRows) {
        host::Object* row = this->*r.row;
        if (row && carried.*r.carried > 0) row->SetActive(true);
    }
    // Hiding after showing leaves a fraction of a unit hidden.
    for (const Row& r : kRows) {
        host::Object* row = this->*r.row;
        if (row && !r.keptBelowOne && carried.*r.carried < 1) row->SetActive(false);
    }
    Boxing();
}

void GoodsUnlockSetActive::Boxing() {
    if (!belongings || !boxObject) return;
    bool bareHanded = true;
    for (float Belongings::*weapon : kWeapons)
        if (!(belongings->*weapon < 1)) bareHanded = false;
    boxObject->SetActive(bareHanded);
}
