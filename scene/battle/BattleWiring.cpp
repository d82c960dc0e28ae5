#include "scene/battle/BattleWiring.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/SlectButtonClick.h"
#include "scene/Wiring.h"

namespace scene {

void AttachEncounters(Wiring& w) {
    // Only the departure's encounters switch is used until the map has its walker and
    // fighters: the manager waits, unwired, on a holder that is never shown.
    auto& holder = w.world.Create<host::Object>("encounters", w.screens.root, "EncountersEnemyManager");
    holder.style = "holder";
    holder.SetActive(false);
    w.b.encounters = &holder.AddBehaviour<EncountersEnemyManager>();
    for (SlectButtonClick* handler : w.b.handlers) handler->encountersEnemyManager = w.b.encounters;
}

}  // namespace scene
