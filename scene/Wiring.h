#pragma once
// What the wiring works with: the handles every screen's builder returned, the
// behaviours attached so far, and the first node it needed and did not get. A
// missing node is an error of the scene in every build: the start stops with its
// id, rather than a release build crashing on it later.
#include <string>
#include <utility>
#include <vector>

#include "host/Ui.h"
#include "host/World.h"
#include "scene/NodeBuilder.h"
#include "scene/Settings.h"
#include "scene/battle/BattleScreen.h"
#include "scene/endings/EndingScreen.h"
#include "scene/map/MapScreen.h"
#include "scene/village/VillageScreen.h"

class Belongings;
class BelongingsUnlockSetActive;
class ButtonCooldown;
class ChatPanel;
class CountdownTimerCheck;
class EncountersEnemyManager;
class GameOverEvent;
class GoodsUnlockSetActive;
class Player;
class Player01;
class RucksackLabels;
class SlectButtonClick;
class SlectEventButtonClick;
class Unlock;
class enemy;
class goods;
class otherGoods;
class place;

namespace scene {

class ChainWay;
class LogHistory;

// Every screen, as its builder made it.
struct Screens {
    host::Object* root = nullptr;  // the one-of-a-kind behaviours sit here
    VillageHandles village;
    MapHandles map;
    BattleHandles battle;
    EndingHandles endings;

    // A node any builder made, by id (for ids that content files name); null if none.
    host::Object* Find(const std::string& id) const {
        for (const NodeIndex* made : {&village.made, &map.made, &battle.made, &endings.made}) {
            auto it = made->find(id);
            if (it != made->end()) return it->second;
        }
        return nullptr;
    }
};

// The behaviours that others refer to, as they are attached.
struct Behaviours {
    ChatPanel* chatPanel = nullptr;
    LogHistory* logHistory = nullptr;
    ::goods* store = nullptr;
    SlectButtonClick* fire = nullptr;  // the handler of the fire button, which the others refer to
    SlectButtonClick* rucksackButton = nullptr;
    SlectButtonClick* departure = nullptr;
    std::vector<SlectButtonClick*> handlers;  // one per action button, in the order on screen
    std::vector<std::pair<std::string, ButtonCooldown*>> cooldowns;  // by button id
    Unlock* unlock = nullptr;
    BelongingsUnlockSetActive* lists = nullptr;
    GoodsUnlockSetActive* rucksackRows = nullptr;
    RucksackLabels* rucksackLabels = nullptr;
    Belongings* belongings = nullptr;
    Player* walker = nullptr;
    std::vector<place*> places;  // as the map's handles list them, home first
    std::vector<otherGoods*> lootCompanions;
    ChainWay* chainWay = nullptr;
    EncountersEnemyManager* encounters = nullptr;
    Player01* player01 = nullptr;
    enemy* foe = nullptr;
    std::vector<GameOverEvent*> sites;  // as the map's handles list them
    CountdownTimerCheck* clock = nullptr;
    SlectEventButtonClick* events = nullptr;
};

class Wiring {
public:
    Wiring(host::World& world, const Settings& settings, Screens& screens)
        : world(world), settings(settings), screens(screens) {}

    host::World& world;
    const Settings& settings;
    Screens& screens;
    Behaviours b;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Stops the start with `what`; the first failure is the one reported.
    void Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
    }

    // A node the builder handed over; null is a node it did not make.
    template <class T>
    T* Need(T* node, const std::string& id) {
        if (!node) Fail("scene: no node " + id + " was built for the wiring");
        return node;
    }
    // A node by id from a builder's index, of the type the wiring needs.
    template <class T = host::Object>
    T* Need(const NodeIndex& made, const std::string& id) {
        auto it = made.find(id);
        T* node = it == made.end() ? nullptr : host::As<T>(it->second);
        return Need(node, id);
    }
    // Sets a field that refers to a node to the node of the field's name.
    template <class Owner, class Node>
    void Bind(Owner& owner, Node* Owner::*field, const char* name, const NodeIndex& made) {
        owner.*field = Need<Node>(made, name);
    }

private:
    std::string error_;
};

}  // namespace scene
