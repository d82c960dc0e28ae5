#pragma once
// The death panel, and the final screen of every ending site, both over everything
// else. The sites themselves and their panels stand on the map (MapScreen).
// Building makes nodes only and hands them over as handles; EndingWiring attaches
// the game's behaviours.
#include <string>
#include <vector>

#include "host/Object.h"
#include "host/Ui.h"
#include "host/World.h"
#include "scene/MapContent.h"
#include "scene/NodeBuilder.h"

namespace scene {

// What an ending leaves on screen: its texts and the button that quits.
struct FinalScreenNodes {
    std::string siteId;
    host::Object* overPlane02 = nullptr;  // site/<id>/overPlane02
    host::ui::Text* title = nullptr;
    host::ui::Text* text = nullptr;
    host::ui::Button* overButton = nullptr;
};

struct EndingHandles {
    host::Object* deadPlane = nullptr;
    host::ui::Text* deadPlaneNameText01 = nullptr;
    host::ui::Text* deadPlaneDescriptiveText01 = nullptr;
    host::ui::Text* deadPlaneLostText = nullptr;  // what the death took
    host::ui::Button* leave = nullptr;
    std::vector<FinalScreenNodes> finals;  // in the order of content/map.json's sites

    // Objects whose shown state the game changes: kept in saved games.
    std::vector<host::Object*> shownState;
    NodeIndex made;
};

// Builds the death panel and the final screens under `root`, hidden.
EndingHandles BuildEndings(host::World& world, host::Object* root, const MapContent& content);

}  // namespace scene
