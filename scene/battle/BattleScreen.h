#pragma once
// The battle panel: empty for now; the fighters and their buttons come with the
// fights.
#include <vector>

#include "host/Object.h"
#include "host/World.h"
#include "scene/NodeBuilder.h"

namespace scene {

struct BattleHandles {
    host::Object* attackPlane = nullptr;
    // Objects whose shown state the game changes: kept in saved games.
    std::vector<host::Object*> shownState;
    NodeIndex made;
};

// Builds the battle panel under `root`, hidden.
BattleHandles BuildBattle(host::World& world, host::Object* root);

}  // namespace scene
