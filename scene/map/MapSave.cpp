#include "scene/map/MapSave.h"

#include "game/Scripts/SlectButtonClick.h"

namespace scene {

void RegisterMapSave(host::SaveStore& store, const MapHandles& map, const Behaviours& b) {
    store.RegisterBool("SlectButtonClick[ClickRucksacksButton].isRucksacksOpen",
                       &b.rucksackButton->isRucksacksOpen);
    for (host::Object* o : map.shownState) store.RegisterShown(o);
}

}  // namespace scene
