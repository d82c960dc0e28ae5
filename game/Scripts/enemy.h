#pragma once
// The enemy fighter of the battle panel: strikes on its own timer, dodges by a roll,
// shows its HP. Its strikes belong to the battle panel: hiding the panel ends them.
#include "host/Behaviour.h"
#include "host/Routine.h"
#include "host/Ui.h"

class Player;
class Player01;

class enemy : public host::Behaviour {
public:
    float currentHp = 99;
    float maxHp = 99;
    float attack = 2;
    float dodge = 20;
    float attackCD = 1.5f;         // seconds between two strikes
    float defaultAttackCD = 1.5f;  // the interval a lasso's timer restores
    ::Player01* player01 = nullptr;
    ::Player* player = nullptr;
    host::ui::Animator* anim = nullptr;  // found on its own object at start when not set
    host::ui::Text* currentHpText = nullptr;
    host::ui::Text* maxHpText = nullptr;
    host::ui::Text* hitText = nullptr;
    host::ui::Text* EnemyNameText = nullptr;
    bool isAttack = false;

    void Start() override;
    void Update() override;

    // Chooses this fight's strike interval and starts the timed strikes.
    void autoAttack();
    // One strike at the walker.
    void AttackNear();

private:
    host::Routine Strikes();
};
