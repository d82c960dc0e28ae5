#include "scene/battle/BattleWiring.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/Player01.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/enemy.h"
#include "game/Scripts/place.h"
#include "scene/Wiring.h"
#include "scene/battle/BattleButtons.h"
#include "scene/battle/ContinueButtons.h"

namespace scene {

// The manager sits on the map: its end-of-fight and death check runs only while
// the map is shown, after the walker's first frame there has filled its HP. It is
// handed to everyone who refers to it.
void AttachEncounters(Wiring& w) {
    const Screens& s = w.screens;
    const BattleHandles& battle = s.battle;
    host::Object* map = w.Need(s.map.map, "map");
    host::Object* villageEvents = w.Need(s.village.eventPlane, "eventPlane");
    host::Object* deadPlane = w.Need(s.endings.deadPlane, "deadPlane");
    if (!map || !villageEvents || !deadPlane) return;
    auto& m = map->AddBehaviour<EncountersEnemyManager>();
    m.playerObject = s.map.player;
    m.belongings = w.b.belongings;
    m.chanceMeetingEnemy = w.settings.chanceMeetingEnemy;
    m.attackPlane = battle.attackPlane;
    m.goodsPlaneButton01 = battle.goodsPlaneButton01;
    m.goodsPlane = battle.goodsPlane;
    // No random encounter while a village event waits for an answer.
    m.eventPlane = villageEvents;
    m.deadPlane = deadPlane;
    m.player = w.b.walker;
    for (const auto& [button, action] : battle.actions) m.weaponsObjects.push_back(button);
    host::ui::Text* EncountersEnemyManager::*rowTexts[] = {
        &EncountersEnemyManager::goodsDownText01, &EncountersEnemyManager::goodsDownText02,
        &EncountersEnemyManager::goodsDownText03, &EncountersEnemyManager::goodsDownText04};
    host::Object* EncountersEnemyManager::*rows[] = {
        &EncountersEnemyManager::goodsDownTextObj01, &EncountersEnemyManager::goodsDownTextObj02,
        &EncountersEnemyManager::goodsDownTextObj03, &EncountersEnemyManager::goodsDownTextObj04};
    for (std::size_t i = 0; i < 4; ++i) {
        m.*rowTexts[i] = battle.goodsDownText[i];
        m.*rows[i] = battle.goodsDownTextObj[i];
    }
    m.placePointText = battle.placePointText;
    m.descriptiveText = battle.descriptiveText;
    m.enemyDeadText = battle.enemyDeadText;
    m.goodsText = battle.goodsText;
    m.deadPlaneDescriptiveText01 = s.endings.deadPlaneDescriptiveText01;
    m.deadPlaneNameText01 = s.endings.deadPlaneNameText01;
    m.deadPlaneLostText = s.endings.deadPlaneLostText;
    battle.goodsPlaneHide->AddListener([&m] { m.goodsPlaneHide(); });

    w.b.encounters = &m;
    for (SlectButtonClick* handler : w.b.handlers) handler->encountersEnemyManager = &m;
    w.b.walker->encountersEnemyManager = &m;
    for (place* p : w.b.places) p->EncountersEnemyManager = &m;
}

// The player's fighter, and the battle panel's buttons bound to its operations.
void AttachPlayer01(Wiring& w) {
    const BattleHandles& battle = w.screens.battle;
    host::Object* object = w.Need(battle.player01.object, "Player01");
    if (!object) return;
    auto& fighter = object->AddBehaviour<Player01>();
    fighter.belongings = w.b.belongings;
    fighter.player = w.b.walker;
    fighter.anim = battle.player01.anim;
    fighter.currentHpText = battle.player01.currentHpText;
    fighter.maxHpText = battle.player01.maxHpText;
    fighter.hitText = battle.player01.hitText;
    for (const auto& [button, action] : battle.actions)
        button->AddListener([&fighter, op = action->op] { (fighter.*op)(); });
    w.b.encounters->player01 = &fighter;
    w.b.player01 = &fighter;
}

void AttachEnemy(Wiring& w) {
    const BattleHandles& battle = w.screens.battle;
    host::Object* object = w.Need(battle.enemy.object, "enemy");
    if (!object) return;
    auto& foe = object->AddBehaviour<enemy>();
    foe.defaultAttackCD = w.settings.defaultAttackCD;
    foe.player01 = w.b.player01;
    foe.player = w.b.walker;
    foe.anim = battle.enemy.anim;
    foe.currentHpText = battle.enemy.currentHpText;
    foe.maxHpText = battle.enemy.maxHpText;
    foe.hitText = battle.enemy.hitText;
    foe.EnemyNameText = battle.EnemyNameText;
    w.b.player01->enemy = &foe;
    w.b.encounters->enemy = &foe;
    w.b.foe = &foe;
}

// On the map, not the battle panel: the buttons are right before a fight opens.
// Twice: the cured meat's count, eaten at every step of a march, apart from the
// rest, which stays put while the walker walks.
void AttachBattleButtons(Wiring& w) {
    const BattleHandles& battle = w.screens.battle;
    auto& kept = w.screens.map.map->AddBehaviour<BattleButtons>();
    auto& usedUp = w.screens.map.map->AddBehaviour<BattleButtons>();
    kept.belongings = usedUp.belongings = w.b.belongings;
    auto carriedOf = [](const BattleAction& a) { return a.stem ? items::ByStem(a.stem)->carried : nullptr; };
    auto usedOnTheWay = [](const BattleAction& a) {
        return a.stem && items::ByStem(a.stem)->usedInFractions;
    };
    for (const auto& [button, action] : battle.actions)
        if (!action->supply) kept.weapons.emplace_back(button, carriedOf(*action));
    for (const auto& [label, action] : battle.counts)
        (usedOnTheWay(*action) ? usedUp : kept).counts.emplace_back(label, carriedOf(*action));
}

// A continue button on the battle-loot panel puts the panel away before its place
// leads on: the panel and its group of continue buttons close as the loot panel's
// own close does, so that no old continue button waits on the next loot panel.
void AttachContinueButtons(Wiring& w) {
    const BattleHandles& battle = w.screens.battle;
    for (const ContinueNodes& c : battle.continues) {
        c.button->AddListener([m = w.b.encounters] { m->goodsPlaneHide(); });
        const PlaceNodes* place = w.screens.map.FindPlace(c.placeId);
        auto& tidy = place->object->AddBehaviour<ContinueButtons>();
        for (const ContinueNodes& other : battle.continues)
            if (other.obj != c.obj) tidy.others.push_back(other.obj);
    }
}

}  // namespace scene
