#pragma once
// The unlock controller: one-shot rules that show groups of the village screen the
// first time their condition holds, the inventory group, and three groups shown on
// request by the stranger's story.
#include <vector>

#include "host/Behaviour.h"
#include "host/Object.h"

class goods;
class Belongings;
class SlectButtonClick;

class Unlock : public host::Behaviour {
public:
    using Group = std::vector<host::Object*>;

    ::goods* goods = nullptr;
    ::Belongings* belongings = nullptr;
    host::Object* player = nullptr;
    ::SlectButtonClick* slectButtonClick = nullptr;
    Group woodObjects, trapObjects, trapCheckObjects, InventoryObjects, houseObjects, hunterHouseObjects,
        villageObjects, tradeStackObjects, tradeListObjects, tanneryObjects, tanneryListObjects, baconObjects,
        baconListObjects, toolObjects, toolListObjects, stellObjects, stellListObjects, ordnanceObjects,
        ordnanceListObjects, coalListObjects, cutterListObjects, sulfurListObjects, adventureObjects,
        skillObjects;
    // One-shot flags (saved with the game).
    bool isTrapCheckOpen = false, isHunterHouse = false, isVillage = false, isTradeStack = false,
         isTradeList = false, isTannery = false, isTanneryList = false, isBacon = false, isBaconList = false,
         isTool = false, isToolList = false, isTell = false, isStellList = false, isOrdnance = false,
         isOrdnanceList = false, isCoalList = false, isCutterList = false, isSulfurList = false,
         isAdventure = false, isSkill = false;

    void Update() override;  // every rule, in order

    void trapCheckUnlock();
    void hunterUnlock();
    void villageUnlock();
    void tradeUnlock();
    void tradeListUnlock();
    void tanneryUnlock();
    void tanneryListUnlock();
    void baconUnlock();
    void baconListUnlock();
    void toolUnlock();
    void toolListUnlock();
    void stellUnlock();
    void stellListUnlock();
    void ordnanceUnlock();
    void ordnanceListUnlock();
    void coalListUnlock();
    void cutterListUnlock();
    void sulfurListUnlock();
    void InventoryUnlock();
    void adventureUnlock();
    void skillUnlock();

    // On request of the stranger's story; no flag, no message.
    void woodUnlock();
    void trapUnlock();
    void houseUnlock();

private:
    void Reveal(bool& fired, bool condition, const Group& group, const char* message);
};
