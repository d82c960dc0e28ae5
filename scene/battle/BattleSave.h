#pragma once
// Registers the fights' state with the save store: the encounter flags, the enemy,
// the battle and battle-loot panels with what they show. The scene's own values
// (the encounter chance, the interval after a lasso) and the fighter's mirrored
// numbers are readable by key, not saved.
#include "host/SaveStore.h"
#include "scene/Wiring.h"

namespace scene {

void RegisterBattleSave(host::SaveStore& store, const BattleHandles& battle, const Behaviours& b);

}  // namespace scene
