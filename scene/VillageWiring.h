#pragma once
// Attaches the game's behaviours to the village screen's nodes, sets their
// references and binds every button. Behaviours are attached in the order in
// which the game expects to be called within a frame.
#include <string>
#include <vector>

#include "scene/Settings.h"
#include "scene/VillageScreen.h"

class Belongings;
class ChatPanel;
class CountdownTimerCheck;
class EncountersEnemyManager;
class SlectButtonClick;
class SlectEventButtonClick;
class Unlock;
class goods;

namespace scene {

struct VillageBehaviours {
    ChatPanel* chatPanel = nullptr;
    ::goods* store = nullptr;
    SlectButtonClick* fire = nullptr;  // the handler of the fire button, which the others refer to
    SlectButtonClick* rucksackButton = nullptr;
    Unlock* unlock = nullptr;
    Belongings* belongings = nullptr;
    EncountersEnemyManager* encounters = nullptr;
    CountdownTimerCheck* clock = nullptr;
    SlectEventButtonClick* events = nullptr;
};

// Fails, naming the settings item, when a cooldown names a button the screen lacks.
bool WireVillage(host::World& world, const VillageScreen& screen, const Settings& settings,
                 VillageBehaviours* out, std::string* error);

}  // namespace scene
