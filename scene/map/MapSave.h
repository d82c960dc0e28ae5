#pragma once
// Registers the expedition view's state with the save store: the walker, the fog,
// every place and its loot companion, what is shown on the map, and whether the
// rucksack panel is open. Values that only the scene sets are readable by key too.
#include "host/SaveStore.h"
#include "scene/Wiring.h"

namespace scene {

void RegisterMapSave(host::SaveStore& store, MapHandles& map, const Behaviours& b);

}  // namespace scene
