#pragma once
// The expedition view: the map with the walker's object and its places, the
// rucksack button and panel, and the way back to the village until the map has
// its home place. Building makes nodes only and hands them over as handles;
// MapWiring attaches the game's behaviours to them.
#include <utility>
#include <vector>

#include "host/Ui.h"
#include "host/World.h"
#include "scene/NodeBuilder.h"

class SlectButtonClick;

namespace scene {

struct MapHandles {
    using ActionOp = void (SlectButtonClick::*)();

    host::Object* map = nullptr;     // the expedition view, shown at departure
    host::Object* player = nullptr;  // the walker's object
    host::Object* map01 = nullptr;   // places revealed by event choices
    host::Object* map02 = nullptr;
    host::Object* map03 = nullptr;
    host::ui::Button* rucksackButton = nullptr;
    host::Object* rucksack = nullptr;
    host::ui::Button* wayHome = nullptr;  // back to the village, until the map has its home place

    // Buttons of the village action handler on the map, with their operations.
    std::vector<std::pair<host::ui::Button*, ActionOp>> actions;
    // Objects whose shown state the game changes: kept in saved games.
    std::vector<host::Object*> shownState;
    // Every node made, for the label and row fields bound by name.
    NodeIndex made;
};

// Builds the expedition view under `root`, hidden.
MapHandles BuildMap(host::World& world, host::Object* root);

}  // namespace scene
