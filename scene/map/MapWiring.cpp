#include "scene/map/MapWiring.h"

#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Items.h"
#include "scene/Wiring.h"
#include "scene/map/WayHome.h"

namespace scene {

// The rucksack panel's rows are `rucksack/<field>`: the village lists' rows keep
// the bare field name.
void AttachRucksackPanel(Wiring& w) {
    const NodeIndex& made = w.screens.map.made;
    auto& rows = w.screens.root->AddBehaviour<GoodsUnlockSetActive>();
    for (const items::Item& item : items::kItems)
        if (item.rucksackRow)
            rows.*item.rucksackRow.field = w.Need(made, std::string("rucksack/") + item.rucksackRow.name);
    rows.boxObject = w.Need(made, "rucksack/boxObject");
    w.b.rucksackRows = &rows;
}

void AttachWayHome(Wiring& w) {
    host::ui::Button* button = w.Need(w.screens.map.wayHome, "ReturnToVillage");
    host::ui::Image* backdrop = w.Need(w.screens.village.backdrop, "backdrop");
    if (!button || !backdrop) return;
    auto& way = button->AddBehaviour<WayHome>();
    way.departure = w.b.departure;
    way.encountersEnemyManager = w.b.encounters;
    way.backdrop = backdrop;
    way.villageColor = backdrop->color();
    button->AddListener([&way] { way.Return(); });
}

}  // namespace scene
