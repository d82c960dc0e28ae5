/*
 * Leads from the map back to the village by reversing the departure handler's object lists,
 * switching encounters off and restoring the backdrop's scale and colour.
 */
#include "scene/WayHome.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/SlectButtonClick.h"

namespace scene {

void WayHome::Return() {
    if (!departure) return;
    host::SetActiveAll(departure->appearAdventureObjs, false);
    host::SetActiveAll(departure->adventureHideObjs, true);
    if (encountersEnemyManager) encountersEnemyManager->isEncountersEnemy = false;
    if (backdrop) {
        backdrop->SetScale({1, 1, 1});
        backdrop->SetColor(villageColor);
    }
}

}  // namespace scene
