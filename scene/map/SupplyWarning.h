#pragma once
// The HUD's warning of water and cured meat: what has run out (a walker at -2 dies
// of thirst or hunger), else what would not last the walk home at the walker's
// present rate of use; water first, which runs out first on most walks.
#include "host/Behaviour.h"
#include "host/Ui.h"

class Belongings;
class Player;

namespace scene {

class SupplyWarning : public host::Behaviour {
public:
    const Player* walker = nullptr;
    const Belongings* rucksack = nullptr;
    host::ui::Text* warning = nullptr;  // hidden while there is enough of both

    void Update() override;
};

}  // namespace scene
