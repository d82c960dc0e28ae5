#pragma once
// The rucksack panel: a row is shown while the rucksack holds its item and hidden
// when it does not; the bare-hands row is shown while no weapon is carried.
#include "host/Behaviour.h"
#include "host/Object.h"

class Belongings;

class GoodsUnlockSetActive : public host::Behaviour {
public:
    ::Belongings* belongings = nullptr;

    host::Object* watherObject = nullptr;
    host::Object* furObject = nullptr;
    host::Object* meatObject = nullptr;
    host::Object* scaleObject = nullptr;
    host::Object* sharpTeethObject = nullptr;
    host::Object* clothObject = nullptr;
    host::Object* leatherObject = nullptr;
    host::Object* coalObject = nullptr;
    host::Object* cutterObject = nullptr;
    host::Object* steelObject = nullptr;
    host::Object* baconObject = nullptr;
    host::Object* bulletObject = nullptr;
    host::Object* sulfurObject = nullptr;
    host::Object* torchObject = nullptr;
    host::Object* drugObject = nullptr;
    host::Object* alloyObject = nullptr;
    host::Object* amuletObject = nullptr;
    host::Object* currencyObject = nullptr;
    host::Object* boneSpearObject = nullptr;
    host::Object* ironSwordObject = nullptr;
    host::Object* steelSwordObject = nullptr;
    host::Object* alloySpearObject = nullptr;
    host::Object* shotGunObject = nullptr;
    host::Object* machineGunObject = nullptr;
    host::Object* chopperObject = nullptr;
    host::Object* lassoObject = nullptr;
    host::Object* giftObject = nullptr;
    host::Object* dataCoreObject = nullptr;
    host::Object* boxObject = nullptr;  // bare hands

    void Update() override;
    // Shows the bare-hands row while fewer than one of every weapon is carried.
    void Boxing();
};
