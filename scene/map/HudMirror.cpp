#include "scene/map/HudMirror.h"

#include <cmath>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Player/Player.h"

namespace scene {

// The walker and the rucksack write the labels in every frame of a march, mostly
// the text they had: a copy looks only at whether either was written since.
void HudMirror::Update() {
    for (host::ui::TextCopy& copy : copies) copy.Copy();
    WarnOfSupplies();
}

// The way home is measured straight to the home place, as the walker walks it; the
// map's checker keeps home at the origin.
void HudMirror::WarnOfSupplies() {
    const host::Vec3 at = walker->gameObject().worldPosition();
    const float way = std::sqrt(at.x * at.x + at.y * at.y);
    const float water = rucksack->watherBelongings, bacon = rucksack->baconBelongings;
    const char* said = water <= 0                                   ? "水已耗尽"
                       : bacon <= 0                                 ? "熏肉已耗尽"
                       : water < way * walker->WaterPerUnitWalked() ? "水不够走回家"
                       : bacon < way * walker->BaconPerUnitWalked() ? "熏肉不够走回家"
                                                                    : nullptr;
    supplyWarning->SetActive(said);
    if (said) supplyWarning->SetText(said);
}

}  // namespace scene
