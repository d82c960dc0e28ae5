#pragma once
// The village lists: a row of the stock and packing lists appears once its item
// exists (equipment: in the store or in the rucksack), and one row for each lasting
// mark of the rucksack. Rows are never hidden here.
#include "host/Behaviour.h"
#include "host/Object.h"

class goods;
class Belongings;

class BelongingsUnlockSetActive : public host::Behaviour {
public:
    ::goods* goods = nullptr;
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
    host::Object* leatherArmorObject = nullptr;
    host::Object* armorObject = nullptr;
    host::Object* steelArmorObject = nullptr;
    host::Object* alloyArmorObject = nullptr;
    host::Object* steelArmorgunObject = nullptr;
    host::Object* baitObject = nullptr;
    host::Object* littleGirlObject = nullptr;
    host::Object* zhenCeObject = nullptr;
    host::Object* shanBiObject = nullptr;
    host::Object* shengCunObject = nullptr;
    host::Object* huangYeDaShiObject = nullptr;

    void Update() override;
};
