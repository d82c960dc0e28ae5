#pragma once
// The way back from the expedition view. The map has no home place yet, so that
// a player who set out is never stranded, the view offers the return itself:
// it undoes what departure did (the screens, the encounters switch and the
// backdrop's look). The carried goods stay packed.
#include "host/Behaviour.h"
#include "host/Ui.h"

class SlectButtonClick;
class EncountersEnemyManager;

namespace scene {

class WayHome : public host::Behaviour {
public:
    // The handler whose groups departure showed and hid.
    ::SlectButtonClick* departure = nullptr;
    ::EncountersEnemyManager* encountersEnemyManager = nullptr;
    host::ui::Image* backdrop = nullptr;
    host::Color villageColor{};  // the backdrop's look in the village

    void Return();
};

}  // namespace scene
