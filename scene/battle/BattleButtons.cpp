#include "scene/battle/BattleButtons.h"

#include <cmath>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Player01.h"
#include "host/FloatText.h"
#include "scene/battle/BattleActions.h"

namespace scene {

void BattleButtons::Update() {
    for (const auto& [button, carried] : weapons) button->SetActive(!carried || belongings->*carried > 0);
    // Cured meat is eaten in fractions on the road; a button counts whole pieces.
    for (const auto& [label, carried] : counts) label->SetNumber(std::floor(belongings->*carried));
    if (damages.empty()) return;
    const float add = Player01::AddAttackOf(*belongings);
    for (const auto& [label, base] : damages) label->SetText(kDamageCaption + host::FloatText(base + add));
}

}  // namespace scene
