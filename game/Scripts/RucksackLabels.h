#pragma once
// The rucksack's labels of what stays put on a march: the counts of the packing
// list and the rucksack panel but water's and cured meat's, the capacity and the
// best armour owned. Written every frame, like the rucksack's own, and just before
// it; kept apart from the rucksack, whose load changes at every step, so that the
// frame can pass them by while nothing they show has changed.
#include "host/Behaviour.h"

class Belongings;

class RucksackLabels : public host::Behaviour {
public:
    Belongings* belongings = nullptr;

    void Update() override;

private:
    void NameCurrentArmor();
};
