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
    bool supply;   // used up by a press: the button shows the count carried
    float damage;  // a weapon's base damage, shown on its button
};

inline constexpr BattleAction kBattleActions[] = {
    {"BoxingAttack", nullptr, &Player01::BoxingAttack, false, Player01::kBoxingDamage},
    {"BoneSpearAttack", "boneSpear", &Player01::BoneSpearAttack, false, Player01::kBoneSpearDamage},
    {"IronSwordAttack", "ironSword", &Player01::IronSwordAttack, false, Player01::kIronSwordDamage},
    {"SteelSwordAttack", "steelSword", &Player01::SteelSwordAttack, false, Player01::kSteelSwordDamage},
    {"AlloySpearAttack", "alloySpear", &Player01::AlloySpearAttack, false, Player01::kAlloySpearDamage},
    {"ShotGunAttack", "shotGun", &Player01::ShotGunAttack, false, Player01::kShotGunDamage},
    {"MachineGunAttack", "machineGun", &Player01::MachineGunAttack, false, Player01::kMachineGunDamage},
    {"ChopperAttack", "chopper", &Player01::ChopperAttack, false, Player01::kChopperDamage},
    {"Drug", "drug", &Player01::Drug, true, 0},
    {"Bacon", "bacon", &Player01::Bacon, true, 0},
    {"Lasso", "lasso", &Player01::Lasso, true, 0},
};

inline constexpr const char* kBareHandsCaption = "赤手空拳";
// A weapon button's second line, before the damage of its strike.
inline constexpr const char* kDamageCaption = "伤害";

}  // namespace scene
