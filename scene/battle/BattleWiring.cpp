#include "scene/battle/BattleWiring.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/SlectButtonClick.h"
#include "scene/Wiring.h"

namespace scene {

void AttachEncounters(Wiring& w) {
    w.b.encounters = &w.screens.root->AddBehaviour<EncountersEnemyManager>();
    for (SlectButtonClick* handler : w.b.handlers) handler->encountersEnemyManager = w.b.encounters;
}

}  // namespace scene
