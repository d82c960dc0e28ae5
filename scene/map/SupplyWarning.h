#pragma once
// The HUD's warnings of water and cured meat: shown while what is carried would
// not last the walk home at the walker's present rate of use, and once it has
// run out (a walker at -2 dies of thirst or hunger).
#include "host/Behaviour.h"
#include "host/Ui.h"

class Belongings;
class Player;

namespace scene {

class SupplyWarning : public host::Behaviour {
public:
    // The texts for one supply: when it is short of the way home, when it is gone.
    struct Words {
        const char* tooLittle;
        const char* gone;
    };
    static constexpr Words kWater{"水不够走回家", "水已耗尽"};
    static constexpr Words kBacon{"熏肉不够走回家", "熏肉已耗尽"};

    const Player* walker = nullptr;
    const Belongings* rucksack = nullptr;
    const host::Object* home = nullptr;
    host::ui::Text* water = nullptr;  // hidden while there is enough
    host::ui::Text* bacon = nullptr;

    void Update() override;

private:
    static void Warn(host::ui::Text* label, float carried, float wanted, const Words& words);
};

}  // namespace scene
