#include "scene/battle/BattleSave.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/Player01.h"
#include "game/Scripts/enemy.h"

namespace scene {
namespace {

using host::Persist;

void RegisterManager(host::SaveStore& store, const BattleHandles& battle, EncountersEnemyManager& m) {
    const std::string key = "EncountersEnemyManager.";
    store.RegisterBool(key + "isEncountersEnemy", &m.isEncountersEnemy);
    store.RegisterBool(key + "isSpecialEnemy", &m.isSpecialEnemy);
    store.RegisterBool(key + "isSpecialAdditional", &m.isSpecialAdditional);
    // A fight saved at a place and lost after the load still gives its place back.
    store.RegisterString(key + "fightPlace", &m.fightPlace);
    store.RegisterInt(key + "chanceMeetingEnemy", &m.chanceMeetingEnemy, Persist::No);
    store.RegisterFloat(key + "specialGoodsDown", &m.specialGoodsDown, Persist::No);
    // The zone follows the walker every frame; the picks only matter with the lists
    // of the loot they were picked from, which the rows' texts already show.
    store.RegisterInt(key + "enemyRandom", &m.enemyRandom, Persist::No);
    store.RegisterInt(key + "c", &m.c, Persist::No);
    store.RegisterInt(key + "d", &m.d, Persist::No);
    store.RegisterInt(key + "e", &m.e, Persist::No);
    store.RegisterInt(key + "f", &m.f, Persist::No);
    // The roster of the last encounter's zone and the loot last offered: rebuilt at
    // every fight, readable by key.
    const std::pair<const char*, std::vector<std::string> EncountersEnemyManager::*> texts[] = {
        {"ememyNameList", &EncountersEnemyManager::ememyNameList},
        {"placePointNameList", &EncountersEnemyManager::placePointNameList},
        {"descriptiveList", &EncountersEnemyManager::descriptiveList},
        {"enemyDeadList", &EncountersEnemyManager::enemyDeadList},
        {"goodsNameList01", &EncountersEnemyManager::goodsNameList01},
        {"goodsNameList02", &EncountersEnemyManager::goodsNameList02},
        {"goodsNameList03", &EncountersEnemyManager::goodsNameList03},
        {"goodsNameList04", &EncountersEnemyManager::goodsNameList04},
    };
    for (const auto& [name, list] : texts) store.Register(key + name, &(m.*list), Persist::No);
    const std::pair<const char*, std::vector<float> EncountersEnemyManager::*> numbers[] = {
        {"maxHPList", &EncountersEnemyManager::maxHPList},
        {"attackList", &EncountersEnemyManager::attackList},
        {"dodgeList", &EncountersEnemyManager::dodgeList},
        {"goodsNumberList01", &EncountersEnemyManager::goodsNumberList01},
        {"goodsNumberList02", &EncountersEnemyManager::goodsNumberList02},
        {"goodsNumberList03", &EncountersEnemyManager::goodsNumberList03},
        {"goodsNumberList04", &EncountersEnemyManager::goodsNumberList04},
    };
    for (const auto& [name, list] : numbers) store.Register(key + name, &(m.*list), Persist::No);
    // What the battle and battle-loot panels show: set once by the fight's set-up
    // and its end, and not derived again.
    store.RegisterText(key + "placePointText", m.placePointText);
    store.RegisterText(key + "descriptiveText", m.descriptiveText);
    store.RegisterText(key + "enemyDeadText", m.enemyDeadText);
    store.RegisterText(key + "goodsText", m.goodsText);
    for (std::size_t i = 0; i < battle.goodsDownText.size(); ++i)
        store.RegisterText(key + "goodsDownText0" + std::to_string(i + 1), battle.goodsDownText[i]);
}

void RegisterEnemy(host::SaveStore& store, enemy& e) {
    store.RegisterFloat("enemy.currentHp", &e.currentHp);
    store.RegisterFloat("enemy.maxHp", &e.maxHp);
    store.RegisterFloat("enemy.attack", &e.attack);
    store.RegisterFloat("enemy.dodge", &e.dodge);
    store.RegisterFloat("enemy.attackCD", &e.attackCD);
    // The only enemy number here that is not saved: AttachEnemy fills it from the settings on each
    // wiring.
    store.RegisterFloat("enemy.defaultAttackCD", &e.defaultAttackCD, Persist::No);
    store.RegisterBool("enemy.isAttack", &e.isAttack);
    store.RegisterText("enemy.EnemyNameText", e.EnemyNameText);
    store.RegisterText("enemy.hitText", e.hitText);
}

// The fighter copies the walker's HP and works out its dodge every frame.
void RegisterPlayer01(host::SaveStore& store, Player01& p) {
    store.RegisterFloat("Player01.currentHp", &p.currentHp, Persist::No);
    store.RegisterFloat("Player01.maxHp", &p.maxHp, Persist::No);
    store.RegisterFloat("Player01.attack", &p.attack, Persist::No);
    store.RegisterFloat("Player01.dodge", &p.dodge, Persist::No);
    store.RegisterFloat("Player01.AddAttack", &p.AddAttack, Persist::No);
    store.RegisterText("Player01.hitText", p.hitText);
}

}  // namespace

// Dereferences encounters, foe and player01 unchecked, so AttachEncounters, AttachPlayer01 and
// AttachEnemy must all have succeeded first.
void RegisterBattleSave(host::SaveStore& store, const BattleHandles& battle, const Behaviours& b) {
    RegisterManager(store, battle, *b.encounters);
    RegisterEnemy(store, *b.foe);
    RegisterPlayer01(store, *b.player01);
    // The list is filled while the screen is built: both panels, the weapon buttons except bare
    // hands, loot rows 3 and 4, the group of continue buttons and each continue button. An object
    // left out of it does not have its shown state registered here.
    for (host::Object* o : battle.shownState) store.RegisterShown(o);
}

}  // namespace scene
