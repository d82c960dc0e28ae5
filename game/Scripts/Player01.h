#pragma once
// The player's fighter in the battle panel: strikes with the weapon buttons, takes
// medicine or cured meat, throws the lasso, and mirrors the walker's HP.
#include "host/Behaviour.h"
#include "host/Routine.h"
#include "host/Ui.h"

class Belongings;
class Player;
class enemy;

class Player01 : public host::Behaviour {
public:
    // Base damage of each weapon's strike; the companion adds to all of them.
    static constexpr float kBoxingDamage = 2;
    static constexpr float kBoneSpearDamage = 3;
    static constexpr float kIronSwordDamage = 5;
    static constexpr float kSteelSwordDamage = 6;
    static constexpr float kAlloySpearDamage = 10;
    static constexpr float kShotGunDamage = 10;
    static constexpr float kMachineGunDamage = 14;
    static constexpr float kChopperDamage = 8;

    // What the rucksack's companion adds to every strike (`AddAttack`).
    static float AddAttackOf(const ::Belongings& rucksack);

    float currentHp = 0;
    float maxHp = 0;
    float attack = 5;  // damage of the strike being made
    float dodge = 10;
    float AddAttack = 0;  // 2 while the companion is in the rucksack
    ::Belongings* belongings = nullptr;
    ::Player* player = nullptr;
    ::enemy* enemy = nullptr;
    host::ui::Animator* anim = nullptr;  // found on its own object at start when not set
    host::ui::Text* currentHpText = nullptr;
    host::ui::Text* maxHpText = nullptr;
    host::ui::Text* hitText = nullptr;

    void Start() override;
    void Update() override;

    // One strike with the current attack.
    void Attack();
    // The weapons: each sets the attack, then strikes.
    void BoxingAttack();
    void BoneSpearAttack();
    void IronSwordAttack();
    void SteelSwordAttack();
    void AlloySpearAttack();
    void ShotGunAttack();
    void MachineGunAttack();
    void ChopperAttack();
    // Supplies.
    void Drug();
    void Bacon();
    void Lasso();

private:
    void Strike(float baseDamage);
    void Heal(float amount, float missingAbove, const char* shown);
    host::Routine LassoTimer();
};
