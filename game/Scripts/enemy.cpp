#include "game/Scripts/enemy.h"

#include "game/Scripts/FighterAnimator.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/Player01.h"
#include "host/World.h"

namespace {

// A fight's strike interval, both ends included.
constexpr float kShortestInterval = 0.7f;
constexpr float kLongestInterval = 2.5f;

}  // namespace

void enemy::Start() {
    fighter::Picture(anim, gameObject());
}

void enemy::Update() {
    if (currentHp <= 0) isAttack = false;
    currentHpText->SetNumber(currentHp);
    maxHpText->SetNumber(maxHp);
}

void enemy::autoAttack() {
    attackCD = world().random().Range(kShortestInterval, kLongestInterval);
    StartCoroutine(Strikes());
}

// The interval is read as each wait begins, so a lasso thrown during a wait only
// lengthens the wait after the next strike.
host::Routine enemy::Strikes() {
    while (isAttack) {
        co_await host::Wait(attackCD);
        AttackNear();
    }
}

void enemy::AttackNear() {
    fighter::Picture(anim, gameObject()).Play(fighter::kAttack);
    host::ui::Animator& target = fighter::Picture(player01->anim, player01->gameObject());
    int roll = world().random().Range(0, 100);
    if (player01->dodge > roll) {
        target.Play(fighter::kDodge);
        return;
    }
    // Armour does not soften a hit: it raises the walker's maximum instead.
    player->currentHp -= attack;
    target.Play(fighter::kHit);
    player01->hitText->SetNumber(-attack);
}
