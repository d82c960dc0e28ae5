#pragma once
// The battle panel offers a weapon's button while the rucksack carries the weapon
// (bare hands always), and shows on each supply's button how many are carried and on
// each weapon's what its strike deals. It runs all through an expedition, so that a
// fight opens with the right buttons.
#include <utility>
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

class Belongings;

namespace scene {

class BattleButtons : public host::Behaviour {
public:
    using Carried = float Belongings::*;

    ::Belongings* belongings = nullptr;
    std::vector<std::pair<host::Object*, Carried>> weapons;  // a null field: always offered
    std::vector<std::pair<host::ui::Text*, Carried>> counts;
    std::vector<std::pair<host::ui::Text*, float>> damages;  // a weapon's base damage

    void Update() override;
};

}  // namespace scene
