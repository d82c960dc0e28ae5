#pragma once
// The battle panel's buttons, each named by the fighter's operation it is bound to:
// the weapons, shown while the rucksack carries one (bare hands always), then the
// supplies, shown with what the rucksack holds of them.
#include "game/Scripts/Player01.h"

namespace scene {

struct BattleAction {
    const char* id;    // the button
    const char* stem;  // the item it strikes with or uses up; null for bare hands
    void (Player01::*op)();
    bool supply;  // used up by a press: the button shows the count carried
};

inline constexpr BattleAction kBattleActions[] = {
    {"BoxingAttack", nullptr, &Player01::BoxingAttack, false},
    {"BoneSpearAttack", "boneSpear", &Player01::BoneSpearAttack, false},
    {"IronSwordAttack", "ironSword", &Player01::IronSwordAttack, false},
    {"SteelSwordAttack", "steelSword", &Player01::SteelSwordAttack, false},
    {"AlloySpearAttack", "alloySpear", &Player01::AlloySpearAttack, false},
    {"ShotGunAttack", "shotGun", &Player01::ShotGunAttack, false},
    {"MachineGunAttack", "machineGun", &Player01::MachineGunAttack, false},
    {"ChopperAttack", "chopper", &Player01::ChopperAttack, false},
    {"Drug", "drug", &Player01::Drug, true},
    {"Bacon", "bacon", &Player01::Bacon, true},
    {"Lasso", "lasso", &Player01::Lasso, true},
};

inline constexpr const char* kBareHandsCaption = "赤手空拳";

}  // namespace scene
