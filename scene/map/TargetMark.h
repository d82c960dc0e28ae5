#pragma once
// A faint mark on the point the walker is walking to, shown until it gets there.
#include "host/Behaviour.h"
#include "host/Ui.h"

class Player;

namespace scene {

class TargetMark : public host::Behaviour {
public:
    ::Player* walker = nullptr;
    host::ui::Sprite* mark = nullptr;  // on the map beside the walker, not under it

    void Update() override;
};

}  // namespace scene
