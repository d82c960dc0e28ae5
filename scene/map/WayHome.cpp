/*
 * Return() swaps back the two object groups listed by the departure handler, so those lists alone
 * decide what both directions switch.
 */
#include "scene/map/WayHome.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/SlectButtonClick.h"

namespace scene {

void WayHome::Return() {
    host::SetActiveAll(departure->appearAdventureObjs, false);
    host::SetActiveAll(departure->adventureHideObjs, true);
    encountersEnemyManager->isEncountersEnemy = false;
    backdrop->SetScale({1, 1, 1});
    backdrop->SetColor(villageColor);
}

}  // namespace scene
