#pragma once
// Registers the fights' state with the save store: whether random encounters are
// on, and whether the battle panel is shown.
#include "host/SaveStore.h"
#include "scene/Wiring.h"

namespace scene {

void RegisterBattleSave(host::SaveStore& store, const BattleHandles& battle, const Behaviours& b);

}  // namespace scene
