#include "scene/WayHome.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/SlectButtonClick.h"

namespace scene {

void WayHome::Return() {
    if (!departure) return;
    for (host::Object* o : departure->appearAdventureObjs)
        if (o) o->SetActive(false);
    for (host::Object* o : departure->adventureHideObjs)
        if (o) o->SetActive(true);
    if (encountersEnemyManager) encountersEnemyManager->isEncountersEnemy = false;
    if (backdrop) {
        backdrop->SetScale({1, 1, 1});
        backdrop->SetColor(villageColor);
    }
}

}  // namespace scene
