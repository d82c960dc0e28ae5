#pragma once
// Registers the expedition view's state with the save store: what is shown on the
// map, and whether the rucksack panel is open.
#include "host/SaveStore.h"
#include "scene/Wiring.h"

namespace scene {

void RegisterMapSave(host::SaveStore& store, const MapHandles& map, const Behaviours& b);

}  // namespace scene
