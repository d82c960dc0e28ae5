#pragma once
// The HUD's copies of labels that other panels keep: the rucksack panel's water,
// cured meat and load, on the map at all times while that panel is mostly closed.
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

namespace scene {

class HudMirror : public host::Behaviour {
public:
    std::vector<host::ui::TextCopy> copies;

    void Update() override;
};

}  // namespace scene
