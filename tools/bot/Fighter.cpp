#include "tools/bot/Fighter.h"

namespace bot {
namespace {

// An enemy that hits this hard is worth a lasso (it slows its strikes to one in 8 s
// for a while).
constexpr float kLassoFrom = 8;
// Medicine gives 45 only when more than 30 HP are missing (else it just fills up),
// cured meat gives 12 when more than 12 are missing.
constexpr float kDrugFrom = 30, kBaconGain = 12;

}  // namespace

// One tap at a time, as a thumb on the battle panel: first what keeps the walker
// alive, then the lasso, then the hardest-hitting weapon that is ready.
void Fighter::Act(float baconKept) {
    if (!s_.ThumbFree()) return;
    if (Heal(baconKept) || Bind()) return;
    Strike();
}

void Fighter::Strike() {
    const Weapon* best = nullptr;
    for (const Weapon& w : kWeapons)
        if (s_.CanPress(w.button) && (!best || w.damage > best->damage)) best = &w;
    if (best) s_.Press(best->button);
}

bool Fighter::Bind() {
    if (lassoThrown_ || s_.Number("enemy.attack") < kLassoFrom || s_.Number("enemy.currentHp") <= 40 ||
        s_.Number("Belongings.lassoBelongings") <= 0 || !s_.CanPress("Lasso"))
        return false;
    lassoThrown_ = s_.Press("Lasso");
    return lassoThrown_;
}

// Healing waits until it is needed: every unit eaten early is a unit missing on the
// walk home. "Needed" is when two more strikes could bring the walker down.
bool Fighter::Heal(float baconKept) {
    const float hp = s_.Number("Player.currentHp");
    const float maxHp = s_.Number("Player.maxHp");
    const float hit = s_.Number("enemy.attack");
    if (hp > 2 * hit + 1) return false;
    const float missing = maxHp - hp;
    if (missing > kDrugFrom && s_.Number("Belongings.drugBelongings") > 0 && s_.CanPress("Drug"))
        return s_.Press("Drug");
    const float bacon = s_.Number("Belongings.baconBelongings");
    // Below the walk home's share only when the alternative is to fall here.
    const bool spare = bacon - 1 >= baconKept || hp <= hit;
    if (missing > kBaconGain * 0.5f && bacon >= 1 && spare && s_.CanPress("Bacon")) return s_.Press("Bacon");
    return false;
}

}  // namespace bot
