#include "game/Scripts/Player01.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/FighterAnimator.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/enemy.h"
#include "host/FloatText.h"
#include "host/World.h"

namespace {

constexpr float kCompanionAttack = 2;

// A supply heals this much when more than that is missing, and fills up otherwise.
constexpr float kDrugHeal = 45;
constexpr float kDrugMissingAbove = 30;
constexpr float kBaconHeal = 12;
constexpr float kBaconMissingAbove = 12;

// A lasso holds the enemy back for one wait of this length, until its timer ends.
constexpr float kLassoInterval = 8;
constexpr double kLassoSeconds = 8;

// Dodge values by what the rucksack holds: an amulet and the dodge skill.
constexpr float kDodgeBoth = 20;
constexpr float kDodgeOne = 15;
constexpr float kDodgeNone = 10;

constexpr float kSightRadius = 2.1f;

// Takes one unit of a supply; false, and nothing taken, when there is none.
bool TakeOne(float& supply) {
    if (!(supply > 0)) return false;
    supply -= 1;
    return true;
}

}  // namespace

float Player01::AddAttackOf(const ::Belongings& rucksack) {
    return rucksack.littleGirl > 0 ? kCompanionAttack : 0;
}

void Player01::Start() {
    fighter::Picture(anim, gameObject());
}

void Player01::Update() {
    AddAttack = AddAttackOf(*belongings);

    maxHp = player->maxHp;
    currentHp = player->currentHp;
    currentHpText->SetNumber(static_cast<float>(host::TruncToInt(currentHp)));
    maxHpText->SetNumber(player->maxHp);

    // A negative count (which no rule makes) matches none of these and keeps the value.
    bool amulet = belongings->amuletBelongings > 0;
    bool skill = belongings->shanBi > 0;
    if (amulet && skill)
        dodge = kDodgeBoth;
    else if (amulet != skill)
        dodge = kDodgeOne;
    else if (belongings->amuletBelongings == 0 && belongings->shanBi == 0)
        dodge = kDodgeNone;

    if (belongings->zhenCe > 0) player->removeFog->SetRadius(kSightRadius);
}

void Player01::Attack() {
    enemy->isAttack = true;
    fighter::Picture(anim, gameObject()).Play(fighter::kAttack);
    host::ui::Animator& target = fighter::Picture(enemy->anim, enemy->gameObject());
    int roll = world().random().Range(0, 100);
    if (enemy->dodge > roll) {
        target.Play(fighter::kDodge);
        return;
    }
    enemy->currentHp -= attack;
    target.Play(fighter::kHit);
    enemy->hitText->SetNumber(-attack);
}

void Player01::BoxingAttack() {
    Strike(kBoxingDamage);
}
void Player01::BoneSpearAttack() {
    Strike(kBoneSpearDamage);
}
void Player01::IronSwordAttack() {
    Strike(kIronSwordDamage);
}
void Player01::SteelSwordAttack() {
    Strike(kSteelSwordDamage);
}
void Player01::AlloySpearAttack() {
    Strike(kAlloySpearDamage);
}
void Player01::ShotGunAttack() {
    Strike(kShotGunDamage);
}
void Player01::MachineGunAttack() {
    Strike(kMachineGunDamage);
}
void Player01::ChopperAttack() {
    Strike(kChopperDamage);
}

// Weapons are not checked for nor used up: the buttons' cooldowns are the only limit.
void Player01::Strike(float baseDamage) {
    attack = baseDamage + AddAttack;
    Attack();
}

void Player01::Drug() {
    if (TakeOne(belongings->drugBelongings)) Heal(kDrugHeal, kDrugMissingAbove, "+45");
}

void Player01::Bacon() {
    if (TakeOne(belongings->baconBelongings)) Heal(kBaconHeal, kBaconMissingAbove, "+12");
}

// HP are the walker's. A large heal can lift them above the maximum; the walker's
// next moving frame with food brings them back.
void Player01::Heal(float amount, float missingAbove, const char* shown) {
    if (player->maxHp - player->currentHp > missingAbove) {
        player->currentHp += amount;
        hitText->SetText(shown);
        fighter::Picture(anim, gameObject()).Play(fighter::kHit);
    } else {
        player->currentHp = player->maxHp;
    }
}

void Player01::Lasso() {
    if (!TakeOne(belongings->lassoBelongings)) return;
    fighter::Picture(enemy->anim, enemy->gameObject()).Play(fighter::kHit);
    enemy->hitText->SetText("束缚");
    enemy->attackCD = kLassoInterval;
    StartCoroutine(LassoTimer());
}

// The enemy reads its interval as each wait begins, so this shortens no wait that
// has begun. Hiding the battle panel ends the timer and leaves the 8 s in place
// until the next fight chooses a new interval.
host::Routine Player01::LassoTimer() {
    co_await host::Wait(kLassoSeconds);
    enemy->attackCD = enemy->defaultAttackCD;
}
