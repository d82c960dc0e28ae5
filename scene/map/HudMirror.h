#pragma once
// The HUD's copies of labels that other panels keep: the rucksack panel's water,
// cured meat and load, on the map at all times while that panel is mostly closed.
#include <utility>
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

namespace scene {

class HudMirror : public host::Behaviour {
public:
    std::vector<std::pair<const host::ui::Text*, host::ui::Text*>> copies;  // the label, its copy

    void Update() override;
};

}  // namespace scene
