#pragma once
// The data cores and souvenirs in the rucksack, which stay there through every
// return and every death: shown in the village too, beside the packing list, each
// while there is any.
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

namespace scene {

class CarriedKeepsakes : public host::Behaviour {
public:
    struct Cell {
        host::Object* cell;
        host::ui::Text* count;
        const float* carried;
    };
    std::vector<Cell> cells;

    // Derived before the first frame too, so that a restored game shows them at once.
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace scene
