#pragma once
// Registers the village's long-lived state with the save store: the numbers of
// the store and the rucksack, the fire, the clock, the unlock flags, the open
// event's texts, what is shown and which buttons are disabled for good. Cooldowns
// are not kept: a button cooling down when the game is saved is ready after a
// restore.
#include "host/SaveStore.h"
#include "scene/Wiring.h"

namespace scene {

void RegisterVillageSave(host::SaveStore& store, const VillageHandles& village, const Behaviours& b);

}  // namespace scene
