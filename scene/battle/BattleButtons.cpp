#include "scene/battle/BattleButtons.h"

#include <cmath>

#include "game/Scripts/Belongings.h"

namespace scene {

void BattleButtons::Update() {
    for (const auto& [button, carried] : weapons) button->SetActive(!carried || belongings->*carried > 0);
    // Cured meat is eaten in fractions on the road; a button counts whole pieces.
    for (const auto& [label, carried] : counts) label->SetNumber(std::floor(belongings->*carried));
}

}  // namespace scene
