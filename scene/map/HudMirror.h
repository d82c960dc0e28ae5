#pragma once
// The HUD's own lines: copies of labels that other panels keep (the rucksack
// panel's water, cured meat and load, on the map at all times while that panel is
// mostly closed), and one line of warning: what has run out (a walker at -2 dies
// of thirst or hunger), else what would not last the walk home at the walker's
// present rate of use, water before cured meat.
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

class Belongings;
class Player;

namespace scene {

class HudMirror : public host::Behaviour {
public:
    std::vector<host::ui::TextCopy> copies;
    const Player* walker = nullptr;
    const Belongings* rucksack = nullptr;
    host::ui::Text* supplyWarning = nullptr;  // hidden while there is enough of both

    void Update() override;

private:
    void WarnOfSupplies();
};

}  // namespace scene
