#include "scene/battle/BattleSave.h"

#include "game/Scripts/EncountersEnemyManager.h"

namespace scene {

void RegisterBattleSave(host::SaveStore& store, const BattleHandles& battle, const Behaviours& b) {
    store.RegisterBool("EncountersEnemyManager.isEncountersEnemy", &b.encounters->isEncountersEnemy);
    for (host::Object* o : battle.shownState) store.RegisterShown(o);
}

}  // namespace scene
