/*
 * Each frame compares the water and bacon carried with what the straight walk home would use, and
 * shows or hides a label for each.
 */
#include "scene/map/SupplyWarning.h"

#include <cmath>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Player/Player.h"

namespace scene {

// The way home is measured straight to the home place, as the walker walks it.
void SupplyWarning::Update() {
    const host::Vec3 at = walker->gameObject().worldPosition();
    const host::Vec3 to = home->worldPosition();
    const float dx = at.x - to.x, dy = at.y - to.y;
    const float way = std::sqrt(dx * dx + dy * dy);
    Warn(water, rucksack->watherBelongings, way * walker->WaterPerUnitWalked(), kWater);
    Warn(bacon, rucksack->baconBelongings, way * walker->BaconPerUnitWalked(), kBacon);
}

void SupplyWarning::Warn(host::ui::Text* label, float carried, float wanted, const Words& words) {
    // Nothing carried counts as gone even at home, where `wanted` is 0. Carrying 3 of a wanted 5
    // reads tooLittle.
    const bool gone = carried <= 0;
    const bool isShort = carried < wanted;
    label->SetActive(gone || isShort);
    if (gone || isShort) label->SetText(gone ? words.gone : words.tooLittle);
}

}  // namespace scene
