#include "scene/battle/BattleButtons.h"

#include "game/Scripts/Belongings.h"

namespace scene {

void BattleButtons::Update() {
    for (const auto& [button, carried] : weapons) button->SetActive(!carried || belongings->*carried > 0);
    for (const auto& [label, carried] : counts) label->SetNumber(belongings->*carried);
}

}  // namespace scene
