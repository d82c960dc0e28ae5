#pragma once
// The village screen and its panels, built as a tree of UI nodes: the tab bar and
// its four panels, the stock and skill lists, the message log, the event panel and
// the developer controls. Building makes nodes only and hands them over as
// handles; VillageWiring attaches the game's behaviours to them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/Ui.h"
#include "host/World.h"
#include "scene/NodeBuilder.h"

class SlectButtonClick;
class goods;
class Belongings;

namespace scene {

struct PriceSource;

struct VillageHandles {
    using ActionOp = void (SlectButtonClick::*)();
    using WorkerOp = void (goods::*)();
    using PackOp = void (Belongings::*)();

    host::ui::Image* backdrop = nullptr;  // faded out and shrunk at departure
    // The village view, the log and the village events' panel: all that an ending's
    // final screen hides.
    host::Object* ui = nullptr;
    host::Object* village = nullptr;  // the village view, hidden on an expedition
    host::ui::ScrollLog* log = nullptr;
    host::Object* roomListObj = nullptr;
    host::Object* peopleListObj = nullptr;
    host::Object* tradingObj = nullptr;
    host::Object* adventureObj = nullptr;
    host::ui::Button* fireButton = nullptr;
    host::ui::Text* fireButtonText = nullptr;
    host::ui::Text* houseButtonText = nullptr;
    host::ui::Text* hamletsButtonText = nullptr;
    host::ui::Button* departureButton = nullptr;

    host::Object* eventPlane = nullptr;
    host::ui::Text* eventPlaneText = nullptr;
    host::ui::Text* eventDescriptiveText = nullptr;
    host::ui::Text* eventButton01Text = nullptr;
    host::ui::Text* eventButton02Text = nullptr;
    host::ui::Text* eventButton03Text = nullptr;
    host::ui::Button* eventButton01 = nullptr;
    host::ui::Button* eventButton02 = nullptr;
    host::ui::Button* closeEventButton = nullptr;

    host::Object* devTools = nullptr;
    host::ui::Button* goodsAdd = nullptr;
    host::ui::Button* numberButton = nullptr;

    // Buttons of the village action handler, each with the operation it is bound to,
    // in the order on screen.
    std::vector<std::pair<host::ui::Button*, ActionOp>> actions;
    std::vector<std::pair<host::ui::Button*, WorkerOp>> workers;
    std::vector<std::pair<host::ui::Text * goods::*, const char*>> workerLabels;  // field, id
    std::vector<std::pair<host::ui::Button*, PackOp>> packing;
    // Rows of the packing list and the id of the stock list's row they appear with;
    // also the stock bar's cells and the tabs' selected marks, derived, never saved.
    std::vector<std::pair<host::Object*, std::string>> followers;
    // The stock bar's cells of what the rucksack keeps through deaths, with the id of
    // the rucksack panel's row (on the map) they appear with. Derived.
    std::vector<std::pair<host::Object*, std::string>> rucksackFollowers;
    // Unlock groups by field name, members in the order on screen.
    std::map<std::string, std::vector<host::Object*>> groups;
    // Objects whose shown state the game changes, and buttons it disables for good:
    // both are kept in saved games.
    std::vector<host::Object*> shownState;
    std::vector<host::ui::Button*> oneTimeButtons;
    // The price labels of the builder's, craftsman's and trader's buttons, each with
    // what its text is read from. Derived from the game's state: never saved.
    struct PriceTag {
        host::ui::Button* button;
        host::ui::Text* price;
        host::Object* shortMark;  // shown while the price cannot be paid
        host::ui::Text* built;    // traps and huts: how many stand; else null
        const PriceSource* source;
    };
    std::vector<PriceTag> priceTags;
    // The stock bar's counts, each with the stock list's label it copies. Derived.
    std::vector<std::pair<std::string, host::ui::Text*>> stockCopies;
    // Its counts of the cores and souvenirs carried, with the rucksack panel's labels.
    std::vector<std::pair<std::string, host::ui::Text*>> rucksackCopies;
    // The bar's cells of goods that prices are paid from, each with every button
    // that pays with it, a cell's buttons one after another.
    std::vector<std::pair<host::Object*, const host::Object*>> stockPayers;
    // Every node made, for the label fields bound by name.
    NodeIndex made;
};

// The backdrop under `root`, then the village view and the message log in the
// group `ui`. Groups revealed later are hidden.
VillageHandles BuildVillage(host::World& world, host::Object* root);
// The village events' panel in the group `ui`, hidden.
void BuildEventPanel(host::World& world, VillageHandles& village);
// Shown only in developer mode.
void BuildDeveloperControls(host::World& world, host::Object* root, bool developerMode,
                            VillageHandles& village);

}  // namespace scene
