#pragma once
// Registers the endings' state with the save store: the death panel with what it
// says, the sites' panels and final screens (the sites' own panels stand on the
// map and are kept with it). What the scene gave each site is readable by key.
#include "host/SaveStore.h"
#include "scene/Wiring.h"

namespace scene {

void RegisterEndingSave(host::SaveStore& store, const Screens& screens, const Behaviours& b);

}  // namespace scene
