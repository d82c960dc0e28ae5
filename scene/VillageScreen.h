#pragma once
// The village screen and the panels around it, built as a tree of UI nodes: the
// tab bar and its four panels, the stock and skill lists, the message log, the
// event and battle panels, the expedition view and the developer controls.
// Building makes nodes only; VillageWiring attaches the game's behaviours to them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/Ui.h"
#include "host/World.h"

class SlectButtonClick;
class goods;
class Belongings;

namespace scene {

class NodeBuilder;
struct PriceSource;

struct VillageScreen {
    using ActionOp = void (SlectButtonClick::*)();
    using WorkerOp = void (goods::*)();
    using PackOp = void (Belongings::*)();

    host::Object* root = nullptr;
    host::Object* village = nullptr;  // the village view, hidden on an expedition
    host::Object* map = nullptr;      // the expedition view
    host::Object* player = nullptr;   // the walker's object on the map
    host::Object* rucksack = nullptr;
    host::ui::Button* wayHome = nullptr;  // back to the village, until the map has its home place
    host::ui::Image* backdrop = nullptr;  // faded out and shrunk at departure
    host::ui::ScrollLog* log = nullptr;
    host::Object* eventPlane = nullptr;
    host::Object* attackPlane = nullptr;
    host::Object* devTools = nullptr;
    host::ui::Button* goodsAdd = nullptr;
    host::ui::Button* numberButton = nullptr;

    // Buttons of the village action handler, each with the operation it is bound to,
    // in the order on screen.
    std::vector<std::pair<host::ui::Button*, ActionOp>> actions;
    std::vector<std::pair<host::ui::Button*, WorkerOp>> workers;
    std::vector<std::pair<host::ui::Button*, PackOp>> packing;
    // Rows of the packing list and the id of the stock list's row they appear with.
    std::vector<std::pair<host::Object*, std::string>> followers;
    // Unlock groups by field name, members in the order on screen.
    std::map<std::string, std::vector<host::Object*>> groups;
    // Objects whose shown state the game changes, and buttons it disables for good:
    // both are kept in saved games.
    std::vector<host::Object*> shownState;
    std::vector<host::ui::Button*> oneTimeButtons;
    // The price labels of the builder's, craftsman's and trader's buttons, each with
    // what its text is read from. Derived from the game's state: never saved.
    std::vector<std::pair<host::ui::Text*, const PriceSource*>> priceTags;

    // Builds every node. Groups revealed later are hidden; the developer controls
    // are shown only in developer mode.
    static VillageScreen Build(host::World& world, bool developerMode);
};

}  // namespace scene
