#include "scene/map/MapScreen.h"

#include <string>

#include "game/Scripts/Items.h"
#include "game/Scripts/SlectButtonClick.h"

namespace scene {
namespace {

// The rucksack panel, top to bottom: what is carried right now. "box" is the
// bare-hands row, shown while no weapon is carried.
constexpr const char* kRucksackOrder[] = {
    "wather",    "bacon",      "torch",      "drug",    "amulet",     "bullet",  "box",    "boneSpear",
    "ironSword", "steelSword", "alloySpear", "shotGun", "machineGun", "chopper", "lasso",  "fur",
    "meat",      "scale",      "sharpTeeth", "cloth",   "leather",    "coal",    "cutter", "steel",
    "sulfur",    "alloy",      "currency",   "gift",    "dataCore",
};

class MapMaker {
public:
    MapMaker(host::World& world, MapHandles& handles) : nodes_(world, handles.made), h_(handles) {}

    void Build(host::Object* root) {
        h_.map = &Saved(nodes_.Group("map", root, "map", false));
        h_.player = &Saved(nodes_.Group("player", h_.map, "walker", false));
        h_.player->tag = "Player";
        h_.map01 = &Saved(nodes_.Group("map01", h_.map, "place", false));
        h_.map02 = &Saved(nodes_.Group("map02", h_.map, "place", false));
        h_.map03 = &Saved(nodes_.Group("map03", h_.map, "place", false));
        h_.rucksackButton = &nodes_.Button("ClickRucksacksButton", h_.map, "背包");
        h_.actions.emplace_back(h_.rucksackButton, &SlectButtonClick::ClickRucksacksButton);
        h_.rucksack = &Saved(nodes_.Group("rucksack", h_.map, "panel", false));
        for (const char* stem : kRucksackOrder) RucksackRow(stem);
        nodes_.LoadRow("rucksack/carryObject", h_.rucksack, "carryTextR", "carryMaxTextR");
        h_.wayHome = &nodes_.Button("ReturnToVillage", h_.map, "返回村庄");
    }

private:
    host::Object& Saved(host::Object& o) {
        h_.shownState.push_back(&o);
        return o;
    }

    // The rucksack's rows keep the bare field name after the panel's: rucksack/furObject.
    void RucksackRow(const std::string& stem) {
        if (stem == "box") {
            Saved(nodes_.Row("rucksack/boxObject", h_.rucksack, "赤手空拳", nullptr, nullptr, false));
            return;
        }
        const items::Item& item = *items::ByStem(stem);
        Saved(nodes_.Row(std::string("rucksack/") + item.rucksackRow.name, h_.rucksack, items::Caption(item),
                         item.rucksackText.name, nullptr, false));
    }

    NodeBuilder nodes_;
    MapHandles& h_;
};

}  // namespace

MapHandles BuildMap(host::World& world, host::Object* root) {
    MapHandles handles;
    MapMaker(world, handles).Build(root);
    return handles;
}

}  // namespace scene
